// The shop: a row of tabs over one page of goods, and the view that shows what was bought.

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/platform/portal/ITavixGameHallPlatform.h"
#include "client/screens/shop/GoodItem.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/screens/shop/ShopResult.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/menus/UITabPage.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "client/widgets/currency/ShopRules.h"
#include "client/widgets/player/NicknameLabel.h"
#include "common/config/DefineManager.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "models/account/PlayerCurrencyHelperImpl.h"
#include "models/player/Player.h"
#include "views/Shop.h"

namespace client {

namespace {

// Test goods are listed for accounts of type System alone, and `IsVisible` off hides a goods even
// from those. Only the ordinary pages ask this; the two stock pages check `IsVisible` by itself.
bool IsVisibleTo(const GoodsDefine& goods, const Player& me) {
  return goods.IsVisible && (!goods.OnlyForTest || me.Type() == PlayerType::System);
}

}  // namespace

// The goods of one tab, with the place of a preview beside them on the pages that have one.
class UIGoodPageNormal : public Component {
 public:
  // Redraws the page from nothing, so it serves both for turning to a tab and for showing the same
  // tab again after a purchase. What the last page left is cleared before the new rows are built.
  void Refresh(const std::string& category, bool bNeedPreview) {
    m_PreivewParent->SetActive(bNeedPreview);
    m_CurPage = category;
    m_PVECoin->SetActive(category == PagePve);
    Clear();
    if (category == PagePve)
      RefreshPVE();
    else if (category == PageVipShop)
      RefreshVIPShop();
    else
      RefreshNormal(category);
    // Judged after the fill, so it also covers a fill that returned early because there is no
    // player. The first item is chosen only when there is one, as index 0 needs a row.
    m_empty->SetActive(m_GoodsRoot.IsEmpty());
    if (!m_GoodsRoot.IsEmpty() && bNeedPreview) m_GoodsRoot[0].Choose();
  }

  // Also called when the shop has closed, so that previews and effects are not kept by a hidden
  // page.
  void Clear() {
    for (const auto& panel : m_PreivewParent->Children()) SceneObjectPool::Free(panel);
    // Effects go back while the items are still on display; after `CleanPool` there would be no
    // displayed items left to walk through.
    for (const auto& item : m_GoodsRoot.DisplayItems()) item->ClearEffect();
    m_GoodsRoot.CleanPool();
  }

  const std::string& CurrentPage() const { return m_CurPage; }

  static constexpr const char* PagePve = "togPVE";
  static constexpr const char* PageVipShop = "togVIPShop";

 private:
  // `category` is the tab's own name, looked for among the goods' categories. A goods with several
  // categories is therefore listed on several tabs.
  void RefreshNormal(const std::string& category) {
    m_BtnRefresh->GetNode().Parent()->SetActive(false);
    const auto me = PlayerManager::MyPlayer();
    if (!me) return;
    std::vector<Shared<GoodsDefine>> listed;
    for (const auto& goods : DefineManager::Instance().GetDefines<GoodsDefine>())
      if (std::ranges::find(goods->Categories, category) != goods->Categories.end() && IsVisibleTo(*goods, *me))
        listed.push_back(goods);
    // Stable, so goods of equal order keep the order of the table: A with 2, B with 1 and C with 2
    // come out as B, A, C.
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
    // One free refresh left is enough for the button to read as free; otherwise it shows the cost
    // in diamonds. A cost of 20 gives "20" followed by the word for diamonds, and a missing shop
    // record gives 0.
    m_labRefresh->SetText(Language::ShopRefresh(me->PassStockGoodsesFreeRefreshTimes() >= 1
                                                    ? Language::GetText("Free")
                                                    : Format("{0} {1}", shop ? shop->Cost : 0, Language::Diamond())));
    std::vector<Shared<StockGoods>> inStock;
    std::vector<Shared<StockGoods>> soldOut;
    for (const auto& stock : me->PassStockGoodses.Values()) {
      const auto goods = stock->Define();
      // Dropping these records here is what lets the sort and the rows below use `Define()`
      // without asking again.
      if (!goods) {
        Logger::LogError("deifine is null:{0}", stock->DefineName());
        continue;
      }
      // With quantities 3, 0 and 1, the first and third records go to `inStock` and the second to
      // `soldOut`.
      if (goods->IsVisible) (stock->Quantity() >= 1 ? inStock : soldOut).push_back(stock);
    }
    std::ranges::stable_sort(inStock, {}, [](const Shared<StockGoods>& stock) { return stock->Define()->Order; });
    // The earliest to sell out comes first: times 500 and 300 are listed as 300, 500, both after
    // everything in stock.
    std::ranges::stable_sort(soldOut, {}, [](const Shared<StockGoods>& stock) { return stock->SelloutTimestamp(); });
    inStock.insert(inStock.end(), soldOut.begin(), soldOut.end());
    m_GoodsRoot.Rebuild(inStock, [this](UIGoodItem& item, const Shared<StockGoods>& stock) {
      item.GetNode().SetName(stock->DefineName());
      item.GetNode().SetScale(1);
      item.Refresh(*stock, m_PreivewParent);
    });
  }

  // The member's own stock, by the goods' order; a record whose goods the table lacks is passed over.
  void RefreshVIPShop() {
    m_BtnRefresh->GetNode().Parent()->SetActive(false);
    const auto me = PlayerManager::MyPlayer();
    if (!me) return;
    std::vector<Shared<VipGoods>> listed;
    for (const auto& stock : me->VipGoodses.Values()) {
      const auto goods = stock->Define();
      if (!goods) {
        Logger::LogError("deifine is null:{0}", stock->DefineName());
        continue;
      }
      // Quantity is not looked at here, unlike on the PVE page, so a record keeps its place by
      // order however many are left.
      if (goods->IsVisible) listed.push_back(stock);
    }
    std::ranges::stable_sort(listed, {}, [](const Shared<VipGoods>& stock) { return stock->Define()->Order; });
    m_GoodsRoot.Rebuild(listed, [this](UIGoodItem& item, const Shared<VipGoods>& stock) {
      item.GetNode().SetName(stock->DefineName());
      item.GetNode().SetScale(1);
      // The item gets the stock record, not just its goods as on the ordinary pages.
      item.Refresh(*stock, m_PreivewParent);
    });
  }

  void OnClickRefresh() {
    ConfirmDialogView::Ask(Language::ConfirmRefreshShop(), this, [this] {
      ShopManager& shop = ShopManager::Instance();
      Request(EnabledScope(), shop.OnRefreshStockGoodses, shop.RefreshStockGoodses(StockGoodsType::Pass), [this] {
        // The player may have turned to another tab before the answer came; redrawing then would
        // put the PVE stock under the wrong tab. `false` agrees with `HasPreview`, which gives
        // this page no preview.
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
  // The page drawn last, set by `Refresh`. The shop reads it back to redraw the same page after a
  // purchase.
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

  void CustomAction(const std::string& page) override {
    UIBaseView::CustomAction(page);
    m_TabPage->ActivePage(page);
  }

 private:
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    ShopManager& shop = ShopManager::Instance();
    // Redraws the current page after any successful purchase while the shop is open, whichever
    // view sent it. A refused one changes nothing, so the page is left as it is.
    WhileOpen(shop.OnBuyGoods, this, [this](int32_t errorCode, const Shared<GoodsDefine>&) {
      if (errorCode == EC::Success)
        m_PageNormal->Refresh(m_PageNormal->CurrentPage(), HasPreview(m_PageNormal->CurrentPage()));
    });
    m_btnTavixGame->SetActive(PlatformManager::CurrentAs<ITavixGameHallPlatform>() != nullptr);
    // Each opening starts on the picks; an opener that names a page turns to it after.
    m_TabPage->ActivePage(PAGE_RECOMMEND);
  }

  // The whole parameter string is taken as the name of a page.
  void DoParseOpenParams(const std::string& paramsStr) override { m_TabPage->ActivePage(paramsStr); }

  void DoCloseComplete() override {
    // Done once the close is complete, so the goods stay drawn for as long as the shop is still
    // closing.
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
  void OnVIPShopChange(bool bValue) { Show(bValue, UIGoodPageNormal::PageVipShop); }
  // Only the tab being switched on fills the page. A handler called with false does nothing, so
  // the tab being left cannot overwrite the new one.
  void Show(bool bValue, const char* page) {
    if (bValue) m_PageNormal->Refresh(page, HasPreview(page));
  }
  // The looks are tried on beside their list.
  static bool HasPreview(std::string_view page) { return page == PAGE_ELEMENT || page == PAGE_FASHION; }

  Ref<UIGoodPageNormal> m_PageNormal;
  Ref<UITabPage> m_TabPage;
  Ref<Node> m_btnTavixGame;
};

// Puts everything back to the start of the show, since an earlier show may have been cut short
// with the burst or the streaks still on.
void UIShopResultView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  m_Item->GetNode().SetScale(0);
  for (const auto& show : {_explode, _upLine, _downLine}) show->SetActive(false);
}

void UIShopResultView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  // With the default durations the item grows until 0.3 s, the burst shows from 0.3 to 0.9 s, and
  // the two streaks from 0.9 to 1.5 s.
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

void UIShopResultView::DoCloseStart() {
  // Closing may come in mid-show, say at 0.5 s; without this the remaining steps could still
  // switch the burst and streaks while the view closes.
  m_show.Kill();
  UIBaseView::DoCloseStart();
}

void UIShopResultView::DoCloseComplete() {
  // Waits for the end of the close, so the goods keep their effect while the view is still in
  // sight.
  m_Item->ClearEffect();
  UIBaseView::DoCloseComplete();
}

// A button elsewhere that opens the shop on one of its pages; from a dialog, which would cover the shop, it leaves the
// dialog (`m_closeOwnView`).
class ShopEntrance : public Component {
  void OnClick() {
    if (m_closeOwnView) {
      // An entrance that sits in no view has nothing to close and just opens the shop.
      if (const auto own = GetNode().GetComponentInParent<UIBaseView>()) own->Close();
    }
    ShopRules::ShowPage(views::UIShopView, m_page);
  }

  // Must be one of the shop's tab names, as it is handed on as the page to show.
  std::string m_page = UIShopView::PAGE_RECOMMEND;
  bool m_closeOwnView = false;
};

COMPONENT(ShopEntrance, m_page, m_closeOwnView, OnClick);
COMPONENT(UIGoodPageNormal, m_PreivewParent, m_PVECoin, m_BtnRefresh, m_labRefresh, m_GoodsRoot, m_empty,
          OnClickRefresh);
COMPONENT(UIShopView, m_PageNormal, m_TabPage, m_btnTavixGame, OnClickBuyTavixGame, OnRecommendChange, OnToolChange,
          OnDiamondChange, OnPVEChange, OnElementChange, OnFashionChange, OnVIPShopChange);
COMPONENT(UIShopResultView, m_Item, _scaleDuration, _burstDuration, _explode, _upLine, _downLine);

}  // namespace client
