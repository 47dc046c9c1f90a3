#pragma once

#include "appcore/managers/progression/GuideManager.h"
#include "client/screens/guide/GuideSpeech.h"
#include "client/ui/views/UIBaseView.h"
#include "common/timers/Timer.h"

namespace client {

class GuideHighlightMask;

// The overlay of one tutorial step: the mask with its hole over the control, the speaker with the speech, a picture,
// the invitation to tap on, and the skip button. The guide manager hands it each step; it tells the manager the clicks.
class UIGuideView : public UIBaseView {
 public:
  void DoStep(const Shared<GuideStepItem>& item);

 private:
  void DoInit() override;
  void DoCloseStart() override;
  void OnLateUpdate() override;

  void OnTimerTick();
  void OnClickNextStepHintTimerTick();
  void RefreshContent(bool canRaycast);
  void PlaceSpeaker();
  GuideSpeech Speech() const { return {_speakerRectTransform, _speakerImg, _bubble, _guideText, _bigImage}; }
  void OnClickNextStep();
  void OnClickNotTargetEvent();
  void OnClickSkipGuide();

  Ref<Node> _speakerRectTransform;
  Ref<Image> _speakerImg;
  float _speakerOffset = 160;
  Ref<Label> _guideText;
  Ref<Node> _bubble;
  Ref<Node> _content;
  Ref<GuideHighlightMask> m_Mask;
  Ref<Node> _clickEffect;
  Ref<Image> _bigImage;
  Ref<Node> _btnSkip;
  Ref<Node> _nextStepHint;
  float _nextStepHintDelaySeconds = 2;

  Shared<GuideStepItem> _item = New<GuideStepItem>();
  bool _bActive = false;
  bool _handleClickEvent = false;
  Timer _guideStepContentDisplayTimer;
  Timer _nextStepHintTimer;
};

}  // namespace client
