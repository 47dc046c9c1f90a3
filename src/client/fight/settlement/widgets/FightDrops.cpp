/*
 * Shows what a fight adds to the player's coins and boxes. The coin widget is filled by its owner
 * and refills itself once a doubling is granted; the box hint needs no call, as it follows the
 * player's boxes while it is enabled.
 */
#include "client/fight/settlement/widgets/FightDrops.h"

#include "appcore/account/PlayerManager.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/UITextDialogView.h"
#include "models/economy/drops/Box.h"
#include "models/player/Player.h"
#include "views/Box.h"

namespace client {

COMPONENT(UIFightResultDropPoint, _pointAward, _pointAwardLimit, _pointDoubleDropped, _adButton, OnClickIndroduce);
COMPONENT(UIBoxGetHint, _boxInHand, OnClickOpenBoxView);

void UIFightResultDropPoint::Refresh(int32_t dropped, bool doubled, const Shared<PlayerInfo>& player) {
  const int32_t shown = CreditedPoints(dropped, doubled, *player);
  CountUp(*_pointAward, shown, [](int32_t points) { return Format("+{0}", points); });
  // The profile predates the fight, so the coins shown are added here: 180 so far, 20 credited and
  // a limit of 300 read (200/300). The sum is 64-bit so that it cannot overflow.
  _pointAwardLimit->SetText(
      Format("({0}/{1})", int64_t{player->PVPWeeklyDroppedPoint} + shown, player->PVPWeeklyDropMaxPoint));
  _pointDoubleDropped->SetActive(doubled);
  // Runs this method again with the same drop and profile, now doubled, which also ends the offer
  // below.
  _adButton->OnGranted.Set(this, [=, this] { Refresh(dropped, true, player); });
  _adButton->OfferDoubleDrop(!doubled && dropped > 0 && IsBelowWeeklyLimit(player));
}

void UIFightResultDropPoint::OnClickIndroduce() {
  UITextDialogView::ShowTextDialog(Language::PVPAwardExplain(), Language::PVPAwardExplainText());
}

void UIBoxGetHint::OnEnabled() {
  const auto& me = PlayerManager::MyPlayer();
  // RefreshInHandBoxes uses the player without a check, so neither it nor the subscriptions may
  // start before there is one.
  if (!me) return;
  WhileEnabled(me->Boxes.OnAdd, this, &UIBoxGetHint::RefreshInHandBoxes);
  WhileEnabled(me->Boxes.OnRemove, this, &UIBoxGetHint::RefreshInHandBoxes);
  RefreshInHandBoxes();
}

void UIBoxGetHint::RefreshInHandBoxes() {
  constexpr int32_t MostBoxes = 4;
  _boxInHand->SetText(Language::HoldingBoxes(PlayerManager::MyPlayer()->Boxes.Count(), MostBoxes));
}

void UIBoxGetHint::OnClickOpenBoxView() { UIViewManager::ShowView(views::UIBoxView); }

}  // namespace client
