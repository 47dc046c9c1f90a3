#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

class DivisionClimb;

// The outcome of a ranked fight and the division's change in one view.
class CompetitionModeSettleView : public UIBaseView {
 public:
  static constexpr const char* VIEW_NAME = "CompetitionModeSettleView";

  void SetData(bool isWin, int32_t divisionExp, int32_t expDelta);

 private:
  void DoCloseComplete() override;

  Ref<DivisionClimb> _climb;
  Ref<Label> exp;
  Ref<Button> gotoNextStepBtn;
};

// Shows a `Shared<BoxDefine>` until the next press.
class UIDroppedBoxInfoView : public UIBaseView {
 public:
  void CustomObjectAction(const std::any& value) override;

 private:
  void OnUpdate() override;

  Ref<Image> _boxIcon;
  Ref<Label> _boxDisplayName;
};

}  // namespace client
