/*
 * Keeps the contest the player is registered for, and the round, ranks and scores last reported by
 * the server. Handlers store what a message carries first and raise their event last, so listeners
 * read the new state. The registered contest is replaced only through `SetRegisteredContest`,
 * which moves the sync and change subscriptions with it. The ready countdown starts from a ready
 * notice or a restored contest in the ready state; a start notice, a failed restore, another
 * account or `Stop` ends it early.
 */
#include "appcore/managers/play/ContestManager.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/sync/ClientSyncManager.h"

namespace appcore {

void ContestManager::Start() {
  Follow(PlayerManager::Instance().OnMyPlayerChanged, &ContestManager::MyPlayerChanged);
  Handle(&ContestManager::HandleResotreContestRspMsg);
  Handle(&ContestManager::HandleGetRegisteringContestsRspMsg);
  Handle(&ContestManager::HandleRegisterContestRspMsg);
  Handle(&ContestManager::HandleUnregisterContestRspMsg);
  Relay<GetContestPresentRspMsg>(OnGetContestPresent, &GetContestPresentRspMsg::Amount);
  Handle(&ContestManager::HandleNotifyContestReadyMsg);
  Handle(&ContestManager::HandleNotifyContestStartedMsg);
  Handle(&ContestManager::HandleNotifyContestRoundStartedMsg);
  Handle(&ContestManager::HandleNotifyContestRoundFinishedMsg);
  Handle(&ContestManager::HandleNotifyContestSettlementMsg);
  Relay<NotifyContestPassiveWarningMsg>(OnNotifyPassiveWarning);
  Relay<NotifyContestAbnormalWarningMsg>(OnNotifyAbnormalWarning);
}

void ContestManager::MyPlayerChanged(PlayerManager&, const Shared<Player>& player, const Shared<Player>& old) {
  // A new player object for the same user keeps the registration and the countdown.
  if (!PlayerManager::IsAnotherUser(player, old)) return;
  SetRegisteredContest(nullptr);
  ReadyCountDown.Stop();
}

void ContestManager::Stop() {
  ReadyCountDown.Stop();
  SetRegisteredContest(nullptr);  // a game that ends within a contest leaves its record to nobody
  Manager::Stop();
}

Shared<Contest> ContestManager::GetCurrentContest(const std::string& defineName) const {
  // The null test comes first, because the registered contest may be empty.
  const auto isOfKind = [&](const Shared<Contest>& contest) { return contest && contest->DefineName() == defineName; };
  if (isOfKind(m_registeredContest)) return m_registeredContest;
  const auto found = std::ranges::find_if(RegisteringContests, isOfKind);
  return found == RegisteringContests.end() ? nullptr : *found;
}

int32_t ContestManager::RegisterContest(const std::string& defineName) {
  const int32_t code = SendRequest(RegisterContestReqMsg{defineName});
  // Only the name is kept here, and only if sending succeeded; the contest itself is held once the
  // server's answer brings it.
  if (code == EC::Success) LastRegisteredContestDefineName = defineName;
  return code;
}

void ContestManager::HandleResotreContestRspMsg(const ResotreContestRspMsg& answer) {
  if (answer.ErrorCode == EC::Success && answer.Contest) {
    SetRegisteredContest(answer.Contest);
    // The countdown resumes with the time left, not the full time: with 12 seconds remaining it is
    // started at 12.
    if (answer.Contest->State() == ContestState::Ready) StartReadyCountDown(answer.RemainingReadyTime);
    RoundNumber = answer.RoundNumber;
    Ranks = answer.Ranks;
    MyRank = answer.MyRank;
    ObsoleteScore = answer.ObsoleteScore;
    PendingFightCount = answer.PendingFightCount;
    LastRegisteredContestDefineName = answer.Contest->DefineName();
  } else {
    // Whatever was held has ended while the connection was down.
    SetRegisteredContest(nullptr);
    ReadyCountDown.Stop();
  }
  OnResotreContest(*this, answer.ErrorCode);
}

void ContestManager::HandleGetRegisteringContestsRspMsg(const GetRegisteringContestsRspMsg& answer) {
  // After a failure the list from the last good answer stays.
  if (answer.ErrorCode == EC::Success) RegisteringContests = answer.Contests;
  OnGetRegisteringContests(*this, answer.ErrorCode);
}

void ContestManager::HandleRegisterContestRspMsg(const RegisterContestRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) SetRegisteredContest(answer.Contest);
  OnRegisterContest(*this, answer.ErrorCode);
}

void ContestManager::HandleUnregisterContestRspMsg(const UnregisterContestRspMsg& answer) {
  // A refused request leaves the contest and its subscriptions in place.
  if (answer.ErrorCode == EC::Success) SetRegisteredContest(nullptr);
  OnUnregisterContest(*this, answer.ErrorCode);
}

void ContestManager::HandleNotifyContestReadyMsg(const NotifyContestReadyMsg& notice) {
  StartReadyCountDown(notice.RemainingReadyTime);
  OnNotifyContestReady(*this);
}

void ContestManager::HandleNotifyContestStartedMsg(const NotifyContestStartedMsg&) {
  ReadyCountDown.Stop();
  OnNotifyContestStarted(*this);
}

void ContestManager::HandleNotifyContestRoundStartedMsg(const NotifyContestRoundStartedMsg& notice) {
  RoundNumber = notice.RoundNumber;
  ObsoleteScore = notice.ObsoleteScore;
  Ranks = notice.Ranks;
  MyRank = notice.MyRank;
  OnNotifyRoundStarted(*this);
}

void ContestManager::HandleNotifyContestRoundFinishedMsg(const NotifyContestRoundFinishedMsg& notice) {
  Ranks = notice.Ranks;
  MyRank = notice.MyRank;
  IsObsoleted = notice.IsObsoleted;
  IsOver = notice.IsOver;
  IsBeforeOver = notice.IsBeforeOver;
  PendingFightCount = 0;
  // Being eliminated ends the registration as well as the contest's end does; `IsBeforeOver` alone
  // does not. It is dropped before the event, so listeners then find `RegisteredContest()` empty
  // and must rely on the flags and ranks stored above.
  if (IsOver || IsObsoleted) SetRegisteredContest(nullptr);
  OnNotifyRoundFinished(*this);
}

void ContestManager::HandleNotifyContestSettlementMsg(const NotifyContestSettlementMsg& notice) {
  Ranks = notice.Ranks;
  MyRank = notice.MyRank;
  PendingFightCount = notice.PendingFightCount;
  OnNotifySettlement(*this);
}

void ContestManager::SetRegisteredContest(const Shared<Contest>& contest) {
  // Setting the same object again must not add its sync entry and its handler a second time.
  if (contest == m_registeredContest) return;
  if (m_registeredContest) {
    // The old contest is unhooked before the pointer is overwritten; afterwards its changes would
    // still be raised as those of the registered contest.
    m_registeredContest->PropertyChanged.Remove(this);
    ClientSyncManager::Instance().RemoveSyncObject(m_registeredContest);
  }
  m_registeredContest = contest;
  if (!contest) return;
  ClientSyncManager::Instance().AddSyncObject(contest);
  // The event tells of changes inside the contest; replacing or dropping the contest does not
  // raise it here.
  contest->PropertyChanged.Add(this, [this] { OnRegisteredContestChanged(*this); });
}

void ContestManager::StartReadyCountDown(int32_t seconds) {
  // The total is set before the start, so that the run uses the new length.
  ReadyCountDown.TotalSeconds = seconds;
  ReadyCountDown.Start();
}

}  // namespace appcore
