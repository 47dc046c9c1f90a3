/*
 * Runs a contest from registration to its last round. People register while `Gather` fills places
 * with robots; a full contest counts down to `Begin`, which ranks everyone and starts the first
 * round. Each table with a person in it becomes a fight that reports back through `ScoreTable`,
 * and the last fight to close calls `FinishRound`. That drops the lowest ranks and counts down to
 * the next round as long as a person is left. All waiting goes through the single timer.
 */
#include "server/play/contests/ContestRun.h"

#include "common/random/SafeRandom.h"
#include "models/general/Misc.h"
#include "models/play/Search.h"
#include "models/player/Player.h"
#include "server/core/Texts.h"
#include "server/fight/Fights.h"
#include "server/play/contests/ContestFight.h"
#include "server/services/Bag.h"
#include "server/services/Players.h"
#include "server/services/Robots.h"
#include "server/social/SocialTuning.h"

namespace server {

namespace {

// The place stays 0 until `Sort` hands out the real ones.
Shared<ContestRank> NewRank(const Player& player, int32_t score) {
  return New<ContestRank>(ContestRank{0, player.UserId(), Bounded(player.NickName(), MaxNickNameLength),
                                      player.HeadIcon(), player.HeadFrame(), player.Sex(), player.Fashion(), score, "",
                                      player.VipExpiredTimestamp(), player.VipGrowth()});
}

// The first scheme whose range holds the place wins; a place outside them all gets an empty award.
std::string AwardFor(const ContestDefine& define, int32_t place) {
  const auto scheme =
      std::ranges::find_if(define.AwardSchemes, [&](const auto& one) { return one.PlaceRange.In(place); });
  return scheme == define.AwardSchemes.end() ? "" : scheme->Award;
}

}  // namespace

// Starts nearly full: with 64 places and 10 to be left open, the record shows 54 players before
// anyone registers.
ContestRun::ContestRun(int64_t id, Shared<ContestDefine> define) : m_define(std::move(define)) {
  m_record->Id.Set(id);
  m_record->DefineName.Set(m_define->Name);
  // Until the start, robots are only a number.
  m_record->PlayerCount.Set(std::max(m_define->MaxRegisterCount - SocialTuning::Get().ContestOpenPlaces, 0));
  m_record->TotalPlayerCount.Set(m_record->PlayerCount());
  m_publisher.Watch(*m_record);
}

void ContestRun::Register(Player& player) {
  Bag::Charge(player, m_define->CurrencyType, m_define->Price);
  m_record->PlayerCount.Add(1);
  m_record->TotalPlayerCount.Add(1);
  m_people.push_back(player.UserId());
  m_timer.Every(SocialTuning::Get().ContestJoinInterval, this, &ContestRun::Gather);
  // Put off until the person has their answer, so that the ready notice cannot overtake it. When
  // their entry took the last place, `Gather` adds no robot and goes straight on to the countdown.
  Requests::Instance().AfterAnswer([this] {
    if (m_record->RemainingPlayerCount() <= 0) Gather();
  });
}

void ContestRun::Unregister(Player& player) {
  Require(m_record->State() != ContestState::Started);
  Bag::Refund(player, m_define->CurrencyType, m_define->Price);
  std::erase(m_people, player.UserId());
  // Also keeps `Begin` from running without people, since it looks at the first of them.
  if (m_people.empty()) m_timer.Stop();
  if (!IsOpen()) return;  // a robot takes the place
  m_record->PlayerCount.Add(-1);
  m_record->TotalPlayerCount.Add(-1);
}

ResotreContestRspMsg ContestRun::Restore(int32_t userId) const {
  const auto seconds = static_cast<int32_t>(std::max((m_countDownEnd - DateTime::Now()).TotalSeconds(), 0.0));
  return {.Contest = m_record,
          .RemainingReadyTime = seconds,
          .RoundNumber = m_round,
          .Ranks = m_ranks,
          .MyRank = RankOf(userId),
          .ObsoleteScore = m_obsoleteScore,
          .PendingFightCount = m_unscoredTables};
}

// Adds at most one robot per call, and closes the registration once no place remains.
void ContestRun::Gather() {
  if (m_record->RemainingPlayerCount() > 0) {
    m_record->PlayerCount.Add(1);
    m_record->TotalPlayerCount.Add(1);
  }
  if (m_record->RemainingPlayerCount() > 0) return;
  m_record->State.Set(ContestState::Ready);
  CountDown(Misc::Get()->ContestReadyTime, &ContestRun::Begin);
}

void ContestRun::CountDown(int32_t seconds, void (ContestRun::*next)()) {
  // Kept so that `Restore` can tell a returning person how many seconds are left.
  m_countDownEnd = DateTime::Now() + TimeSpan::FromSeconds(seconds);
  for (const int32_t userId : m_people) Send(userId, NotifyContestReadyMsg{seconds});
  // At least one millisecond, so that a wait of 0 seconds still goes through the timer.
  m_timer.After(std::max(1000 * seconds, 1), this, next);
}

void ContestRun::Begin() {
  m_record->State.Set(ContestState::Started);
  // The robots are matched to the first person still registered and fill whatever the people
  // leave: 64 places with 5 people take 59. Only now do they become real entrants.
  auto entrants = Robots::PickPeers(*Players::Instance().Find(m_people.front()),
                                    m_define->MaxRegisterCount - static_cast<int32_t>(m_people.size()));
  for (const int32_t userId : m_people) {
    entrants.push_back(Players::Instance().Find(userId));
    Send(userId, NotifyContestStartedMsg{});
  }
  for (const auto& entrant : entrants) m_ranks.push_back(NewRank(*entrant, m_define->InitialScore));
  Sort();
  StartRound();
}

void ContestRun::StartRound() {
  // The first round shows a fixed score. Later ones show the score of the last rank that would
  // survive as things stand: with 16 ranks and tables of 4, that is the twelfth.
  m_obsoleteScore = ++m_round == 1 ? m_define->FirstObsoleteScore : m_ranks[SurvivorCount() - 1]->Score;
  for (const int32_t userId : m_people)
    Send(userId, NotifyContestRoundStartedMsg{m_round, m_obsoleteScore, RankOf(userId), m_ranks});

  // Everyone is drawn at random, and a new table opens when the last is full. The final table may
  // be short: 10 entrants at tables of 4 sit as 4, 4 and 2.
  std::vector<std::vector<int32_t>> tables(1);
  for (auto waiting = m_ranks; !waiting.empty();) {
    if (std::ssize(tables.back()) == m_define->PlayerCountPerRound) tables.emplace_back();
    tables.back().push_back(SafeRandom::Instance().RangeAndRemove(waiting)->UserId);
  }
  m_unscoredTables = static_cast<int32_t>(tables.size());
  m_lots.clear();
  for (const auto& table : tables) {
    // The random seating of a robots' table doubles as its order of arrival. It waits in `m_lots`
    // until a real fight reports.
    if (std::ranges::all_of(table, UserIdHelper::IsRobot))
      m_lots.push_back(table);
    else
      StartTable(table);
  }
}

// Seats each user as a team of one.
void ContestRun::StartTable(const std::vector<int32_t>& userIds) {
  FightSetup setup{m_define->Map()};
  for (const int32_t userId : userIds) setup.Teams.push_back({userId});
  const auto fight = New<ContestFight>(std::move(setup), *this);
  fight->OnFighterLeft.Add(this, [this](Fight&, Fighter& fighter) { OnFighterLeft(fighter); });
  fight->OnClosed.Add(this, [this, &closed = *fight] {
    // Has to come before the count goes down, because `FinishRound` needs the scores of the last
    // table too. A fight that has already reported ignores the call.
    closed.ReportPlaces();
    if (--m_runningFights == 0) FinishRound();
  });
  ++m_runningFights;
  Fights::Instance().Start(fight);
}

// Places beyond the list earn its last entry: with four entries, place 6 gets the fourth.
int32_t ContestRun::PointsFor(int32_t place) {
  const List<int32_t>& points = SocialTuning::Get().ContestPoints;
  return points[std::min(place, static_cast<int32_t>(points.size())) - 1];
}

// The first fight to report brings all the waiting robots' tables with it, and the exchange
// empties the list so that none counts twice. With 3 robots' tables and 2 fights, the first report
// scores 4 tables and leaves 1.
void ContestRun::ScoreTable(const std::vector<int32_t>& order) {
  m_lots.push_back(order);
  for (const auto& table : std::exchange(m_lots, {})) {
    for (int32_t place = 1; const int32_t userId : table) RankOf(userId)->Score += PointsFor(place++);
    --m_unscoredTables;
  }
  Sort();
  for (const int32_t userId : m_people)
    Send(userId, NotifyContestSettlementMsg{m_ranks, RankOf(userId), m_unscoredTables});
}

// Whoever walks away from their table is out at once and wins nothing. One who idled there is warned, and scored
// with the table for what they cleared.
void ContestRun::OnFighterLeft(const Fighter& fighter) {
  // Ignores those who stayed to the end and those who are already out.
  if (!fighter.HasEscaped || !Has(fighter.UserId)) return;
  if (fighter.Context->IsAFK()) return Send(fighter.UserId, NotifyContestPassiveWarningMsg{});
  // Noted before sorting, so that the ranks sent by `Dismiss` already show the deserter at the
  // bottom. The rank itself stays until `FinishRound`, as the table has yet to be scored.
  m_deserters.push_back(fighter.UserId);
  Sort();
  Dismiss(fighter.UserId, true, false);
}

void ContestRun::FinishRound() {
  // Both values depend on the number of ranks and are taken before the list shrinks.
  const bool isOver = IsFinal();
  const int32_t survivors = SurvivorCount();
  // Walks a copy, because `Dismiss` removes people from the list.
  for (const int32_t userId : std::vector(m_people)) {
    ContestRank& rank = *RankOf(userId);
    // The final dismisses everyone, and only place 1 leaves without being marked as obsoleted.
    if (isOver || rank.Place > survivors) {
      rank.Award = AwardFor(*m_define, rank.Place);
      if (!rank.Award.empty()) Bag::GiveAward(*Players::Instance().Find(userId), rank.Award);
      Dismiss(userId, rank.Place > survivors, isOver);
    } else {
      Send(userId, NotifyContestRoundFinishedMsg{m_ranks, RankOf(userId), false, false,
                                                 survivors <= m_define->PlayerCountPerRound});
    }
  }
  // Cut to the survivors first, then cleared of deserters who still fit in. With 9 ranks, tables
  // of 4 and 3 deserters, 8 survive the cut and 6 go on.
  m_ranks.resize(static_cast<size_t>(survivors));
  std::erase_if(m_ranks, [this](const auto& rank) { return std::ranges::count(m_deserters, rank->UserId) > 0; });
  // Without people there is no further round, even if robots are left in the ranks.
  if (!m_people.empty()) CountDown(Misc::Get()->NextRoundContestDelayTime, &ContestRun::StartRound);
}

// The notice needs the person's rank, so this must run before their rank is removed.
void ContestRun::Dismiss(int32_t userId, bool isObsoleted, bool isOver) {
  std::erase(m_people, userId);
  Send(userId, NotifyContestRoundFinishedMsg{m_ranks, RankOf(userId), isObsoleted, isOver, false});
}

// Deserters go below everyone else whatever their score; within each group the higher score leads,
// and ties keep their earlier order.
void ContestRun::Sort() {
  std::ranges::stable_sort(m_ranks, {}, [this](const auto& rank) {
    return std::pair(std::ranges::count(m_deserters, rank->UserId), -rank->Score);
  });
  for (int32_t place = 1; const auto& rank : m_ranks) rank->Place = place++;
}

// The largest multiple of the table size below the present number, so that somebody always drops
// out: with tables of 4, 16 ranks leave 12 and 10 leave 8. The final leaves 1.
int32_t ContestRun::SurvivorCount() const {
  const int32_t tableSize = m_define->PlayerCountPerRound;
  return IsFinal() ? 1 : (static_cast<int32_t>(m_ranks.size()) - 1) / tableSize * tableSize;
}

Shared<ContestRank> ContestRun::RankOf(int32_t userId) const {
  return FirstWith(m_ranks, &ContestRank::UserId, userId);
}

}  // namespace server
