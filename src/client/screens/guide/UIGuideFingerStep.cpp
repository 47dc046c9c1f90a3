#include "appcore/managers/progression/GuideManager.h"
#include "client/screens/guide/GuideHighlightMask.h"
#include "client/screens/guide/GuideSpeech.h"
#include "client/ui/Views.h"
#include "common/core/log/Logger.h"

namespace client {

// A guide of one click, placed in a screen's layout: until the player clicks its control, it shows its first step with
// a shade and a finger of its own; then the guide is done.
class UIGuideFingerStep : public Component {
 public:
  void Refresh() {
    GuideManager& guides = GuideManager::Instance();
    Shared<Guide> guide;
    if (guides.GuideIsComplete(_guideName)) return Show(false);
    if (!guides.TryGetConfig(_guideName, guide)) return;
    const bool ready = guide->PreGuideName.empty() || guides.GuideIsComplete(guide->PreGuideName);
    Show(ready);
    if (ready && !guide->Steps.empty()) SetStep(guide->Steps[0]);
  }

 private:
  void OnCreated() override {
    m_Mask->OnClickEvent.Add(this, &UIGuideFingerStep::OnClickNextStep);
    m_Mask->OnClickNotTargetEvent.Add(this, [] { Logger::LogInfo("A click beside the finger"); });
  }
  void OnEnabled() override { Refresh(); }
  void OnLateUpdate() override {
    if (_guideStepConfig)
      Speech().Place(*_guideStepConfig, GetNode().WorldRect(), _speakerPosTransform, _speakerOffset,
                     _clickRectTransform);
  }

  void Show(bool shown) {
    m_Mask->GetNode().SetActive(shown);
    _content->SetActive(shown);
  }

  // A finger points at a control to click: a step of text is the table's mistake.
  void SetStep(const Shared<GuideStep>& step) {
    _guideStepConfig = step;
    Speech().Show(*step);
    if (step->Type == GuideStepItemType::HintText) {
      Logger::LogError(Format("The finger step of {0} is not a click", _guideName));
    } else {
      m_Mask->SetCanRaycast(true);
      m_Mask->SetTarget(step->AllowClickOtherUI ? Ref<Node>(&GetNode()) : _clickRectTransform, _clickRectTransform,
                        step->AllowClickOtherUI);
      _clickEffect->SetActive(true);
    }
    m_Mask->SetCanRaycast(m_Mask->CanRaycast() || step->AllowClickOtherUI);
    _content->SetActive(true);
    Speech().Place(*step, GetNode().WorldRect(), _speakerPosTransform, _speakerOffset, _clickRectTransform);
  }

  void OnClickNextStep() {
    GuideManager::Instance().SetGuideCompleted(_guideName);
    Logger::LogInfo(_guideName + " is complete");
    SetActive(false);
  }

  GuideSpeech Speech() const { return {_speakerRectTransform, _speakerImg, _bubble, _guideText, _bigImage}; }

  Ref<Node> _speakerRectTransform;
  Ref<Image> _speakerImg;
  float _speakerOffset = 150;
  Ref<Label> _guideText;
  Ref<Node> _bubble;
  Ref<Node> _content;
  Ref<GuideHighlightMask> m_Mask;
  Ref<Node> _clickEffect;
  Ref<Image> _bigImage;
  Ref<Node> _clickRectTransform;
  Ref<Node> _speakerPosTransform;
  std::string _guideName;
  Shared<GuideStep> _guideStepConfig;
};

COMPONENT(UIGuideFingerStep, _speakerRectTransform, _speakerImg, _speakerOffset, _guideText, _bubble, _content, m_Mask,
          _clickEffect, _bigImage, _clickRectTransform, _speakerPosTransform, _guideName);

// Only highlights a control: the shade with its hole, which lets clicks on the control through.
class UIClickHintView : public UIBaseView {
 public:
  void SetTarget(const Ref<Node>& target) { _guideHighlightMask->SetTarget(target, {}, false); }

 private:
  Ref<GuideHighlightMask> _guideHighlightMask;
};

COMPONENT(UIClickHintView, _guideHighlightMask);

}  // namespace client
