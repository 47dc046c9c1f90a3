/*
 * Answers the contest requests of players from one shared list of runs, `m_runs`. Listing and
 * registering both go through `OpenRun`, which reuses the open run of a contest or starts a new
 * one, so an offered contest has a run by the time a player sees it. Leaving and restoring find
 * the run by user id through `RunOf`, and `IsRegistered` rests on the same search.
 */
#include "server/play/contests/Contests.h"

#include "common/config/DefineManager.h"
#include "models/general/Misc.h"
#include "models/play/Search.h"
#include "models/player/Player.h"
#include "server/play/match/Matching.h"
#include "server/services/Bag.h"
#include "server/services/Players.h"

namespace server {

namespace {

bool IsOnOffer(const ContestDefine& define) {
  return define.IsVisible && define.TimeRange.In(DateTime::Now().TimeOfDay());
}

}  // namespace

FEATURE(Contests);

void Contests::Start() {
  Handle(&Contests::GetRegistering);
  Handle(&Contests::Register);
  Handle(&Contests::Unregister);
  Handle(&Contests::Restore);
  Handle(&Contests::GetPresent);
}

GetRegisteringContestsRspMsg Contests::GetRegistering(Player&, const GetRegisteringContestsReqMsg& request) {
  GetRegisteringContestsRspMsg answer{.Contests = std::vector<Shared<Contest>>()};
  for (const auto& define : DefineManager::Instance().GetDefines<ContestDefine>()) {
    // Listing is not a pure read: it starts a run for an offered contest that has no open one.
    if (define->Type == request.Type && IsOnOffer(*define)) answer.Contests.push_back(OpenRun(define).Record());
  }
  return answer;
}

RegisterContestRspMsg Contests::Register(Player& player, const RegisterContestReqMsg& request) {
  const auto define = RequestedDefine<ContestDefine>(request.DefineName);
  const auto profile = Players::Instance().InfoOf(player);
  Require(define && IsOnOffer(*define), EC::ContestNotOpen);
  // Whoever is already in a contest, a room, a fight or a match is refused.
  Require(!IsRegistered(player.UserId()) && !profile->InRoom && !profile->IsFighting &&
          !Matching::Instance().IsMatching(player.UserId()));
  // Both thresholds must be met; enough score does not make up for missing division experience.
  Require(player.MaxScore() >= define->RegisterScore && player.MaxDivisionExp() >= define->RegisterDivisionExp,
          EC::ContestRegisterScoreOrDivisionExpNotFound);
  ContestRun& run = OpenRun(define);
  run.Register(player);
  return {.Contest = run.Record()};
}

void Contests::Unregister(Player& player, const UnregisterContestReqMsg&) {
  Require(IsRegistered(player.UserId()));
  RunOf(player.UserId())->Unregister(player);
}

ResotreContestRspMsg Contests::Restore(Player& player, const ResotreContestReqMsg&) {
  Require(IsRegistered(player.UserId()));
  return RunOf(player.UserId())->Restore(player.UserId());
}

// Once a day.
GetContestPresentRspMsg Contests::GetPresent(Player& player, const GetContestPresentReqMsg&) {
  if (player.HasContestPresent()) return {};
  // With the flag set, a second request ends above with an empty answer and gives no props.
  player.HasContestPresent.Set(true);
  Bag::GiveProps(player, "ContestCoinProps", Misc::Get()->MaxContestPresent);
  return {.Amount = Misc::Get()->MaxContestPresent};
}

ContestRun& Contests::OpenRun(const Shared<ContestDefine>& define) {
  // Finished runs leave the list here and nowhere else in this class, so one may linger until the
  // next listing or registration.
  std::erase_if(m_runs, [](const auto& run) { return run->IsFinished(); });
  const auto open = FirstThat(
      m_runs, [&](const ContestRun& run) { return run.IsOpen() && run.Record()->DefineName() == define->Name; });
  // The list keeps the run alive behind the returned reference, until a later call finds it
  // finished.
  return *(open ? open : m_runs.emplace_back(New<ContestRun>(++m_lastId, define)));
}

Shared<ContestRun> Contests::RunOf(int32_t userId) const {
  return FirstThat(m_runs, [&](const ContestRun& run) { return run.Has(userId); });
}

}  // namespace server
