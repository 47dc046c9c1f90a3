/*
 * Shows a mission's progress either at once or as a short animation of its newest step. SetMission
 * puts every widget into its starting state and, when animated, starts PlayLastStep, which moves
 * the bar and then either stops or plays the unlock, closes the view and opens the hint. While
 * m_animIsPlaying is set, OnClickClose does nothing, so the player cannot cut the sequence short.
 */
#include "client/screens/lobby/UISubsystemUnlockProgressView.h"

#include "client/screens/lobby/LobbyTexts.h"
#include "client/ui/Views.h"
#include "common/core/log/Logger.h"
#include "engine/tween/NodeTweens.h"
#include "views/Lobby.h"

namespace client {

COMPONENT(UISubsystemUnlockProgressView, _unlockSubsystemIcon, _unlockSubsystemName, _description, _progressSlider,
          _progressText, _lockImage, _unlockEffect);

// Animated, the bar starts one step back: progress 3 of 5 is drawn as 2/5 and then filled to 3. A
// progress of 0 is logged and clamped, so it starts at 0 rather than -1.
void UISubsystemUnlockProgressView::SetMission(const Shared<MissionRecord>& record, bool animated) {
  const auto define = record->Define();
  m_missionRecord = record;
  m_animIsPlaying = animated;
  _lockImage->SetActive(true);
  _unlockEffect->SetActive(false);
  _unlockSubsystemIcon->SetSprite(SpriteAtlasHelper::GetSprite(define->SpriteAtlas, define->AwardIcon));
  _unlockSubsystemIcon->SetGrey(true);
  _unlockSubsystemName->SetText(define->DisplayName);
  _description->SetText(define->Description);
  if (animated && record->Progress() < 1)
    Logger::LogError("SubsystemUnlockProgress : {0} Progress Error", define->Name);
  ShowSteps(animated ? std::max(record->Progress() - 1, 0) : record->Progress());
  ShowFinished(!animated && record->State() == MissionState::Finished);
  // Ends a sequence left over from an earlier call, which would otherwise go on changing the
  // widgets and close the view.
  StopRoutines();
  if (animated) StartRoutine(PlayLastStep());
}

void UISubsystemUnlockProgressView::OnClickClose() {
  if (!m_animIsPlaying) Close();
}

void UISubsystemUnlockProgressView::ShowSteps(int32_t steps) {
  const int32_t goal = m_missionRecord->Define()->MaxProgress;
  _progressSlider->SetProgress(steps, goal);
  _progressText->SetText(Format("{0}/{1}", steps, goal));
}

void UISubsystemUnlockProgressView::ShowFinished(bool finished) {
  _progressSlider->GetNode().Set("finished", finished);
}

// With the default durations the bar is full after 0.55 + 0.6 = 1.15 seconds, and a finished
// mission closes the view 0.5 + 0.8 seconds later, at 2.45.
Routine UISubsystemUnlockProgressView::PlayLastStep() {
  co_await Seconds(_playAnimDelaySecAfterViewOpened);
  Tweens::Fill(_progressSlider, static_cast<float>(m_missionRecord->Progress()), _sliderAnimDurationSec);
  co_await Seconds(_sliderAnimDurationSec);
  ShowSteps(m_missionRecord->Progress());
  // An unfinished mission ends here with the flag cleared, which lets the player close the view; a
  // finished one keeps it set until the view closes itself.
  m_animIsPlaying = m_missionRecord->State() == MissionState::Finished;
  if (!m_animIsPlaying) co_return;

  ShowFinished(true);
  _lockImage->SetActive(false);
  _unlockEffect->SetActive(true);
  co_await Seconds(_unlockEffectDurationSec);
  _unlockSubsystemIcon->SetGrey(false);
  _progressText->SetText(Language::Completed());
  co_await Seconds(_closeDelaySec);
  m_animIsPlaying = false;
  Close();
  ShowSubsystemUnlockHint(m_missionRecord);
}

}  // namespace client
