/*
 * Shows how a fight is going: connection quality, clearing speed, each team's progress and changes
 * of place. The speed label polls, while the others redraw on events from the pinger or from the
 * team ranking. The two ranking displays are bound by Init and released by UnInit; Init calls
 * UnInit first, so they can be bound again for another fight without keeping old subscriptions.
 */
#include "client/fight/fight/hud/FightGauges.h"

#include "appcore/shell/NetPinger.h"
#include "client/fight/fight/FightTexts.h"
#include "client/ui/Views.h"
#include "client/ui/binding/Poll.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "common/core/Numbers.h"
#include "models/fight/FightStateId.h"

namespace client {

COMPONENT(NetworkDelayDisplay, OnClickShowPing);
COMPONENT(AveEraseSpeedLabel);
COMPONENT(FightingRankChangeHint, _duration);
COMPONENT(ClearCompletionProgress, _progressHandlers, _hintUsePropsCondition, _hintUsePropsInterval,
          _autoCloseHintInterval);

void NetworkDelayDisplay::OnEnabled() {
  WhileEnabled(NetPinger::Instance().OnTimeChanged, this, &NetworkDelayDisplay::Refresh);
  Refresh();
}

// A bar goes with every 80 ms.
void NetworkDelayDisplay::Refresh() {
  // The division drops the remainder: 80 ms gives 320 / 80 = 4 bars, 100 ms gives 300 / 80 = 3,
  // and anything above 320 ms gives none. The clamp is needed at both ends, as 0 ms would give 5
  // and a delay of 480 ms or more a negative count.
  GetNode().Set("bars", static_cast<int>(std::clamp<int64_t>((400 - NetPinger::Instance().Time) / 80, 0, 4)));
}

void NetworkDelayDisplay::OnClickShowPing() {
  HintUtility::ShowHint(Language::CurrentPing(NetPinger::Instance().Time));
}

void AveEraseSpeedLabel::OnEnabled() { PollWhileActive(1000, this, &AveEraseSpeedLabel::Refresh); }

// Lets go of the controller before writing the zero; otherwise the next poll would replace it with
// the speed of the old fight.
void AveEraseSpeedLabel::ResetState() {
  Stop();
  GetNode().Set("text", Language::EraseSpeedPerMinute(0));
}

void AveEraseSpeedLabel::Refresh() {
  if (!m_fightController) return;
  const auto seconds = static_cast<double>(m_fightController->FightDurationSeconds());
  const int32_t cleared =
      m_fightController->FightTeams().at(m_fightController->MyContext()->Union())->TotalDestroyedPieceCount();
  // Scales the average since the start to a minute: 45 pieces in 30 s show as 90. During the first
  // second the label stays at 0, which also avoids dividing by zero.
  GetNode().Set("text", Language::EraseSpeedPerMinute(seconds < 1 ? 0 : RoundToInt(cleared * 60.0 / seconds)));
}

float ClearedShare(const FightTeam& team) {
  return InverseLerp(0, static_cast<float>(team.TotalDestroyablePieceCount()),
                     static_cast<float>(team.TotalDestroyedPieceCount()));
}

void ClearCompletionProgress::Init(IFightController& fightController) {
  UnInit();
  m_fightController = &fightController;
  for (const auto& [side, team] : fightController.FightTeams()) {
    // Teams beyond the number of markers in the layout get none; GetHandlerByUnion then returns
    // null for them, and Refresh skips their share.
    if (m_markers.size() == _progressHandlers.size()) break;
    // The size of the map is the index of the next free marker, so it must be read before the
    // insertion below raises it.
    const Ref<Node> marker = _progressHandlers[m_markers.size()];
    m_markers[side] = marker;
    marker->Set("mine", fightController.IsMyUnion(side));
    marker->Set("text", fightController.IsMyUnion(side) ? Language::Me() : std::to_string(side));
    marker->SetActive(true);
  }
  GetNode().Set("teams", static_cast<int>(fightController.FightTeams().size()));
  m_whileBound.Add(fightController.FightTeamsesRanking().OnRankingChanged, this, &ClearCompletionProgress::Refresh);
  m_needShowHint = fightController.Map()->IsPropsMode;
  Refresh();
}

void ClearCompletionProgress::UnInit() {
  m_whileBound.Clear();
  m_hintTimer.Stop();
  m_markers.clear();
  for (const auto& marker : _progressHandlers) marker->SetActive(false);
  GetNode().Set("teams", 0);
}

Ref<Node> ClearCompletionProgress::GetHandlerByUnion(int32_t side) const {
  return m_markers.contains(side) ? m_markers.at(side) : nullptr;
}

void ClearCompletionProgress::Refresh() {
  const auto piecesLeft = [](const FightTeam& team) {
    return team.TotalDestroyablePieceCount() - team.TotalDestroyedPieceCount();
  };
  const auto& ranking = m_fightController->FightTeamsesRanking().GetRanking();
  for (size_t place = 0; place < ranking.size(); ++place) {
    const FightTeam& team = *ranking[place];
    if (const auto marker = GetHandlerByUnion(team.Union())) marker->Set("share", ClearedShare(team));
    if (!m_fightController->IsMyUnion(team.Union())) continue;
    GetNode().Set("place", static_cast<int>(place) + 1);
    // Compares only with the team one place ahead, so the leader never lags. With 40 pieces left
    // against 28 the gap is 12, which reaches the default condition of 10.
    WatchLag(place > 0 && piecesLeft(team) - piecesLeft(*ranking[place - 1]) >= _hintUsePropsCondition);
  }
}

// The player has to lag for the whole interval before the hint comes; catching up in between stops
// the timer, and a later lag waits from the beginning.
void ClearCompletionProgress::WatchLag(bool isLagging) {
  if (!isLagging || !m_needShowHint) return m_hintTimer.Stop();
  // Refresh comes here on each change of the ranking. Starting the timer anew each time could put
  // the hint off for as long as pieces are being cleared.
  if (m_hintTimer.Active()) return;
  m_hintTimer.After(_hintUsePropsInterval, this, [this] {
    // A fight that has ended meanwhile shows its results, where the advice has no place.
    if (PVPFightStateId::IsOver(m_fightController->StateId())) return;
    // Cleared only when the hint is really shown, so a wait that was broken off does not use it
    // up.
    m_needShowHint = false;
    UIBubbleHintView::ShowBubbleHint(this, Language::HintUsePropsToMakeTrouble(), _autoCloseHintInterval);
  });
}

void FightingRankChangeHint::Init(IFightController& fightController) {
  UnInit();
  // The handler holds a reference to the controller, so UnInit must run before the controller is
  // destroyed.
  m_whileBound.Add(fightController.FightTeamsesRanking().OnRankingChanged, this,
                   [this, &fightController] { UpdateRanking(fightController); });
  UpdateRanking(fightController);
}

void FightingRankChangeHint::UnInit() {
  m_whileBound.Clear();
  m_lastMyRank.reset();
  SetActive(false);
}

void FightingRankChangeHint::UpdateRanking(IFightController& fightController) {
  const auto& ranking = fightController.FightTeamsesRanking().GetRanking();
  const auto isMine = [&](const auto& team) { return fightController.IsMyUnion(team->Union()); };
  const ptrdiff_t rank = std::ranges::find_if(ranking, isMine) - ranking.begin();
  // With no earlier place remembered, the current one stands in for it, so the first call after
  // Init says nothing.
  const ptrdiff_t before = std::exchange(m_lastMyRank, rank).value_or(rank);
  if (rank == before) return;
  // Places count from 0, so a smaller one is better. Among four teams, going from 2 to 3 announces
  // the last place, from 1 to 0 the first, and from 1 to 2 nothing.
  if (rank + 1 == std::ssize(ranking)) return Show(Language::FightingRankIsWorst());
  if (rank < before) Show(rank == 0 ? Language::FightingRankIsNo1() : Language::FightingRankDown());
}

void FightingRankChangeHint::Show(const std::string& text) {
  GetNode().Set("text", text);
  SetActive(true);
  m_hintTimer.After(_duration, this, [this] { SetActive(false); });
}

}  // namespace client
