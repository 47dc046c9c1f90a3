#include "client/screens/guide/GuideSteps.h"

#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/GuidePVPFightController.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "engine/input/Input.h"
#include "views/Guide.h"

namespace client {

COMPONENT(UIGuideStep, _clickRect, _speakerPos, _guideName, _step);
COMPONENT(SkipCurrentGuideStep);
COMPONENT(GuideAutoSkipStep);
COMPONENT(GuideFightFirstStep);
COMPONENT(SkipGuideFightStep);
COMPONENT(UIClickReportGuideStep, _clickRect, _speakerPos, _guideName, _step);
COMPONENT(MouseClickAnywhere, m_Object, BeginCheck);

namespace {

// Completes the whole guide, and takes its view away.
class SkipCurrentGuide : public ISkipGuide {
 public:
  SkipGuideType SkipType() const override { return SkipGuideType::Manual; }
  void Skip(GuideManager& manager, const GuideStepItem& item) override {
    manager.Skip(item.Name);
    UIViewManager::HidView(views::UIGuideView);
  }
};

// Leaves the step as soon as it would show.
class SkipCuurentGuideStep : public ISkipGuide {
 public:
  SkipGuideType SkipType() const override { return SkipGuideType::Auto; }
  void Skip(GuideManager& manager, const GuideStepItem&) override { manager.GoToNextStep(); }
};

// Asks the server to end the guide fight; its settlement then leads on, as a won fight's does. A refusal is toasted by
// itself, and is what the player reads.
class SkipGuideFight : public ISkipGuide {
 public:
  SkipGuideType SkipType() const override { return SkipGuideType::Manual; }

  void Skip(GuideManager&, const GuideStepItem& item) override {
    auto* fight = dynamic_cast<GuidePVPFightController*>(FightManager::Instance().Controller().Get());
    if (!fight) return;
    const auto report = [] {
      ToastUnlessSuccess(PlayerController::Instance().ReportOperation(OperationLogReason::ClickSkipGuideFight));
    };
    const auto skipped = [guide = item.Name, report] {
      GuideManager& guides = GuideManager::Instance();
      guides.Skip(std::string(GuideModel::DefaultDisguise0));
      // The step that offered the skip is over too, and must not come back.
      guides.Skip(guide);
      UIViewManager::HidView(views::UIGuideView);
      report();
    };
    Request(WhicheverScreen(), fight->OnSkipGuideFight, fight->SkipGuideFight(), skipped,
            [report](int32_t) { report(); });
  }
};

// Clicks on the control of a step leave it, whichever marker reported it.
void FollowClicks(Component& marker, const Ref<Node>& control, Action onClick, Subscriptions& scope) {
  if (!control) return;
  if (const auto pointer = control->GetComponent<Pointer>())
    scope.Add(pointer->OnClick, &marker, [onClick = std::move(onClick)](const PointerEvent&) { onClick(); });
}

}  // namespace

void UIGuideStep::OnEnabled() {
  FollowClicks(
      *this, _clickRect, [this] { OnClick(); }, EnabledScope());
  ReportStep();
}

void UIGuideStep::ReportStep() {
  DoBeforeReportStep();
  GuideManager::Instance().ReportStep(_guideName, _step, _speakerPos, _clickRect, _skipGuide);
}

// A control that a step points at stays in its screen after the guide, and another guide's step may then have the same
// number.
void UIGuideStep::OnClick() {
  GuideManager& guides = GuideManager::Instance();
  if (guides.CurrentStep()->Name == _guideName) guides.GoToNextStep(_step);
}

void SkipCurrentGuideStep::DoBeforeReportStep() {
  if (!_skipGuide) _skipGuide = New<SkipCurrentGuide>();
}

void GuideAutoSkipStep::DoBeforeReportStep() {
  if (!_skipGuide) _skipGuide = New<SkipCuurentGuideStep>();
}

void GuideFightFirstStep::DoBeforeReportStep() {
  if (!_skipGuide) _skipGuide = New<SkipGuideFight>();
}

void SkipGuideFightStep::DoBeforeReportStep() {
  if (!_skipGuide) _skipGuide = New<SkipGuideFight>();
}

void UIClickReportGuideStep::OnEnabled() {
  FollowClicks(
      *this, _clickRect, [this] { OnClick(); }, EnabledScope());
}

void UIClickReportGuideStep::OnClickReport() {
  GuideManager::Instance().ReportStep(_guideName, _step, _speakerPos, _clickRect);
}

void UIClickReportGuideStep::OnClick() { GuideManager::Instance().GoToNextStep(_step); }

void MouseClickAnywhere::OnUpdate() {
  if (!m_bCheck || !Input::WasPointerPressed()) return;
  const auto guide = UIViewManager::GetView(views::UIGuideView);
  if (guide && guide->IsShown()) return;
  CallAfter(0.2, [this] { CloseSelf(); });
  m_bCheck = false;
}

void MouseClickAnywhere::CloseSelf() {
  if (m_Object && m_Object->IsOn()) m_Object->SetIsOn(false);
}

void ReportGuideSteps(const Node& root) {
  for (const auto& step : root.GetComponentsInChildren<UIGuideStep>()) step->ReportStep();
}

}  // namespace client
