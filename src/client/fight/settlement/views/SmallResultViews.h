#pragma once

#include "client/ui/views/UIBaseView.h"

namespace models {
struct BoxDefine;
}

namespace client {

class DivisionClimb;

// The outcome of a ranked fight in two pages: the stars won or lost, then the division that they lead to.
class CompetitionModeSettleView : public UIBaseView {
 public:
  void SetData(bool isWin, int32_t divisionExp, int32_t expDelta);

 private:
  void OnClickNextToDivision();
  void DoCloseComplete() override;

  Ref<DivisionClimb> _starClimb, _divisionClimb;
  Ref<Node> _starPage;
  Ref<Label> exp;
  Ref<Button> gotoNextStepBtn;
  int32_t m_divisionExp = 0;
  int32_t m_expDelta = 0;
  int32_t m_step = 0;  // the stars' page, the division's, and closing
};

// Shows a box until the next press.
class UIDroppedBoxInfoView : public UIBaseView {
 public:
  void SetData(const BoxDefine& box);

 private:
  void DoOpenStart() override;

  Ref<Image> _boxIcon;
  Ref<Label> _boxDisplayName;
};

}  // namespace client
