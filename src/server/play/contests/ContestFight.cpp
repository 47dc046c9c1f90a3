#include "server/play/contests/ContestFight.h"

#include "models/fight/FightStateId.h"
#include "models/general/Misc.h"
#include "serialisation/room/ContestMessages.h"
#include "server/play/contests/ContestRun.h"
#include "server/social/SocialTuning.h"

namespace server {

ContestFight::ContestFight(FightSetup setup, ContestRun& contest)
    : ClassicFight(std::move(setup)), m_contest(&contest) {}

void ContestFight::ReportPlaces() {
  if (std::exchange(m_hasReported, true)) return;
  std::vector<int32_t> order;
  for (const auto& side : Ranking()) order.push_back(side->Members.front()->UserId);
  m_contest->ScoreTable(order);
}

void ContestFight::DoBegin() {
  EnterState(PVPFightStateId::HintBeforeBattleState, SocialTuning::Get().ContestHintDuration,
             [this] { ClassicFight::DoBegin(); });
}

void ContestFight::DoSettleAll() {
  ReportPlaces();
  ClassicFight::DoSettleAll();
}

void ContestFight::SendSettlement(Fighter& fighter, const Shared<TraditionalPvpFightResult>& result) {
  // The last person to be put out for idling leaves the robots nobody to play for: the table stands as it is, so it is
  // scored now, and their settlement tells the round's real place and points, as the contest's ranks that go before it.
  const auto isPlayingPerson = [&](const auto& other) {
    return other != &fighter && !other->IsRobot() && other->IsPlaying() && !other->Context->IsAFK();
  };
  if (fighter.Context->IsAFK() && !IsOver() && std::ranges::none_of(Fighters(), isPlayingPerson)) ReportPlaces();
  NotifyContestSettleMsg notice;
  static_cast<IPVPFightResult&>(notice) = *result;
  notice.SpentTime = result->SpentTime;
  notice.TopRaceRecord = result->TopRaceRecord;
  notice.WeeklyRaceRecord = result->WeeklyRaceRecord;
  notice.Quitted = result->Quitted;
  notice.BattleEnded = result->BattleEnded;
  for (const auto& line : result->Results) {
    ContestSettleInfo& info = notice.Results.emplace_back();
    static_cast<IPVPPlayerFightResult&>(info) = *line;
    info.UserId = line->GetUserId();
    info.Union = line->Union;
    info.Ranking = line->Ranking;
    info.Score = m_hasReported ? ContestRun::PointsFor(line->Ranking) : 0;
    info.ContestScore = m_contest->RankOf(info.UserId)->Score;
    info.PersonalErasedCellsCount = line->PersonalErasedCellsCount;
    info.MaxComboCount = line->MaxComboCount;
    info.SpentTime = line->SpentTime;
    info.PlayerInfo = line->PlayerInfo;
  }
  Send(fighter.UserId, notice);
  if (result->BattleEnded) Hold(fighter, SocialTuning::Get().ContestResultPause);
}

int32_t ContestFight::IdleTimeout() const { return 1000 * Misc::Get()->ContestMaxAFKSeconds; }

// An idler put out keeps the place that their cleared pieces give them, as the table showed it; one who walked away
// has none.
bool ContestFight::RanksLast(const Fighter& fighter) const { return fighter.HasEscaped && !fighter.Context->IsAFK(); }

}  // namespace server
