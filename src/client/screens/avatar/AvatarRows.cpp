/*
 * Draws the avatar view's rows and big card from a definition and the player's own record of the
 * same name, where a null record means not owned. Each Refresh looks that state up afresh, so a
 * change in what the player holds or wears shows only once the row is refreshed; the time labels
 * alone move on by themselves, on a clock. Where an item has a clock, its Refresh stops it before
 * taking new data. Choices go out as events for the page to act on, while the use and buy buttons
 * send a request or open a shop view themselves.
 */
#include "client/screens/avatar/AvatarRows.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/social/CosmeticManagers.h"
#include "client/screens/avatar/AvatarTexts.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "client/widgets/currency/ShopRules.h"
#include "common/config/DefineManager.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/Goods.h"
#include "models/general/TimeSpanExtensions.h"
#include "views/Shop.h"

namespace client {

COMPONENT(UIAvatarItem2, m_Toggle, m_imgIcon, m_labName, m_Using, OnClickChangeCloth);
COMPONENT(UIAvatarItem, m_imgBig, m_labName, m_CI, m_labPrice, m_labTime, m_btnUse, m_imgUsing, m_btnUnlock, OnClickUse,
          OnClickUnlock);
COMPONENT(UIFasionItem, m_Toggle, m_imgIcon, m_labName, m_labTime, m_btnBuy, m_imgUsing, OnChangeValue, OnClickBuy);
COMPONENT(UICellFaceItem, m_Toggle, m_imgIcon, m_imgCheck, m_labName, m_labTime, OnClickItem);

namespace {

// Null stands both for a look that the player does not have and for a standing that is not there
// yet, so callers treat the two alike.
Shared<Disguise> Owned(const std::string& defineName) {
  const auto me = PlayerManager::MyStanding();
  return me ? me->Disguises.Find(defineName) : nullptr;
}

// The sprite name comes apart from the definition because one look has several pictures (icon,
// half-length, full), which all lie in its one atlas.
SpriteRef Picture(const DisguiseDefine& define, const std::string& sprite) {
  return SpriteAtlasHelper::GetSprite(define.SpriteAtlas, sprite);
}

// The fashion that an owned role wears, when its record names one that exists.
Shared<DisguiseDefine> WornFashion(const Shared<Disguise>& role) { return role ? role->FashionDefine() : nullptr; }

// A role is in use while the player wears one of its fashions.
bool InUse(const DisguiseDefine& role) {
  // With no standing, or no fashion worn, no role counts as in use.
  const auto me = PlayerManager::MyStanding();
  const auto worn = me ? me->FashionDefine() : nullptr;
  return worn && worn->Role == role.Name;
}

// Whether it is there and lasts for good, or as long as a VIP does.
std::string HeldForGood(const DisguiseDefine& define) {
  return define.VipLevel < 1 ? Language::Forever() : Language::GetText("VIP");
}

void ShowLooksInShop() { ShopRules::ShowPage(views::UIShopView, "togFashion"); }

// Puts a role or a cell face in use; a new role is told, the refusal is toasted once, and the pages redraw from the
// answer.
void Use(const std::string& defineName) {
  DisguiseManager& looks = DisguiseManager::Instance();
  Request(WhicheverScreen(), looks.OnUse, looks.Use(defineName), [](const Shared<DisguiseDefine>& define) {
    // Only a role is announced; a cell face goes into use without a hint.
    if (define && define->Type == DisguiseType::Role) HintUtility::ShowHint(Language::RoleChangeSuccess());
  });
}

}  // namespace

std::string Validity::Remaining(const Disguise& owned) {
  return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(static_cast<double>(owned.RemainingTime())), true);
}

void UIAvatarItem2::OnCreated() {
  // A click is passed on even when the toggle is already on, which OnClickChangeCloth would not
  // report, so tapping the chosen role again still reaches the page.
  m_Toggle->OnClick.Add(this, [this] { OnTap(*this); });
}

void UIAvatarItem2::Refresh(const Shared<DisguiseDefine>& define) {
  // A null definition leaves the row as it was, with its former role still in it.
  if (!define) return Logger::LogError("AvatarItem Define is null!");
  m_Define = define;
  m_Disguise = Owned(define->Name);
  // An empty goods name is a role that is not sold and is no error; only a name that leads to no
  // goods is logged.
  if (!define->Goods.empty() && !define->GoodsDefine()) Logger::LogError("{0} Define is null", define->Goods);
  const auto fashion = WornFashion(m_Disguise);
  // A worn fashion brings its own atlas as well as its own picture, so both must come from the
  // same definition.
  m_imgIcon->SetSprite(fashion ? Picture(*fashion, fashion->HalfImage) : Picture(*define, define->HalfImage));
  m_labName->SetText(define->DisplayName);
  m_Using->SetActive(m_Disguise && InUse(*define));
  GetNode().Set("owned", m_Disguise != nullptr);
}

void UIAvatarItem2::ChangeCloth(const DisguiseDefine& fashion) { m_imgIcon->SetSprite(Picture(fashion, fashion.Icon)); }

void UIAvatarItem2::OnClickChangeCloth(bool on) {
  if (on) OnChangeCloth(*this);
}

void UIAvatarItem::Refresh(const Shared<DisguiseDefine>& define) {
  if (!define) return Logger::LogError("AvatarItem Define is null!");
  // A clock left over from the role shown before would go on writing its time over the new label.
  m_clock.Stop();
  m_Define = define;
  m_Disguise = Owned(define->Name);
  m_labName->SetText(define->DisplayName);
  // The areas are the labels' parents, so whatever stands beside a label is hidden with it. Both
  // labels need a parent node in the prefab.
  Node& priceArea = *m_labPrice->GetNode().Parent();
  Node& timeArea = *m_labTime->GetNode().Parent();
  // Without its goods the role cannot be bought here: the card then says only how it is held.
  const auto goods = define->GoodsDefine();
  if (goods) {
    m_CI->SetType(goods->CurrencyType);
    m_labPrice->SetText(CurrencyIcon::GetPrice(goods->CurrencyType, goods->Price));
  } else {
    Logger::LogError("{0} Define is null", define->Goods);
  }
  priceArea.SetActive(goods != nullptr);
  GetNode().Set("owned", m_Disguise != nullptr);
  m_btnUse->SetText(Language::ChangeRole());
  m_btnUnlock->SetText(Language::BuyRole());
  if (m_Disguise) {
    const auto fashion = WornFashion(m_Disguise);
    m_imgBig->SetSprite(fashion ? Picture(*fashion, fashion->Image) : Picture(*define, define->Image));
    const bool worn = InUse(*define);
    // For an owned role, either the use button or the in-use mark shows, not both.
    m_btnUse->GetNode().SetActive(!worn);
    m_imgUsing->SetActive(worn);
    timeArea.SetActive(true);
    if (m_Disguise->IsTimeliness()) {
      // A role that lasts for a time can be renewed while it is still held, so its price and
      // unlock button stay as long as it has goods.
      m_btnUnlock->GetNode().SetActive(goods != nullptr);
      m_clock.NowAndEvery(1000, this, &UIAvatarItem::ShowTime);
    } else {
      // Held for good, it has nothing left to buy: this overrides the price area switched on above
      // for its goods.
      priceArea.SetActive(false);
      m_btnUnlock->GetNode().SetActive(false);
      m_labTime->SetText(define->VipLevel < 1 ? Language::OwnRole() : Language::GetText("VIP"));
    }
    return;
  }
  m_imgBig->SetSprite(Picture(*define, define->Image));
  m_btnUse->GetNode().SetActive(false);
  m_imgUsing->SetActive(false);
  // Not owned: a role with VipLevel 0 shows its price and buy button, while one with VipLevel 3
  // hides the price, uses the time label to name level 3, and offers the button only if it has
  // goods and the VIP buy switch is on.
  if (define->VipLevel < 1) {
    timeArea.SetActive(false);
    m_btnUnlock->GetNode().SetActive(goods != nullptr);
  } else {
    priceArea.SetActive(false);
    timeArea.SetActive(true);
    m_labTime->SetText(Language::VIPUnlock(define->VipLevel));
    m_btnUnlock->GetNode().SetActive(goods && SwitchHelper::SwitchIsOn(SwitchNames::VIPBuyBtn));
  }
}

// Only the picture changes. m_Define stays the role, so the use and unlock buttons still act on
// the role and not on the fashion tried on.
void UIAvatarItem::ChangeCloth(const DisguiseDefine& fashion) { m_imgBig->SetSprite(Picture(fashion, fashion.Image)); }

void UIAvatarItem::ShowTime() {
  if (!m_Disguise) return;
  m_labTime->SetText(m_Disguise->IsExpired() ? Language::GetText("TimeOut") : Validity::Remaining(*m_Disguise));
  // The expired text is written before the clock stops and stays until the next Refresh.
  if (m_Disguise->IsExpired()) m_clock.Stop();
}

// A role whose time is up is bought again in the shop, among the other looks.
void UIAvatarItem::OnClickUse() {
  if (!m_Define) return;
  if (m_Disguise && m_Disguise->IsExpired()) return ShowLooksInShop();
  Use(m_Define->Name);
}

// Buys a role, or renews one that lasts for a time, through its goods.
void UIAvatarItem::OnClickUnlock() {
  // A role held for good is turned away here too; the goods themselves are not checked, as Refresh
  // hides the button when there are none.
  if (!m_Define || (m_Disguise && !m_Disguise->IsTimeliness())) return;
  UIGoodsInfoView::ShowView(m_Define->Goods, true);
}

void UIFasionItem::Refresh(const Shared<DisguiseDefine>& fasion, const Shared<DisguiseDefine>& role) {
  // Setting the toggle below calls OnChangeValue, which would take it for the player's choice and
  // raise OnClickFasion; the flag holds that back. It must be cleared on every way out, or the
  // item would ignore real taps.
  bRefeshing = true;
  m_clock.Stop();
  m_Toggle->SetIsOn(false);
  m_FasionDefine = fasion;
  m_RoleDefine = role;
  m_labName->SetText(fasion->DisplayName);
  m_Fasion = Owned(fasion->Name);
  m_Role = Owned(role->Name);
  m_imgIcon->SetSprite(Picture(*fasion, fasion->Icon));
  m_imgUsing->SetActive(false);
  m_labTime->GetNode().SetActive(true);
  m_btnBuy->SetText(Language::Buy());
  if (!m_Fasion) {
    m_btnBuy->GetNode().SetActive(!fasion->Goods.empty());
    m_labTime->SetText(fasion->VipLevel < 1 ? Language::MissionStateLocked() : Language::VIPUnlock(fasion->VipLevel));
  } else {
    m_btnBuy->GetNode().SetActive(false);
    if (m_Role) {
      // The mark tells what this role wears by its own record, whether or not the role is the one
      // in use.
      m_imgUsing->SetActive(m_Role->Fashion() == fasion->Name);
      m_Toggle->SetIsOn(true);
    }
    // Held for good, but worn only on its role, it lasts as long as a role that lasts for a time.
    const bool forGood = !m_Fasion->IsTimeliness() && !(m_Role && m_Role->IsTimeliness());
    if (forGood) {
      m_labTime->SetText(HeldForGood(*fasion));
    } else if (m_Fasion->IsTimeliness() && m_Fasion->IsExpired()) {
      m_labTime->GetNode().SetActive(false);
      // Only the fashion's own expiry turns the label into a buy-again button. When it is the role
      // that ran out, the clock branch shows the time-out text instead.
      m_btnBuy->GetNode().SetActive(!fasion->Goods.empty());
      m_btnBuy->SetText(Language::BuyAgain());
    } else {
      m_clock.NowAndEvery(1000, this, &UIFasionItem::ShowTime);
    }
  }
  GetNode().Set("owned", m_Fasion != nullptr);
  bRefeshing = false;
}

void UIFasionItem::ShowTime() {
  if (!m_Fasion) return;
  // A fashion's own limit comes first, even when the role would end sooner; the role's time counts
  // only for a fashion without a limit.
  const Disguise& lasting = m_Fasion->IsTimeliness() || !m_Role ? *m_Fasion : *m_Role;
  m_labTime->SetText(lasting.IsExpired() ? Language::GetText("TimeOut") : Validity::Remaining(lasting));
  if (lasting.IsExpired()) m_clock.Stop();
}

void UIFasionItem::OnChangeValue(bool on) {
  if (on && !bRefeshing) OnClickFasion(*this);
}

void UIFasionItem::OnClickBuy() {
  if (m_FasionDefine) UIGoodsInfoView::ShowView(m_FasionDefine->Goods, true);
}

void UICellFaceItem::Refresh(const Shared<Disguise>& owned) {
  m_clock.Stop();
  m_D = owned;
  // The record and its definition are used unchecked, so the page must pass a face that has both.
  const auto define = owned->Define();
  m_imgIcon->SetSprite(Picture(*define, define->Icon));
  m_labName->SetText(define->DisplayName);
  if (owned->IsTimeliness())
    m_clock.NowAndEvery(1000, this, &UICellFaceItem::ShowTime);
  else
    m_labTime->SetText(HeldForGood(*define));
  m_imgCheck->SetActive(IsUsing());
}

// Compares names with the standing at each call, so the answer can be newer than the check mark,
// which Refresh last set.
bool UICellFaceItem::IsUsing() const {
  const auto me = PlayerManager::MyStanding();
  return me && m_D && me->LineCellFace() == m_D->DefineName();
}

void UICellFaceItem::ShowTime() {
  // No null check is needed: the clock is started only by Refresh, after m_D is set.
  m_labTime->SetText(m_D->IsExpired() ? Language::GetText("TimeOut") : Validity::Remaining(*m_D));
  if (m_D->IsExpired()) m_clock.Stop();
}

void UICellFaceItem::OnClickItem(bool on) {
  if (on) OnClick(*this);
}

// An expired face is bought again in the shop, on its own page.
void UICellFaceItem::OnClickUse() {
  if (!m_D) return;
  if (m_D->IsExpired()) {
    ShopRules::ShowPage(views::UIShopView, "togLineCellFace");
    return;
  }
  Use(m_D->DefineName());
}

}  // namespace client
