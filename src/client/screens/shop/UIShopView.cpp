// The shop: a row of tabs over one page of goods, and the view that shows what was bought.

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/platform/portal/ITavixGameHallPlatform.h"
#include "client/screens/shop/GoodItem.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/menus/UITabPage.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "client/widgets/currency/ShopRules.h"
#include "client/widgets/player/NicknameLabel.h"
#include "common/config/DefineManager.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "models/player/Player.h"
#include "models/player/PlayerCurrencyHelperImpl.h"
#include "views/Shop.h"

namespace client {

namespace {

bool IsVisibleTo(const GoodsDefine& goods, const Player& me) {
  return goods.IsVisible && (!goods.OnlyForTest || me.Type() == PlayerType::System);
}

}  // namespace

void UIGoodItem::OnCreated() {
  m_tog->OnClick.Add(this, [this] { m_clicked = true; });
}

bool UIGoodItem::IsForevery(const std::string& defineName) { return ShopRules::IsForevery(defineName); }

void UIGoodItem::Refresh(const Shared<GoodsDefine>& define, Ref<Node> previewParent) {
  ClearEffect();
  m_pnlVipLock->SetActive(false);
  m_imgBlock->SetActive(false);
  m_imgStockBG->SetActive(false);
  m_Define = define;
  m_PreviewParent = std::move(previewParent);
  ShowPrice();
  if (IsForevery(define->ItemName)) m_labPrice->SetText(Language::OwnForevery());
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

void UIGoodItem::ShowPrice() {
  const GoodsDefine& goods = *m_Define;
  m_CI->SetType(goods.CurrencyType);
  m_labName->SetText(goods.DisplayName);
  m_labPrice->SetText(CurrencyIcon::GetPrice(goods.CurrencyType, goods.Price));
  m_imgGoodsIcon->SetSprite(SpriteAtlasHelper::GetSprite(goods.SpriteAtlas, goods.Icon));
  m_tog->SetIsOnWithoutNotify(false);
  const auto me = PlayerManager::MyPlayer();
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
  const auto me = PlayerManager::MyPlayer();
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

// The goods of one tab, with the place of a preview beside them on the pages that have one.
class UIGoodPageNormal : public Component {
 public:
  void Refresh(const std::string& category, bool bNeedPreview) {
    m_PreivewParent->SetActive(bNeedPreview);
    m_CurPage = category;
    m_PVECoin->SetActive(category == PagePve);
    Clear();
    if (category == PagePve)
      RefreshPVE();
    else
      RefreshNormal(category);
    m_empty->SetActive(m_GoodsRoot.IsEmpty());
    if (!m_GoodsRoot.IsEmpty() && bNeedPreview) m_GoodsRoot[0].Choose();
  }

  void Clear() {
    for (const auto& panel : m_PreivewParent->Children()) SceneObjectPool::Free(panel);
    for (const auto& item : m_GoodsRoot.DisplayItems()) item->ClearEffect();
    m_GoodsRoot.CleanPool();
  }

  const std::string& CurrentPage() const { return m_CurPage; }

  static constexpr const char* PagePve = "togPVE";

 private:
  void RefreshNormal(const std::string& category) {
    m_BtnRefresh->GetNode().Parent()->SetActive(false);
    const auto me = PlayerManager::MyPlayer();
    if (!me) return;
    std::vector<Shared<GoodsDefine>> listed;
    for (const auto& goods : DefineManager::Instance().GetDefines<GoodsDefine>())
      if (std::ranges::find(goods->Categories, category) != goods->Categories.end() && IsVisibleTo(*goods, *me))
        listed.push_back(goods);
    std::ranges::stable_sort(listed, {}, &GoodsDefine::Order);
    m_GoodsRoot.Rebuild(listed, [this](UIGoodItem& item, const Shared<GoodsDefine>& goods) {
      item.GetNode().SetName(goods->Name);  // a page's items are known by their goods
      item.GetNode().SetScale(1);
      item.Refresh(goods, m_PreivewParent);
    });
  }

  // What is in stock by the goods' order, then what sold out by when it did; a record whose goods the table lacks is
  // passed over.
  void RefreshPVE() {
    m_BtnRefresh->GetNode().Parent()->SetActive(true);
    const auto me = PlayerManager::MyPlayer();
    if (!me) return;
    const auto shop = StockShop::Table().GetOrDefault(StockGoodsType::Pass);
    m_labRefresh->SetText(Language::ShopRefresh(me->PassStockGoodsesFreeRefreshTimes() >= 1
                                                    ? Language::GetText("Free")
                                                    : Format("{0} {1}", shop ? shop->Cost : 0, Language::Diamond())));
    std::vector<Shared<StockGoods>> inStock;
    std::vector<Shared<StockGoods>> soldOut;
    for (const auto& stock : me->PassStockGoodses.Values()) {
      const auto goods = stock->Define();
      if (!goods) {
        Logger::LogError("deifine is null:{0}", stock->DefineName());
        continue;
      }
      if (goods->IsVisible) (stock->Quantity() >= 1 ? inStock : soldOut).push_back(stock);
    }
    std::ranges::stable_sort(inStock, {}, [](const Shared<StockGoods>& stock) { return stock->Define()->Order; });
    std::ranges::stable_sort(soldOut, {}, [](const Shared<StockGoods>& stock) { return stock->SelloutTimestamp(); });
    inStock.insert(inStock.end(), soldOut.begin(), soldOut.end());
    m_GoodsRoot.Rebuild(inStock, [this](UIGoodItem& item, const Shared<StockGoods>& stock) {
      item.GetNode().SetName(stock->DefineName());
      item.GetNode().SetScale(1);
      item.Refresh(*stock, m_PreivewParent);
    });
  }

  void OnClickRefresh() {
    ConfirmDialogView::Ask(Language::ConfirmRefreshShop(), this, [this] {
      ShopManager& shop = ShopManager::Instance();
      Request(EnabledScope(), shop.OnRefreshStockGoodses, shop.RefreshStockGoodses(StockGoodsType::Pass), [this] {
        if (m_CurPage == PagePve) Refresh(m_CurPage, false);
      });
    });
  }

  Ref<Node> m_PreivewParent;
  Ref<Node> m_PVECoin;
  Ref<Button> m_BtnRefresh;
  Ref<Label> m_labRefresh;
  PooledRows<UIGoodItem> m_GoodsRoot;
  Ref<Node> m_empty;
  std::string m_CurPage;
};

// The tabs of the shop. Its page is chosen by name: `CustomAction("togDiamond")`, or "UIShopView?togDiamond".
class UIShopView : public UIBaseView {
 public:
  static constexpr const char* PAGE_RECOMMEND = "togRecommend";
  static constexpr const char* PAGE_ELEMENT = "togLineCellFace";
  static constexpr const char* PAGE_FASHION = "togFashion";
  static constexpr const char* PAGE_TOOL = "togTool";
  static constexpr const char* PAGE_DIAMOND = "togDiamond";
  static constexpr const char* PAGE_PVE = UIGoodPageNormal::PagePve;

  static bool IsRole(const GoodsDefine& goods) { return ShopRules::IsRole(goods); }
  static bool IsFashion(const GoodsDefine& goods) { return ShopRules::IsFashion(goods); }
  static Shared<GoodsDefine> GetRoleByFashion(const GoodsDefine& fashion) {
    return ShopRules::GetRoleByFashion(fashion);
  }

  void CustomAction(const std::string& page) override {
    UIBaseView::CustomAction(page);
    m_TabPage->ActivePage(page);
  }

 private:
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    ShopManager& shop = ShopManager::Instance();
    WhileOpen(shop.OnBuyGoods, this, [this](int32_t errorCode, const Shared<GoodsDefine>&) {
      if (errorCode == EC::Success)
        m_PageNormal->Refresh(m_PageNormal->CurrentPage(), HasPreview(m_PageNormal->CurrentPage()));
    });
    m_btnTavixGame->SetActive(PlatformManager::CurrentAs<ITavixGameHallPlatform>() != nullptr);
    // Each opening starts on the picks; an opener that names a page turns to it after.
    m_TabPage->ActivePage(PAGE_RECOMMEND);
  }

  void DoParseOpenParams(const std::string& paramsStr) override { m_TabPage->ActivePage(paramsStr); }

  void DoCloseComplete() override {
    m_PageNormal->Clear();
    UIBaseView::DoCloseComplete();
  }

  // The game hall sells its own membership, on its own page.
  void OnClickBuyTavixGame() {
    if (const auto hall = PlatformManager::CurrentAs<ITavixGameHallPlatform>()) hall->OpenSkyshardVip();
  }

  void OnRecommendChange(bool bValue) { Show(bValue, PAGE_RECOMMEND); }
  void OnToolChange(bool bValue) { Show(bValue, PAGE_TOOL); }
  void OnDiamondChange(bool bValue) { Show(bValue, PAGE_DIAMOND); }
  void OnPVEChange(bool bValue) { Show(bValue, PAGE_PVE); }
  void OnElementChange(bool bValue) { Show(bValue, PAGE_ELEMENT); }
  void OnFashionChange(bool bValue) { Show(bValue, PAGE_FASHION); }
  void Show(bool bValue, const char* page) {
    if (bValue) m_PageNormal->Refresh(page, HasPreview(page));
  }
  // The looks are tried on beside their list.
  static bool HasPreview(std::string_view page) { return page == PAGE_ELEMENT || page == PAGE_FASHION; }

  Ref<UIGoodPageNormal> m_PageNormal;
  Ref<UITabPage> m_TabPage;
  Ref<Node> m_btnTavixGame;
};

// What was just bought, growing into place with a burst and two streaks of light.
class UIShopResultView : public UIBaseView {
 public:
  // The effect of the goods shown before goes back first.
  using UIBaseView::Refresh;
  void Refresh(const Shared<GoodsDefine>& define) { m_Item->Refresh(define, nullptr); }
  // The shell hands the goods as a `Shared<GoodsDefine>`.
  void CustomObjectAction(const std::any& value) override {
    if (const auto* goods = std::any_cast<Shared<GoodsDefine>>(&value); goods && *goods) Refresh(*goods);
  }

 private:
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    m_Item->GetNode().SetScale(0);
    for (const auto& show : {_explode, _upLine, _downLine}) show->SetActive(false);
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    m_show = Sequence(&OpenScope())
                 .Append(Tweens::Scale(m_Item->GetNode(), 1, _scaleDuration))
                 .AppendCallback([this] { _explode->SetActive(true); })
                 .AppendInterval(_burstDuration)
                 .AppendCallback([this] {
                   _explode->SetActive(false);
                   _upLine->SetActive(true);
                   _downLine->SetActive(true);
                 })
                 .AppendInterval(_burstDuration)
                 .AppendCallback([this] {
                   _upLine->SetActive(false);
                   _downLine->SetActive(false);
                 });
  }

  void DoCloseStart() override {
    m_show.Kill();
    UIBaseView::DoCloseStart();
  }

  // Its goods' effect goes back with it.
  void DoCloseComplete() override {
    m_Item->ClearEffect();
    UIBaseView::DoCloseComplete();
  }

  Ref<UIGoodItem> m_Item;
  float _scaleDuration = 0.3f;
  float _burstDuration = 0.6f;
  Ref<Node> _explode;
  Ref<Node> _upLine;
  Ref<Node> _downLine;
  Sequence m_show;
};

// A button elsewhere that opens the shop on one of its pages; from a dialog, which would cover the shop, it leaves the
// dialog (`m_closeOwnView`).
class ShopEntrance : public Component {
  void OnClick() {
    if (m_closeOwnView) {
      if (const auto own = GetNode().GetComponentInParent<UIBaseView>()) own->Close();
    }
    ShopRules::ShowPage(views::UIShopView, m_page);
  }

  std::string m_page = UIShopView::PAGE_RECOMMEND;
  bool m_closeOwnView = false;
};

COMPONENT(ShopEntrance, m_page, m_closeOwnView, OnClick);
COMPONENT(UIGoodItem, m_labPrice, m_labStockCount, m_labName, m_imgGoodsIcon, m_pnlVipLock, m_VipIcon, m_imgStockBG,
          m_CI, m_tog, m_imgBlock, m_NormalPriceColor, m_NotEnoughPriceColor, OnClick);
COMPONENT(UIGoodPageNormal, m_PreivewParent, m_PVECoin, m_BtnRefresh, m_labRefresh, m_GoodsRoot, m_empty,
          OnClickRefresh);
COMPONENT(UIShopView, m_PageNormal, m_TabPage, m_btnTavixGame, OnClickBuyTavixGame, OnRecommendChange, OnToolChange,
          OnDiamondChange, OnPVEChange, OnElementChange, OnFashionChange);
COMPONENT(UIShopResultView, m_Item, _scaleDuration, _burstDuration, _explode, _upLine, _downLine);

}  // namespace client
