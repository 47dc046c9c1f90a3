/*
 * Fills two small result views: one plays the division's change after a ranked fight, the other
 * shows a dropped box until a press.
 */
#include "client/fight/results/views/SmallResultViews.h"

#include "client/fight/results/ResultFacts.h"
#include "client/fight/results/widgets/DivisionClimb.h"
#include "client/ui/Views.h"
#include "engine/input/Input.h"
#include "models/economy/Box.h"

namespace client {

COMPONENT(CompetitionModeSettleView, _climb, exp, gotoNextStepBtn);
COMPONENT(UIDroppedBoxInfoView, _boxIcon, _boxDisplayName);

void CompetitionModeSettleView::SetData(bool isWin, int32_t divisionExp, int32_t expDelta) {
  GetNode().Set("won", isWin);
  exp->SetText(ExpChangeText(expDelta));
  gotoNextStepBtn->SetInteractable(false);
  // Must precede `Play`, which climbs from the value set here. The button stays locked until the
  // climb calls back.
  _climb->Show(divisionExp);
  _climb->Play(expDelta, [this] { gotoNextStepBtn->SetInteractable(true); });
}

void CompetitionModeSettleView::DoCloseComplete() {
  // The outcome is read back from the node, where `SetData` left it.
  PlaySettleSound(GetNode().Get("won").AsBool());
  UIBaseView::DoCloseComplete();
}

void UIDroppedBoxInfoView::CustomObjectAction(const std::any& value) {
  // Throws if the value holds any other type.
  const auto box = std::any_cast<Shared<BoxDefine>>(value);
  _boxIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::CommonUI, box->Icon));
  _boxDisplayName->SetText(box->DisplayName);
}

void UIDroppedBoxInfoView::OnUpdate() {
  if (Input::WasPointerPressed()) Close();
}

}  // namespace client
