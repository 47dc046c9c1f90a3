#pragma once

#include "client/ui/views/UIBaseView.h"
#include "models/progression/Mission.h"

namespace client {

// How far the mission of a locked feature has come. Animated, it adds the last step, and celebrates one that was the
// end.
class UISubsystemUnlockProgressView : public UIBaseView {
 public:
  void SetMission(const Shared<MissionRecord>& record, bool animated);

 private:
  void OnClickClose() override;
  Routine PlayLastStep();
  void ShowSteps(int32_t steps);
  // The bar of a mission that is done has a colour of its own.
  void ShowFinished(bool finished);

  Ref<Image> _unlockSubsystemIcon;
  Ref<Label> _unlockSubsystemName;
  Ref<Label> _description;
  Ref<Slider> _progressSlider;
  Ref<Label> _progressText;
  Ref<Node> _lockImage;
  Ref<Node> _unlockEffect;
  float _playAnimDelaySecAfterViewOpened = 0.55f;
  float _sliderAnimDurationSec = 0.6f;
  float _unlockEffectDurationSec = 0.5f;
  float _closeDelaySec = 0.8f;
  Shared<MissionRecord> m_missionRecord;
  bool m_animIsPlaying = false;
};

// Celebrates the feature that the mission opened, names the next one, and leads to it.
void ShowSubsystemUnlockHint(const Shared<MissionRecord>& record);

}  // namespace client
