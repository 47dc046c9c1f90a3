// The memberships for sale: the VIP view's page, the VIP shop with its two tabs, and the greeting of a new membership.

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/economy/ShopManager.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/screens/vip/VIPTexts.h"
#include "client/screens/vip/VipPages.h"
#include "client/screens/vip/VipViews.h"
#include "client/ui/Views.h"
#include "client/ui/menus/UITabPage.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "common/config/DefineManager.h"
#include "common/core/Strings.h"
#include "common/util/UnixTimestamp.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/AwardDefine.h"
#include "models/player/Hint.h"
#include "views/VIP.h"

namespace client {

// Lists the memberships on sale, sells them, and greets the player once one is bought or a level
// is reached. Both the page and the shop take their goods from ListedVipGoods and turn them into
// pooled rows, each of which keeps the goods it shows. On the page a tap on a row buys at once,
// while in the shop it moves the choice that the buy button later reads. The success view depends
// on the player's standing and the renewal hint already being up to date when it is filled.
std::vector<Shared<GoodsDefine>> ListedVipGoods(const std::string& category) {
  std::vector<Shared<GoodsDefine>> listed;
  if (!PlayerManager::MyStanding()) return listed;
  const bool subscriptions = SwitchHelper::SwitchIsOn(SwitchNames::IsSubscription);
  for (const auto& goods : DefineManager::Instance().GetDefines<GoodsDefine>()) {
    // Subscriptions need both their own visibility and the switch; other goods ignore the switch.
    if (!goods->IsVisible || (goods->IsSubscription && !subscriptions)) continue;
    if (std::ranges::find(goods->Categories, category) != goods->Categories.end()) listed.push_back(goods);
  }
  // Goods with equal Order stay in the sequence the defines came in, so rows don't swap places
  // between refreshes.
  std::ranges::stable_sort(listed, {}, &GoodsDefine::Order);
  return listed;
}

// The define must not be null, since it is dereferenced at once. It is kept because OnClick and
// the shop's buy button need it after the row is drawn.
void UIVIPShopItem::Refresh(const Shared<GoodsDefine>& define) {
  m_Define = define;
  const GoodsDefine& goods = *define;
  m_imgRecommend->SetActive(!goods.RecommendTitle.empty());
  m_labRecommend->SetText(goods.RecommendTitle);
  m_pnlExtraAward->SetActive(!goods.ExtraAwards.empty());
  // Only the first extra award is written on the row, for example "+50 Diamonds"; further ones
  // don't appear here.
  if (!goods.ExtraAwards.empty()) {
    const std::string& name = goods.ExtraAwards[0];
    if (const auto award = DefineManager::Instance().GetDefine<AwardDefine>(name))
      m_labExtraCount->SetText(Format("+{0} {1}", award->Amount, award->DisplayName));
    else
      Logger::LogError("Define is null ! " + name);
  }
  m_labTile->SetText(goods.DisplayName);
  m_labDescript->SetText(goods.Description);
  m_labPrice->SetText(CurrencyIcon::GetPrice(goods.CurrencyType, goods.Price));
  m_CI->SetType(goods.CurrencyType);
}

// In the VIP view's page a tap buys; in the shop's, the tap only chooses, as its toggle shows.
void UIVIPShopItem::OnClick() {
  // Whether the row has a toggle decides its role: without one it buys, with one it leaves buying
  // to UIVIPShopView. A row not yet refreshed has no define and ignores the tap.
  if (!m_Toggle && m_Define) UIGoodPreviewBase::Buy(m_Define, false);
}

void UIVIPShopPage::Refresh(const std::string& category) {
  m_ItemRoot.Rebuild(ListedVipGoods(category), [](UIVIPShopItem& item, const Shared<GoodsDefine>& goods) {
    item.GetNode().SetName(goods->Name);
    item.Refresh(goods);
  });
}

// The personal and the family memberships, one chosen at a time, and the button that buys it.
class UIVIPShopView : public UIBaseView {
 public:
  // These names serve twice, as the tab to activate and as the goods category passed to
  // ListedVipGoods, so a change must suit both.
  static constexpr const char* PAGE_VIP = "togVIP";
  static constexpr const char* PAGE_FAMILY_VIP = "togFamilyVIP";

  // The parameter has to be one of the page names above. The explicit Refresh fills the rows
  // without relying on the tab's change callback.
  void CustomAction(const std::string& param) override {
    UIBaseView::CustomAction(param);
    Logger::LogInfo("UIVIPShopView: " + param);
    m_TabPage->ActivePage(param);
    Refresh(param);
  }

  void SetCurPage(const std::string& pageName) { m_TabPage->ActivePage(pageName); }
  std::string GetCurPage() const { return m_TabPage->GetCurrentPageName(); }

 private:
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // A failed purchase leaves the shop open with its choice intact. The goods bought are not
    // looked at, so success with any goods closes it.
    WhileOpen(ShopManager::Instance().OnBuyGoods, this, [this](int32_t errorCode, const Shared<GoodsDefine>&) {
      if (errorCode == EC::Success) Close();
    });
    m_labHint->SetText(SwitchHelper::SwitchIsOn(SwitchNames::IsSubscription) ? Language::SubscriptionHint()
                                                                             : Language::NotSubscriptionHint());
    // Each opening starts on the player's own; an opener that names the family's turns to it after.
    m_TabPage->ActivePage(PAGE_VIP);
  }

  void DoCloseStart() override {
    UIBaseView::DoCloseStart();
    Clear();
  }

  void DoCloseComplete() override {
    VipBundle::ReleaseUnlessShown(views::UIVIPShopView);
    UIBaseView::DoCloseComplete();
  }

  using UIBaseView::Refresh;
  void Refresh(const std::string& category) {
    Clear();
    m_ItemRoot.Rebuild(ListedVipGoods(category), [](UIVIPShopItem& item, const Shared<GoodsDefine>& goods) {
      item.GetNode().SetName(goods->Name);
      // Rows are pooled and may come back still switched on. Clearing them silently avoids change
      // callbacks and leaves the selection below as the only one.
      item.GetToggle()->SetIsOnWithoutNotify(false);
      item.Refresh(goods);
    });
    m_empty->SetActive(m_ItemRoot.IsEmpty());
    // The first row is preselected so that the buy button has something to buy; the check matters
    // because an empty list has no row 0.
    if (!m_ItemRoot.IsEmpty()) m_ItemRoot[0].GetToggle()->SetIsOn(true);
  }

  void Clear() { m_ItemRoot.CleanPool(); }

  // Returns the first row switched on, or null when the list is empty or nothing is chosen, in
  // which case OnClickBuy does nothing.
  Ref<UIVIPShopItem> GetCheckedItem() const {
    for (const auto& item : m_ItemRoot.DisplayItems())
      if (item->GetToggle()->IsOn()) return item;
    return nullptr;
  }

  void OnClickBuy() {
    if (const auto item = GetCheckedItem()) UIGoodPreviewBase::Buy(item->Define(), false);
  }

  // The handler is told of switching off as well as on; acting only on the latter keeps the tab
  // being left from refilling the list.
  void OnChangePersonalValue(bool on) {
    if (on) Refresh(PAGE_VIP);
  }
  void OnChangeFamilyValue(bool on) {
    if (on) Refresh(PAGE_FAMILY_VIP);
  }

  PooledRows<UIVIPShopItem> m_ItemRoot;
  Ref<Label> m_labHint;
  Ref<UITabPage> m_TabPage;
  Ref<Node> m_empty;
};

namespace {

// What the membership just bought brought, as the server's hint of it names the goods and the awards given with it:
// "7 more days of VIP, +50 Diamonds". Empty when the hint names neither.
std::string WhatItGave(const PlayerStanding& me) {
  const auto hint = me.Hints.Find(static_cast<int32_t>(HintType::PlayerVipRenew));
  if (!hint) return {};
  std::vector<std::string> parts;
  const auto& defines = DefineManager::Instance();
  if (!hint->Param1().empty()) {
    const auto goods = defines.GetDefine<GoodsDefine>(hint->Param1());
    // Whole days only: 604800 seconds gives 7, 129600 gives 1, and anything under 86400 adds no
    // part, so "0 days" is never shown.
    if (goods && goods->ValidityTime >= UnixTimestamp::SecondsPerDay)
      parts.push_back(Language::VIPBuySuccessDays(goods->ValidityTime / UnixTimestamp::SecondsPerDay));
  }
  // Param2 is a comma-separated list of award names; a name without a define is skipped and the
  // rest still appear.
  if (!hint->Param2().empty())
    for (const std::string& name : Split(hint->Param2(), ','))
      if (const auto award = defines.GetDefine<AwardDefine>(name))
        parts.push_back(Format("+{0} {1}", award->Amount, award->DisplayName));
  return Join(parts, ", ");
}

}  // namespace

// Celebrates a membership just bought, or a level just reached; the privileges follow when it closes.
class UIVIPBuySuccessView : public UIBaseView {
 public:
  // The shell greets a membership with "BuySucess".
  void CustomAction(const std::string& param) override {
    UIBaseView::CustomAction(param);
    if (param == "BuySucess") BuySucess();
  }

  // Without a player the level label is left as it was and the line of gains is hidden. That line
  // is also hidden when WhatItGave finds nothing to tell.
  void BuySucess() {
    m_TitleMaterial->SetSprite(m_textureBuySucess);
    m_NameMaterial->SetSprite(m_textureVIP);
    m_labLevelUp->SetActive(false);
    SetIcon();
    const auto me = PlayerManager::MyStanding();
    if (me) m_labLevel->SetNumber(me->VipLevel());
    const std::string gave = me ? WhatItGave(*me) : std::string();
    m_labGave->SetActive(!gave.empty());
    m_labGave->SetText(gave);
  }

  // The caller supplies the old level while the new one is read from the player, so call it after
  // the standing has changed. With oldLevel 3 and the player now at 4, the label reads "Lv3->Lv4"
  // and the icon moves to the second sprite.
  void LevelUp(int32_t oldLevel) {
    m_TitleMaterial->SetSprite(m_textureLevelUp);
    m_NameMaterial->SetSprite(m_textureVIP);
    m_labLevelUp->SetActive(true);
    if (const auto me = PlayerManager::MyStanding()) {
      m_labLevelUp->SetText(Format("Lv{0}->Lv{1}", oldLevel, me->VipLevel()));
      m_labLevel->SetNumber(me->VipLevel());
    }
    m_labGave->SetActive(false);
    SetIcon();
  }

  void SetIcon() {
    const auto me = PlayerManager::MyStanding();
    if (!me || m_VIPIcons.size() < 3) return;
    const int32_t level = me->VipLevel();
    // Levels up to 3 take sprite 0, 4 to 6 take sprite 1, and 7 upwards take sprite 2.
    m_IconMaterial->SetSprite(m_VIPIcons[level <= 3 ? 0 : level <= 6 ? 1 : 2]);
  }

 private:
  void DoCloseComplete() override {
    UIBaseView::DoCloseComplete();
    UIViewManager::ShowView(views::UIVIPrivilegeView);
  }

  Ref<Image> m_TitleMaterial;
  Ref<Image> m_NameMaterial;
  SpriteRef m_textureBuySucess;
  SpriteRef m_textureLevelUp;
  SpriteRef m_textureVIP;
  Ref<Image> m_IconMaterial;
  // Ordered from the lowest tier to the highest. SetIcon leaves the picture unchanged if fewer
  // than three are set.
  std::vector<SpriteRef> m_VIPIcons;
  Ref<Label> m_labLevelUp;
  Ref<Label> m_labLevel;
  Ref<Label> m_labGave;
};

COMPONENT(UIVIPShopItem, m_Toggle, m_imgRecommend, m_labRecommend, m_pnlExtraAward, m_labExtraCount, m_labTile,
          m_labDescript, m_labPrice, m_CI, OnClick);
COMPONENT(UIVIPShopPage, m_ItemRoot);
COMPONENT(UIVIPShopView, m_ItemRoot, m_labHint, m_TabPage, m_empty, OnClickBuy, OnChangePersonalValue,
          OnChangeFamilyValue);
COMPONENT(UIVIPBuySuccessView, m_TitleMaterial, m_NameMaterial, m_textureBuySucess, m_textureLevelUp, m_textureVIP,
          m_IconMaterial, m_VIPIcons, m_labLevelUp, m_labLevel, m_labGave);

}  // namespace client
