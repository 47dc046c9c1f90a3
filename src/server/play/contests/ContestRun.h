#pragma once

#include "common/timers/Timer.h"
#include "serialisation/room/ContestMessages.h"
#include "server/core/SyncPublisher.h"

namespace server {

struct Fighter;

// One contest from its opening to its final. Each round seats everyone at tables by chance, and drops a table's worth
// of the lowest scores; the last table is the final. Tables of robots alone are decided by lot.
class ContestRun : public Object {
 public:
  ContestRun(int64_t id, Shared<ContestDefine> define);

  const Shared<Contest>& Record() const { return m_record; }
  bool IsOpen() const { return m_record->State() == ContestState::Registering; }
  // Whether it has closed, and no person is left in it or at one of its tables.
  bool IsFinished() const { return !IsOpen() && m_people.empty() && m_runningFights == 0; }
  bool Has(int32_t userId) const { return std::ranges::count(m_people, userId) > 0; }

  // Both deal with the fee too.
  void Register(Player& player);
  void Unregister(Player& player);
  ResotreContestRspMsg Restore(int32_t userId) const;

  // From place 1.
  static int32_t PointsFor(int32_t place);
  // Takes the user ids of one table, the winner first.
  void ScoreTable(const std::vector<int32_t>& order);
  // Empty before the start.
  Shared<ContestRank> RankOf(int32_t userId) const;

 private:
  void Gather();
  void CountDown(int32_t seconds, void (ContestRun::*next)());
  void Begin();
  void StartRound();
  void StartTable(const std::vector<int32_t>& userIds);
  void OnFighterLeft(const Fighter& fighter);
  void FinishRound();
  void Dismiss(int32_t userId, bool isObsoleted, bool isOver);
  void Sort();
  bool IsFinal() const { return std::ssize(m_ranks) <= m_define->PlayerCountPerRound; }
  int32_t SurvivorCount() const;

  Shared<ContestDefine> m_define;
  Shared<Contest> m_record = New<Contest>();
  std::vector<int32_t> m_people;      // those who are still in
  List<Shared<ContestRank>> m_ranks;  // of this round, best first
  std::vector<int32_t> m_deserters;
  std::vector<std::vector<int32_t>> m_lots;  // the orders of tables that count with the next fight that ends
  int32_t m_round = 0;
  int32_t m_obsoleteScore = 0;
  int32_t m_unscoredTables = 0;
  int32_t m_runningFights = 0;
  DateTime m_countDownEnd;
  Timer m_timer{TimerType::System, "Contest"};
  SyncPublisher m_publisher{[this] { return m_people; }};
};

}  // namespace server
