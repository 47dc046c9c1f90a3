/*
 * Shows one tutorial step at a time over the open screen and turns the player's clicks into
 * progress of the guide. DoStep takes the step, fills the content and the mask, and reveals it at
 * once or through OnTimerTick after a delay. Two flags, both cleared at the start of a step, steer
 * the rest: _bActive lets the speech be placed anew each frame, and _handleClickEvent lets a click
 * on the mask or the skip button count. The mask's events come back to the click handlers, which
 * pass them to GuideManager.
 */
#include "client/screens/guide/UIGuideView.h"

#include "appcore/managers/social/PlayerController.h"
#include "client/screens/guide/GuideHighlightMask.h"
#include "client/ui/Views.h"
#include "common/core/Numbers.h"
#include "views/Guide.h"

namespace client {

COMPONENT(UIGuideView, _speakerRectTransform, _speakerImg, _speakerOffset, _guideText, _bubble, _content, m_Mask,
          _clickEffect, _bigImage, _btnSkip, _nextStepHint, _nextStepHintDelaySeconds, OnClickSkipGuide);

namespace {

// Rounds to the nearest whole millisecond: 0.2 seconds gives 200, whatever the float's last
// digits.
int64_t Milliseconds(float seconds) { return RoundToInt(static_cast<double>(seconds) * 1000); }

}  // namespace

void UIGuideView::DoInit() {
  UIBaseView::DoInit();
  m_Mask->OnClickEvent.Add(this, &UIGuideView::OnClickNextStep);
  m_Mask->OnClickNotTargetEvent.Add(this, &UIGuideView::OnClickNotTargetEvent);
}

// A delayed step must not reveal itself, nor its hint come up, once the view is closing.
void UIGuideView::DoCloseStart() {
  _bActive = false;
  _guideStepContentDisplayTimer.Stop();
  _nextStepHintTimer.Stop();
  UIBaseView::DoCloseStart();
}

void UIGuideView::DoStep(const Shared<GuideStepItem>& item) {
  _bActive = _handleClickEvent = false;
  m_Mask->SetStrength(0);
  _nextStepHint->SetActive(false);
  // Both timers act on whatever _item holds when they fire, so one left from the last step would
  // reveal this one too early.
  _guideStepContentDisplayTimer.Stop();
  _nextStepHintTimer.Stop();
  _btnSkip->SetActive(false);
  _item = item;

  const GuideStep& step = *item->StepConfig;
  // _handleClickEvent stays false here, so a click that the mask reports through OnClickEvent does
  // not advance the guide.
  if (step.DelaySecond < 0) {
    // A passive step: shown, but left only when the next one reports itself.
    m_Mask->SetCanRaycast(false);
    RefreshContent(false);
    _content->SetActive(true);
    _bActive = true;
  } else if (step.DelaySecond <= std::numeric_limits<float>::epsilon()) {
    m_Mask->SetStrength(step.MaskingAlpha);
    RefreshContent(true);
    _content->SetActive(true);
    if (step.Type == GuideStepItemType::HintText)
      _nextStepHintTimer.After(Milliseconds(_nextStepHintDelaySeconds), this,
                               &UIGuideView::OnClickNextStepHintTimerTick);
    _btnSkip->SetActive(static_cast<bool>(item->SkipGuide));
    _bActive = _handleClickEvent = true;
  } else {
    // The content is filled now but stays hidden, and OnClickNextStep drops clicks until the timer
    // fires. A DelaySecond of 0.5 reveals it after 500 ms.
    _content->SetActive(false);
    RefreshContent(false);
    _guideStepContentDisplayTimer.After(Milliseconds(step.DelaySecond), this, &UIGuideView::OnTimerTick);
  }
  // Placed even while _bActive is false, so a delayed speech already has its place when it
  // appears.
  PlaceSpeaker();
}

void UIGuideView::OnTimerTick() {
  const GuideStep& step = *_item->StepConfig;
  m_Mask->SetStrength(step.MaskingAlpha);
  _bActive = _handleClickEvent = true;
  if (step.Type == GuideStepItemType::ClickButton) {
    // RefreshContent(false) left raycasting off for the wait; from now on the click must hit the
    // control.
    m_Mask->SetCanRaycast(true);
  } else if (step.Type == GuideStepItemType::HintText) {
    _nextStepHintTimer.After(Milliseconds(_nextStepHintDelaySeconds), this, &UIGuideView::OnClickNextStepHintTimerTick);
  } else {
    throw std::out_of_range(Format("A guide step of type {0}", static_cast<int32_t>(step.Type)));
  }
  m_Mask->SetCanRaycast(m_Mask->CanRaycast() || step.AllowClickOtherUI);
  _content->SetActive(true);
  _btnSkip->SetActive(static_cast<bool>(_item->SkipGuide));
}

void UIGuideView::OnClickNextStepHintTimerTick() { _nextStepHint->SetActive(true); }

void UIGuideView::RefreshContent(bool canRaycast) {
  const GuideStep& step = *_item->StepConfig;
  Speech().Show(step);

  // When other controls may be clicked, the hole is the whole view, and for a button step the
  // effect target alone tells a click on the control from one beside it.
  const Ref<Node> whole = step.AllowClickOtherUI ? Ref<Node>(&GetNode()) : Ref<Node>();
  switch (step.Type) {
    case GuideStepItemType::ClickButton:
      m_Mask->SetCanRaycast(canRaycast);
      m_Mask->SetTarget(step.AllowClickOtherUI ? whole : _item->ClickRect, _item->ClickRect, step.AllowClickOtherUI);
      _clickEffect->SetActive(true);
      break;
    case GuideStepItemType::HintText:
      // What the words tell of, when the step names it, is lit; a tap anywhere leaves the step all the same.
      m_Mask->SetCanRaycast(false);
      m_Mask->SetTarget(step.AllowClickOtherUI ? whole : _item->ClickRect, {}, step.AllowClickOtherUI);
      _clickEffect->SetActive(false);
      break;
    default:
      throw std::out_of_range(Format("A guide step of type {0}", static_cast<int32_t>(step.Type)));
  }
  // This can only turn raycasting on: a step that allows other clicks needs them to reach the
  // controls beneath, even where the type or the caller turned it off.
  m_Mask->SetCanRaycast(m_Mask->CanRaycast() || step.AllowClickOtherUI);
}

void UIGuideView::OnLateUpdate() {
  if (_bActive) PlaceSpeaker();
}

void UIGuideView::PlaceSpeaker() {
  if (_item->IsEmpty()) return Close();
  // A step without a speaker position has its speech stand beside the control itself.
  const Ref<Node>& anchor = _item->SpeakerPos ? _item->SpeakerPos : _item->ClickRect;
  Speech().Place(*_item->StepConfig, GetNode().WorldRect(), anchor, _speakerOffset, _item->ClickRect);
}

void UIGuideView::OnClickNextStep() {
  if (_handleClickEvent) GuideManager::Instance().GoToNextStep(_item->StepIndex);
}

// A click beside the control, on a step that lets it through: the step is over, and the click goes on.
void UIGuideView::OnClickNotTargetEvent() {
  GuideManager& guides = GuideManager::Instance();
  guides.SetWaitingReportNextStep();
  guides.GoToNextStep(_item->StepIndex);
  // Unlike a click on the control, this one closes the view itself.
  Close();
}

void UIGuideView::OnClickSkipGuide() {
  // The button counts only once the step is revealed, as clicks on the mask do.
  if (!_handleClickEvent) return;
  GuideManager::Instance().Skip(*_item);
  if (_item->Name == GuideModel::GuideFight0)
    HintUtility::ShowHintAtErrorCode(
        PlayerController::Instance().ReportOperation(OperationLogReason::ClickSkipGuideFight));
}

}  // namespace client
