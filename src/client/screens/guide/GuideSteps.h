#pragma once

#include "appcore/managers/progression/GuideManager.h"
#include "engine/scene/Component.h"

namespace client {

// A step of the tutorial, placed in a screen's layout beside the control that the step points at. It reports the step
// each time it is enabled, and tells the guide when its control is clicked.
//
//   Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Lobby", _step: 0, _clickRect: play }) }
class UIGuideStep : public Component {
 public:
  // Reports the step again, for a screen that has rebuilt what it points at.
  void ReportStep();

 protected:
  // Gives the step its skip handler, in the steps that have one.
  virtual void DoBeforeReportStep() {}
  void OnEnabled() override;

  Ref<Node> _clickRect;
  Ref<Node> _speakerPos;
  std::string _guideName;
  int32_t _step = 0;
  Shared<ISkipGuide> _skipGuide;

 private:
  void OnClick();
};

// Its skip button completes the whole guide.
class SkipCurrentGuideStep : public UIGuideStep {
  void DoBeforeReportStep() override;
};

// Never shown: the guide passes it by.
class GuideAutoSkipStep : public UIGuideStep {
  void DoBeforeReportStep() override;
};

// Its skip button skips the guide fight.
class GuideFightFirstStep : public UIGuideStep {
  void DoBeforeReportStep() override;
};
class SkipGuideFightStep : public UIGuideStep {
  void DoBeforeReportStep() override;
};

// A step that exists only once its screen says so: the screen calls `OnClickReport` when its own event makes the step
// matter.
class UIClickReportGuideStep : public Component {
 public:
  void OnClickReport();

 private:
  void OnEnabled() override;
  void OnClick();

  Ref<Node> _clickRect;
  Ref<Node> _speakerPos;
  std::string _guideName;
  int32_t _step = 0;
};

// Turns a panel's toggle off at the next press anywhere, unless the tutorial is showing a step.
class MouseClickAnywhere : public Component {
 public:
  void BeginCheck(bool check) { m_bCheck = check; }
  void CloseSelf();

 private:
  void OnUpdate() override;
  void OnDisabled() override { m_bCheck = false; }

  Ref<Toggle> m_Object;
  bool m_bCheck = false;
};

// Reports every marker below the node again: a screen calls it when it comes back to the top.
void ReportGuideSteps(const Node& root);

}  // namespace client
