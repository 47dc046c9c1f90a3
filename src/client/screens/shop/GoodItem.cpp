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
#include "models/general/EC.h"

namespace client {

void UIGoodItem::OnCreated() {
  m_tog->OnClick.Add(this, [this] { m_clicked = true; });
}

void UIGoodItem::Refresh(const Shared<GoodsDefine>& define, Ref<Node> previewParent) {
  ClearEffect();
  m_pnlVipLock->SetActive(false);
  m_imgBlock->SetActive(false);
  m_imgStockBG->SetActive(false);
  m_Define = define;
  m_PreviewParent = std::move(previewParent);
  ShowPrice();
  // What the player keeps has no price: neither a currency nor the colour of one out of reach.
  if (ShopRules::IsForevery(define->ItemName)) {
    m_CI->GetNode().SetActive(false);
    m_labPrice->SetText(Language::OwnForevery());
    m_labPrice->SetColor(m_NormalPriceColor);
  }
  ShowEffect();
}

void UIGoodItem::Refresh(const StockGoods& stock, Ref<Node> previewParent) {
  ClearEffect();
  m_pnlVipLock->SetActive(false);
  m_imgBlock->SetActive(stock.Quantity() == 0);
  m_imgStockBG->SetActive(stock.Quantity() > 0);
  m_labStockCount->SetText(Language::Stock(stock.Quantity()));
  m_Define = stock.Define();
  m_PreviewParent = std::move(previewParent);
  ShowPrice();
}

void UIGoodItem::Refresh(const VipGoods& stock, Ref<Node> previewParent) {
  const auto me = PlayerManager::MyStanding();
  if (!me) return;
  ClearEffect();
  m_Define = stock.Define();
  m_PreviewParent = std::move(previewParent);
  const GoodsDefine& goods = *m_Define;
  m_VipIcon->Refresh(goods.VipLevel);
  m_pnlVipLock->SetActive(!me->IsValidVip() || me->VipLevel() < goods.VipLevel);
  m_imgBlock->SetActive(stock.Quantity() == 0);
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
  m_CI->GetNode().SetActive(true);
  m_CI->SetType(goods.CurrencyType);
  m_labName->SetText(goods.DisplayName);
  m_labPrice->SetText(CurrencyIcon::GetPrice(goods.CurrencyType, goods.Price));
  m_imgGoodsIcon->SetSprite(SpriteAtlasHelper::GetSprite(goods.SpriteAtlas, goods.Icon));
  m_tog->SetIsOnWithoutNotify(false);
  const auto me = PlayerManager::MyStanding();
  const bool enough =
      me && PlayerCurrencyHelperImpl::CheckCurrencyEnough(*me, goods.CurrencyType, goods.Price) == EC::Success;
  m_labPrice->SetColor(enough ? m_NormalPriceColor : m_NotEnoughPriceColor);
}

void UIGoodItem::ShowEffect() {
  if (m_Define->Effect.empty()) return;
  m_Effect = SceneObjectPool::Allocate(m_LoadPath + m_Define->Effect, m_imgGoodsIcon->GetNode());
  if (!m_Effect) return Logger::LogError("Please Check GoodsDefine.Effect");
  m_Effect->SetLocalPosition({});
  m_Effect->SetScale(1);
}

void UIGoodItem::ClearEffect() {
  if (m_Effect) SceneObjectPool::Free(m_Effect);
  m_Effect = nullptr;
}

void UIGoodItem::Select(bool byPlayer) {
  const auto me = PlayerManager::MyStanding();
  if (!me || !m_PreviewParent || !m_Define) return;
  const GoodsDefine& goods = *m_Define;
  if (goods.VipLevel > 0) {
    if (me->IsValidVip())
      Logger::LogInfo("MyPlayer.VipLevel:--{0}--m_Define.VipLevel：{1}", me->VipLevel(), goods.VipLevel);
    if (!me->IsValidVip() || me->VipLevel() < goods.VipLevel) {
      const std::string question = me->IsValidVip() ? Language::VIPLevelNotEnough() : Language::VIPBuyItNow();
      ConfirmDialogView::Confirm(question, [](bool confirmed) {
        if (confirmed) ShopRules::ShowBuyVIP();
      });
      return;
    }
  }
  for (const auto& panel : m_PreviewParent->Children()) SceneObjectPool::Free(panel);
  const bool inStock = !m_imgBlock->ActiveSelf();
  if (goods.PreviewPrefab.empty()) {
    // The page's own first choice must never spend the player's money.
    if (std::ranges::find(goods.Categories, "togDiamond") != goods.Categories.end()) {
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
  m_tog->SetIsOnWithoutNotify(true);
}

COMPONENT(UIGoodItem, m_labPrice, m_labStockCount, m_labName, m_imgGoodsIcon, m_pnlVipLock, m_VipIcon, m_imgStockBG,
          m_CI, m_tog, m_imgBlock, m_NormalPriceColor, m_NotEnoughPriceColor, OnClick);

}  // namespace client
