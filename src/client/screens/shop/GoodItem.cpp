/*
 * Fills a shop item from a goods define or a stock entry, and acts when it is chosen. Each Refresh
 * stops the countdown and gives back the effect of the goods shown before, then sets the define
 * ahead of ShowPrice, which reads it. Choosing leads to Select, which checks the VIP level first
 * and a lacking role second, and only then previews the goods, buys it or opens its view.
 */
#include "client/screens/shop/GoodItem.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "client/widgets/currency/ShopRules.h"
#include "client/widgets/player/NicknameLabel.h"
#include "models/account/PlayerCurrencyHelperImpl.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/Disguise.h"
#include "models/general/EC.h"
#include "models/general/TimeSpanExtensions.h"

namespace client {

void UIGoodItem::OnCreated() {
  // OnClick reads and clears this flag, and needs it to tell a click that switches the toggle off
  // from another item doing so.
  m_tog->OnClick.Add(this, [this] { m_clicked = true; });
}

void UIGoodItem::Refresh(const Shared<GoodsDefine>& define, Ref<Node> previewParent) {
  m_timeLeft.Stop();
  ClearEffect();
  m_pnlVipLock->SetActive(false);
  m_imgBlock->SetActive(false);
  m_imgStockBG->SetActive(false);
  m_Define = define;
  m_PreviewParent = std::move(previewParent);
  // Comes before the branches below, since it switches the currency icon on and sets the price and
  // its colour, which ShowInsteadOfPrice then overrides.
  ShowPrice();
  // What the player keeps, and a fashion that he could not wear, have no price: neither a currency nor the colour of
  // one out of reach.
  if (ShopRules::IsForevery(define->ItemName))
    ShowInsteadOfPrice(Language::OwnForevery());
  else if (const auto role = ShopRules::RoleLacked(*define))
    ShowInsteadOfPrice(Language::NeedsRole(role->DisplayName));
  else
    ShowTimeLeft(define->ItemName);
  ShowEffect();
}

void UIGoodItem::ShowTimeLeft(const std::string& itemName) {
  const auto me = PlayerManager::MyStanding();
  const auto held = me && !itemName.empty() ? me->Disguises.Find(itemName) : nullptr;
  // What is not held, is not limited in time or has run out leaves the badge hidden, as Refresh
  // has just set it.
  if (!held || !held->IsTimeliness() || held->IsExpired()) return;
  m_imgStockBG->SetActive(true);
  m_timeLeft.NowAndEvery(1000, this, [this, held] {
    // The countdown ends itself: when the time runs out while the item is on show, the timer stops
    // and the badge goes.
    if (held->IsExpired()) {
      m_timeLeft.Stop();
      return m_imgStockBG->SetActive(false);
    }
    const TimeSpan left = TimeSpan::FromSeconds(static_cast<double>(held->RemainingTime()));
    m_labStockCount->SetText(Language::HeldForATime(TimeSpanExtensions::ToStringWithUnit(left, true)));
  });
}

void UIGoodItem::ShowInsteadOfPrice(const std::string& text) {
  m_CI->GetNode().SetActive(false);
  m_labPrice->SetText(text);
  m_labPrice->SetColor(m_NormalPriceColor);
}

void UIGoodItem::Refresh(const StockGoods& stock, Ref<Node> previewParent) {
  m_timeLeft.Stop();
  ClearEffect();
  m_pnlVipLock->SetActive(false);
  // Select reads this cover later to learn whether the goods can still be bought, so it is more
  // than decoration.
  m_imgBlock->SetActive(stock.Quantity() == 0);
  m_imgStockBG->SetActive(stock.Quantity() > 0);
  m_labStockCount->SetText(Language::Stock(stock.Quantity()));
  m_Define = stock.Define();
  m_PreviewParent = std::move(previewParent);
  ShowPrice();
}

void UIGoodItem::Refresh(const VipGoods& stock, Ref<Node> previewParent) {
  const auto me = PlayerManager::MyStanding();
  // Leaves before anything is changed, because the lock cannot be worked out without the player's
  // level.
  if (!me) return;
  m_timeLeft.Stop();
  ClearEffect();
  m_Define = stock.Define();
  m_PreviewParent = std::move(previewParent);
  const GoodsDefine& goods = *m_Define;
  m_VipIcon->Refresh(goods.VipLevel);
  // The level alone does not open the lock: a player of level 5 whose VIP is not valid is still
  // locked out of goods of level 3.
  m_pnlVipLock->SetActive(!me->IsValidVip() || me->VipLevel() < goods.VipLevel);
  m_imgBlock->SetActive(stock.Quantity() == 0);
  // Stays on even at zero, unlike the pass-coin stock's, because the text then tells of the
  // renewal or that all are sold.
  m_imgStockBG->SetActive(true);
  const bool left = stock.Quantity() >= 1;
  switch (goods.VipGoodsType) {
    case VipGoodsType::Daily:
      m_labStockCount->SetText(left ? Language::StockDay(stock.Quantity()) : Language::DayRefresh());
      break;
    case VipGoodsType::Weekly:
      m_labStockCount->SetText(left ? Language::StockWeek(stock.Quantity()) : Language::WeekRefresh());
      break;
    case VipGoodsType::Permanent:
      m_labStockCount->SetText(left ? Language::StockAll(stock.Quantity()) : Language::SaleAll());
      break;
    default:
      break;
  }
  ShowPrice();
}

void UIGoodItem::ShowPrice() {
  const GoodsDefine& goods = *m_Define;
  // An earlier goods may have hidden the icon through ShowInsteadOfPrice, so it is switched on
  // again each time.
  m_CI->GetNode().SetActive(true);
  m_CI->SetType(goods.CurrencyType);
  m_labName->SetText(goods.DisplayName);
  m_labPrice->SetText(CurrencyIcon::GetPrice(goods.CurrencyType, goods.Price));
  m_imgGoodsIcon->SetSprite(SpriteAtlasHelper::GetSprite(goods.SpriteAtlas, goods.Icon));
  m_tog->SetIsOnWithoutNotify(false);
  const auto me = PlayerManager::MyStanding();
  // Decides the colour only; without a player's standing the price shows as out of reach.
  const bool enough =
      me && PlayerCurrencyHelperImpl::CheckCurrencyEnough(*me, goods.CurrencyType, goods.Price) == EC::Success;
  m_labPrice->SetColor(enough ? m_NormalPriceColor : m_NotEnoughPriceColor);
}

void UIGoodItem::ShowEffect() {
  if (m_Define->Effect.empty()) return;
  // The effect hangs on the icon's node. If none can be allocated, m_Effect stays null and the
  // item is shown without one.
  m_Effect = SceneObjectPool::Allocate(m_LoadPath + m_Define->Effect, m_imgGoodsIcon->GetNode());
  if (!m_Effect) return Logger::LogError("Please Check GoodsDefine.Effect");
  m_Effect->SetLocalPosition({});
  m_Effect->SetScale(1);
}

void UIGoodItem::ClearEffect() {
  if (m_Effect) SceneObjectPool::Free(m_Effect);
  // Cleared so that a second call, from the next Refresh or from outside, does not free the same
  // node twice.
  m_Effect = nullptr;
}

void UIGoodItem::Select(bool byPlayer) {
  const auto me = PlayerManager::MyStanding();
  // Without a preview parent, whether none was given or Clear took it away, choosing the item does
  // nothing.
  if (!me || !m_PreviewParent || !m_Define) return;
  const GoodsDefine& goods = *m_Define;
  if (goods.VipLevel > 0) {
    if (me->IsValidVip())
      Logger::LogInfo("MyPlayer.VipLevel:--{0}--m_Define.VipLevel：{1}", me->VipLevel(), goods.VipLevel);
    if (!me->IsValidVip() || me->VipLevel() < goods.VipLevel) {
      // A valid VIP is told that the level is too low, while anyone else is asked to buy VIP.
      // Either way the item is not chosen, and confirming leads to the VIP purchase.
      const std::string question = me->IsValidVip() ? Language::VIPLevelNotEnough() : Language::VIPBuyItNow();
      ConfirmDialogView::Confirm(question, [](bool confirmed) {
        if (confirmed) ShopRules::ShowBuyVIP();
      });
      return;
    }
  }
  if (LeadToRole(byPlayer)) return;
  // Done even for goods without a panel of their own, so that the preview of the goods chosen
  // before does not stay beside the page.
  for (const auto& panel : m_PreviewParent->Children()) SceneObjectPool::Free(panel);
  // The Refresh that takes a plain define never raises the cover, so its goods count as in stock.
  const bool inStock = !m_imgBlock->ActiveSelf();
  if (goods.PreviewPrefab.empty()) {
    // The page's own first choice must never spend the player's money.
    if (std::ranges::find(goods.Categories, "togDiamond") != goods.Categories.end()) {
      // Skips the confirmation dialog, though Buy still applies the payment limits for minors.
      if (byPlayer) UIGoodPreviewBase::Buy(m_Define, false);
    } else {
      UIGoodsInfoView::ShowView(m_Define, inStock);
    }
  } else if (const auto panel = SceneObjectPool::Allocate<UIGoodPreviewBase>(goods.PreviewPrefab, m_PreviewParent)) {
    panel->Refresh(m_Define);
    panel->GetNode().SetScale(1);
    panel->GetNode().FillParent();
    panel->ShowBuyButton(inStock);
  }
  // A notified change would come back through OnClick and run Select again, this time as the
  // player's choice.
  m_tog->SetIsOnWithoutNotify(true);
}

// A fashion on sale whose role the player lacks is chosen as its role: the role's item on this page, else the role's
// goods. One that he keeps is shown as it is.
bool UIGoodItem::LeadToRole(bool byPlayer) {
  // A null role or goods, whether the fashion is kept, its role is held or the role is not sold,
  // returns false and lets Select go on.
  const auto role = ShopRules::IsForevery(m_Define->ItemName) ? nullptr : ShopRules::RoleLacked(*m_Define);
  const auto goods = role ? role->GoodsDefine() : nullptr;
  if (!goods) return false;
  // The fashion's own toggle goes off, as the role is what gets chosen instead; nothing is
  // notified, so no new choice starts.
  m_tog->SetIsOnWithoutNotify(false);
  const Ref<Node> page = GetNode().Parent();
  const Ref<Node> roleItem = page ? page->Find(goods->Name) : nullptr;
  const auto item = roleItem && roleItem->ActiveSelf() ? roleItem->GetComponent<UIGoodItem>() : nullptr;
  // The node was found by its name alone, so its define is compared as well. Passing byPlayer on
  // keeps the page's own choice from buying through the role's item.
  if (item && item->m_Define == goods)
    item->Select(byPlayer);
  else
    UIGoodsInfoView::ShowView(goods, true);
  return true;
}

COMPONENT(UIGoodItem, m_labPrice, m_labStockCount, m_labName, m_imgGoodsIcon, m_pnlVipLock, m_VipIcon, m_imgStockBG,
          m_CI, m_tog, m_imgBlock, m_NormalPriceColor, m_NotEnoughPriceColor, OnClick);

}  // namespace client
