/*
 * Runs the pages where the player picks roles, fashions and cell faces. The role list keeps one
 * chosen role and hands it to the fashion page, which is filled even while hidden, so a tap merely
 * has to show it. Init clears first and then follows the managers and the player's looks, and
 * Clear ends that. The pages draw on Refresh, not in Init. Since a change rebuilds the rows, a
 * choice is remembered by name, never by row.
 */
#include "client/screens/avatar/AvatarPages.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/managers/social/CosmeticManagers.h"
#include "client/screens/avatar/AvatarTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/currency/ShopRules.h"
#include "common/config/DefineManager.h"
#include "models/account/PlayerCard.h"

namespace client {

COMPONENT(UIFashionPage, m_ItemRoot, m_AvatarItem, m_empty, OnClickBack);
COMPONENT(UIAvatarPage, m_ItemRoot, m_RoleList, m_FashionPage);
COMPONENT(UICellFacePage, m_ItemRoot, m_imgPreview, m_btnUse, m_labPreviewTitle, m_preview, m_empty, OnClickUse);

namespace {

// The visible looks of one kind, by their order; `keep` picks among them.
std::vector<Shared<DisguiseDefine>> Looks(DisguiseType type, FunctionRef<bool(const DisguiseDefine&)> keep) {
  // Taken from the definition tables, so looks that the player does not own are listed too. Equal
  // orders keep the sequence of the tables.
  std::vector<Shared<DisguiseDefine>> looks;
  for (const auto& define : DefineManager::Instance().GetDefines<DisguiseDefine>())
    if (define->Type == type && define->IsVisible && keep(*define)) looks.push_back(define);
  std::ranges::stable_sort(looks, {}, &DisguiseDefine::Order);
  return looks;
}

// Redraws the page whenever the player's looks change.
template <class Page>
void FollowLooks(Subscriptions& following, Page* page, void (Page::*redraw)()) {
  // Without a card nothing is followed. The subscriptions live in the caller's set and end when it
  // is cleared.
  const auto me = PlayerManager::MyCard();
  if (!me) return;
  following.Add(me->Disguises.OnAdd, page, redraw);
  following.Add(me->Disguises.OnRemove, page, redraw);
  following.Add(me->Disguises.OnItemChanged, page, redraw);
}

}  // namespace

void UIFashionPage::Init() {
  // Clearing first keeps a repeated Init from following the same events twice.
  Clear();
  DisguiseManager& looks = DisguiseManager::Instance();
  m_following.Add(looks.OnUse, this, &UIFashionPage::Redraw);
  m_following.Add(looks.OnModifyRoleFashion, this, &UIFashionPage::OnModifyRoleFashion);
  m_following.Add(ShopManager::Instance().OnBuyGoods, this, &UIFashionPage::OnBuyGoods);
  FollowLooks(m_following, this, &UIFashionPage::Redraw);
}

void UIFashionPage::Clear() {
  m_following.Clear();
  m_ItemRoot.CleanPool();
  m_RoleDefine = nullptr;
  m_Role = nullptr;
}

void UIFashionPage::Refresh(const Shared<DisguiseDefine>& role) {
  if (!role) return;
  m_AvatarItem->Refresh(role);
  const auto me = PlayerManager::MyCard();
  // Null means that the player does not own the role; clicks on its fashions are then tries and
  // send nothing.
  m_Role = me ? me->Disguises.Find(role->Name) : nullptr;
  m_RoleDefine = role;
  const auto fashions =
      Looks(DisguiseType::Fashion, [&](const DisguiseDefine& look) { return look.Role == role->Name; });
  m_ItemRoot.Rebuild(fashions, [this, &role](UIFasionItem& item, const Shared<DisguiseDefine>& fashion) {
    item.GetNode().SetName(fashion->Name);
    item.GetNode().SetScale(1);
    item.OnClickFasion.Add(this, &UIFashionPage::OnClickFasion);
    item.Refresh(fashion, role);
  });
  // Marks what is worn, silently, so that marking does not count as a click.
  for (const auto& item : m_ItemRoot.DisplayItems()) item->GetToggle().SetIsOnWithoutNotify(item->IsUsing());
  m_empty->SetActive(m_ItemRoot.IsEmpty());
  // A role not owned tries its first fashion on at once.
  if (m_Role || m_ItemRoot.IsEmpty()) return;
  m_ItemRoot[0].GetToggle().SetIsOnWithoutNotify(true);
  // The toggle was set without notice, so the click is made by hand. With m_Role null it takes the
  // branch that changes the card and sends no request.
  OnClickFasion(m_ItemRoot[0]);
}

// Only what the player may wear on a role that they own is put on; anything else is tried on the card.
void UIFashionPage::OnClickFasion(UIFasionItem& item) {
  const auto& fasion = item.Fasion();
  // Four cases stay on the card: the role is not owned, the fashion is not owned, it is worn
  // already, or its time is over. An owned fashion whose time still runs goes on to the request.
  if (!m_Role || !fasion || item.IsUsing() || (fasion->IsTimeliness() && fasion->IsExpired()))
    return m_AvatarItem->ChangeCloth(*item.FasionDefine());
  DisguiseManager& looks = DisguiseManager::Instance();
  // The request gives the hint on success; the redraw comes separately, through the page's own
  // subscription to the same event.
  Request(WhicheverScreen(), looks.OnModifyRoleFashion,
          looks.ModifyRoleFashion(m_RoleDefine->Name, item.FasionDefine()->Name),
          [] { HintUtility::ShowHint(Language::FashionChangeSuccess()); });
}

void UIFashionPage::OnModifyRoleFashion(int32_t code, const Shared<DisguiseDefine>&, const Shared<DisguiseDefine>&) {
  if (code == EC::Success) Redraw();
}

void UIFashionPage::OnBuyGoods(int32_t code, const Shared<GoodsDefine>& goods) {
  // Buying other goods cannot change this page, so it does not rebuild for them.
  if (code == EC::Success && goods && (ShopRules::IsRole(*goods) || ShopRules::IsFashion(*goods))) Redraw();
}

void UIAvatarPage::Init() {
  Clear();
  DisguiseManager& looks = DisguiseManager::Instance();
  m_following.Add(looks.OnUse, this, &UIAvatarPage::OnUse);
  m_following.Add(looks.OnModifyRoleFashion, this,
                  [this](int32_t code, const Shared<DisguiseDefine>&, const Shared<DisguiseDefine>&) {
                    if (code == EC::Success) Refresh();
                  });
  m_following.Add(ShopManager::Instance().OnBuyGoods, this, [this](int32_t code, const Shared<GoodsDefine>&) {
    if (code == EC::Success) Refresh();
  });
  FollowLooks(m_following, this, &UIAvatarPage::Refresh);
  m_FashionPage->OnClose.Add(this, &UIAvatarPage::OnCloseChangeCloth);
  m_FashionPage->Init();
  ShowFashions(false);
}

void UIAvatarPage::Clear() {
  m_FashionPage->Clear();
  m_following.Clear();
  m_ItemRoot.CleanPool();
  // With the choice forgotten, the next Refresh starts from the role in use.
  m_chosenRole.clear();
}

// The role chosen stays chosen through every redraw, whichever is in use; at first it is the one in use.
void UIAvatarPage::Refresh() {
  // With roles A, B and C, where B is in use: if C was chosen, index 2 wins; with no choice, or
  // one no longer listed, index 1; with none in use either, index 0.
  std::optional<int> chosen, inUse;
  int index = 0;
  m_ItemRoot.Rebuild(Looks(DisguiseType::Role, [](const DisguiseDefine&) { return true; }),
                     [&](UIAvatarItem2& item, const Shared<DisguiseDefine>& role) {
                       item.GetNode().SetName(role->Name);
                       item.GetNode().SetScale(1);
                       item.Refresh(role);
                       item.OnChangeCloth.Add(this, &UIAvatarPage::OnClickChangeCloth);
                       item.OnTap.Add(this, &UIAvatarPage::OnTapRole);
                       // Rows come from the pool, so each is put off here and exactly one is put
                       // on after the loop.
                       item.GetToggle().SetIsOnWithoutNotify(false);
                       if (role->Name == m_chosenRole) chosen = index;
                       if (!inUse && item.IsUsing()) inUse = index;
                       ++index;
                     });
  if (m_ItemRoot.IsEmpty()) return;
  // Chosen by the page, so its fashions are made ready but not shown.
  UIAvatarItem2& item = m_ItemRoot[chosen.value_or(inUse.value_or(0))];
  item.GetToggle().SetIsOnWithoutNotify(true);
  // Called directly, as the silent toggle tells nobody; this fills the fashion page for the chosen
  // role without showing it.
  OnClickChangeCloth(item);
}

void UIAvatarPage::OnClickChangeCloth(UIAvatarItem2& item) {
  m_chosenRole = item.Define()->Name;
  m_FashionPage->Refresh(item.Define());
}

// The fashions are filled before the page appears, so those of the previous role are not seen.
void UIAvatarPage::OnTapRole(UIAvatarItem2& item) {
  OnClickChangeCloth(item);
  ShowFashions(true);
}

void UIAvatarPage::OnCloseChangeCloth() { ShowFashions(false); }

// The two exclude each other: one flag hides the role list and shows the fashion page, or the
// reverse.
void UIAvatarPage::ShowFashions(bool shown) {
  m_RoleList->SetActive(!shown);
  m_FashionPage->GetNode().SetActive(shown);
}

// A role put in use, by this screen or another, changes what the list marks as in use.
void UIAvatarPage::OnUse(int32_t code, const Shared<DisguiseDefine>& define) {
  // Other kinds of looks go through OnUse as well, and they leave the role list as it is.
  if (code == EC::Success && define && define->Type == DisguiseType::Role) Refresh();
}

void UICellFacePage::Init() {
  Clear();
  m_following.Add(DisguiseManager::Instance().OnUse, this, &UICellFacePage::Refresh);
  FollowLooks(m_following, this, &UICellFacePage::Refresh);
}

void UICellFacePage::Clear() {
  m_following.Clear();
  m_ItemRoot.CleanPool();
  m_SelectedItem.clear();
}

void UICellFacePage::Refresh() {
  // While the flag is up OnClickItem does nothing, so a row that is still being filled cannot
  // become the selection. It has to be down again before the call at the end, which would
  // otherwise be ignored.
  m_bRefreshing = true;
  const auto me = PlayerManager::MyCard();
  std::vector<Shared<Disguise>> faces;
  if (me) {
    // Only owned faces are listed, in the order of the player's looks. Those without a definition
    // are left out, which the preview relies on.
    for (const auto& owned : me->Disguises.Values()) {
      const auto define = owned->Define();
      if (define && define->Type == DisguiseType::LineCellFace) faces.push_back(owned);
    }
  }
  m_ItemRoot.Rebuild(faces, [this](UICellFaceItem& item, const Shared<Disguise>& owned) {
    item.GetNode().SetName(owned->DefineName());
    item.GetNode().SetScale(1);
    item.Refresh(owned);
    item.OnClick.Add(this, &UICellFacePage::OnClickItem);
    item.GetToggle().SetIsOnWithoutNotify(false);
  });
  m_bRefreshing = false;
  m_empty->SetActive(m_ItemRoot.IsEmpty());
  m_preview->SetActive(!m_ItemRoot.IsEmpty());
  if (m_ItemRoot.IsEmpty()) return;
  // The earlier selection survives the rebuild if its face is still owned; otherwise the first row
  // takes its place.
  const auto found = getCellFaceItem(m_SelectedItem);
  UICellFaceItem& chosen = found ? *found : m_ItemRoot[0];
  chosen.GetToggle().SetIsOnWithoutNotify(true);
  OnClickItem(chosen);
}

// Null when no row shows a face of that name; both callers handle that.
Ref<UICellFaceItem> UICellFacePage::getCellFaceItem(const std::string& defineName) const {
  for (const auto& item : m_ItemRoot.DisplayItems())
    if (item->Owned() && item->Owned()->DefineName() == defineName) return item;
  return nullptr;
}

void UICellFacePage::OnClickItem(UICellFaceItem& item) {
  if (m_bRefreshing) return;
  m_SelectedItem = item.Owned()->DefineName();
  RefreshPreview(item);
}

void UICellFacePage::RefreshPreview(const UICellFaceItem& item) {
  const auto define = item.Owned()->Define();
  m_imgPreview->SetSprite(SpriteAtlasHelper::GetSprite(define->SpriteAtlas, define->Image));
  m_labPreviewTitle->SetText(define->DisplayName);
  // A face already in use can be looked at but not used again.
  m_btnUse->SetInteractable(!item.IsUsing());
  m_btnUse->SetText(Language::Use());
  m_preview->Set("cells", define->CellSpriteAtlas);
}

void UICellFacePage::OnClickUse() {
  // The row is looked up at the click, because the one that was selected may have been rebuilt
  // since.
  if (const auto item = getCellFaceItem(m_SelectedItem)) item->OnClickUse();
}

}  // namespace client
