/*
 * Draws awards, box awards, props and fashions into cells. The overloads of the small cell all
 * pass through one template that fills the common parts and keeps the description for a later tap;
 * the large cells set their few parts directly.
 */
#include "client/screens/award/UIAwardItem.h"

#include "client/ui/Views.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "models/cosmetics/Disguise.h"
#include "models/economy/AwardDefine.h"
#include "models/economy/drops/Box.h"
#include "models/economy/props/Props.h"
#include "views/VIP.h"

namespace client {

namespace {

std::string CountText(const std::string& hint, int32_t count) {
  // A hint wins over the number: without one, 5 gives "5" and 0 gives an empty text.
  return !hint.empty() || count < 1 ? hint : std::to_string(count);
}

}  // namespace

COMPONENT(UIAwardItem, m_imgIcon, m_labCount, m_labName, m_Effect, m_imgIsTimeliness, OnClick);
COMPONENT(UIBigAwardItem, m_imgIcon, m_labName, m_imgIsTimeliness);
COMPONENT(AwardFashionItem, m_AwardIcon);

// Works for a row type with these field names; the atlas is passed in because props name that
// field differently from awards.
template <class Row>
void UIAwardItem::Show(const Row& define, const std::string& atlas, const std::string& count, bool displayName) {
  m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(atlas, define.Icon));
  m_labCount->SetText(count);
  m_labName->SetActive(displayName);
  m_labName->SetText(define.DisplayName);
  m_imgIsTimeliness->SetActive(define.IsTimeliness);
  // A row without a description is described by its name, so that a tap still has something to
  // show.
  m_sDescript = define.Description.empty() ? define.DisplayName : define.Description;
}

void UIAwardItem::Refresh(const AwardDefine& define, bool displayName) { Refresh(define, define.Amount, displayName); }

void UIAwardItem::Refresh(const AwardDefine& define, int32_t count, bool displayName) {
  Show(define, define.SpriteAtlas, CountText(define.AmountHint, count), displayName);
  // Read once, at this moment: opening or closing the VIP view later does not change the effect
  // until the next Refresh. The view may not exist, which counts as not shown.
  const auto vipView = UIViewManager::GetView(views::UIVIPView);
  m_Effect->SetActive(vipView && vipView->IsShown());
}

void UIAwardItem::Refresh(const BoxAwardDefine& define, bool displayName) {
  Show(define, define.SpriteAtlas, CountText(define.AmountHint, define.Amount), displayName);
}

void UIAwardItem::Refresh(const PropsDefine& define, bool displayName) {
  // Props have no amount here, so the count stays blank.
  Show(define, define.IconAtlas, {}, displayName);
}

void UIAwardItem::OnClick() { UIBubbleHintView::ShowBubbleHint(this, m_sDescript, 2000); }

void UIBigAwardItem::Refresh(const AwardDefine& define) {
  m_labName->SetText(define.DisplayName);
  m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(define.SpriteAtlas, define.Icon));
  m_imgIsTimeliness->SetActive(define.IsTimeliness);
}

void UIBigAwardItem::Refresh(const BoxAwardDefine& define) {
  m_labName->SetText(define.DisplayName);
  m_imgIsTimeliness->SetActive(define.IsTimeliness);
}

void AwardFashionItem::Refresh(const DisguiseDefine& define) {
  m_AwardIcon->SetSprite(SpriteAtlasHelper::GetSprite(define.SpriteAtlas, define.Image));
}

}  // namespace client
