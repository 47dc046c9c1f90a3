// The family view: the list of families while the player has none, their own family's page while they have one.

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/managers/economy/VipManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/family/FamilyPages.h"
#include "client/screens/family/FamilyTexts.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/dialogs/UITextDialogView.h"
#include "client/ui/text/DaysAgoHelper.h"
#include "client/widgets/currency/ShopRules.h"
#include "client/widgets/player/Avatar.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/player/PlayerBadges.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/VipLevelManager.h"
#include "models/social/family/FamilyLevelManager.h"
#include "views/Family.h"
#include "views/Share.h"

namespace client {

// Switches between two pages and passes on the events that concern them; the pages do their own
// drawing. FamilyManager holds the family, and the view keeps no copy, so each event leads to a
// fresh look at it.
class UIFamilyView : public UIBaseView {
  // Empties the search field and the marks of asked families, so an opening doesn't start with
  // those of the last one.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_FamilyListPage->Clear();
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    FamilyManager& families = FamilyManager::Instance();
    // However the family came or went: made, an invitation accepted, a request of the player's accepted, left.
    WhileOpen(families.OnMyFamilyChanged, this, [this] { ShowPage(); });
    // The order is needed: the list page has to be shown before it asks, since its request is tied
    // to the page being enabled. The family must also be gone by now, or OnClickRefresh returns
    // without asking.
    const auto left = [this] {
      ShowPage();
      m_FamilyListPage->OnClickRefresh();
    };
    // A refused request to leave keeps the family, so the page stays as it is.
    WhileOpen(families.OnLeaveFamily, this, [left](int32_t code) {
      if (code == EC::Success) left();
    });
    WhileOpen(families.OnNotifyKickedoutFamily, this, left);
    // Redraws after a change that the server accepted. The two events that carry a second argument
    // are wrapped below to drop it.
    const auto refresh = [this](int32_t code) {
      if (code == EC::Success) m_FamilyPage->Refresh();
    };
    WhileOpen(families.OnModifyFamilyName, this, refresh);
    WhileOpen(families.OnModifyIdentity, this, [refresh](int32_t code, int32_t) { refresh(code); });
    WhileOpen(families.OnAcceptJoinRequest, this, [refresh](int32_t code, int32_t) { refresh(code); });
    // The award buttons depend on the player's standing, so taking an award redraws them through
    // this event.
    WhileOpen(PlayerManager::MyStanding()->PropertyChanged, this, [this] { m_FamilyPage->Refresh(); });
    // The first tab is chosen before ShowPage, so the family page comes up with it.
    m_FamilyPage->Init();
    ShowPage();
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    // Does nothing while the player has a family, so it needs no test here.
    m_FamilyListPage->OnClickRefresh();
  }

  // The page follows the family that the player holds now.
  void ShowPage() {
    // One value drives both calls, so one page is shown and the other hidden, whatever was shown
    // before.
    const bool hasFamily = static_cast<bool>(FamilyManager::MyFamily());
    m_FamilyPage->SetActive(hasFamily);
    m_FamilyListPage->SetActive(!hasFamily);
  }

  Ref<UIFamilyListPage> m_FamilyListPage;
  Ref<UIFamilyPage> m_FamilyPage;
};

COMPONENT(UIFamilyView, m_FamilyListPage, m_FamilyPage);
// The chosen row m_CurFI isn't listed, since it is set while the page runs. Nor is OnClickMemeber,
// which is attached to each row's OnClick instead.
COMPONENT(UIFamilyPage, m_btnManager, m_btnLeaveFamily, m_btnDissolveFamily, m_imgBadge, m_labFamilyName,
          m_labOwnerName, m_labLevel, m_labActive, m_labCount, m_labDate, m_labNickNames, m_Avatars, m_togRoot,
          m_MemberRoot, m_labSelectNickName, m_SelectedAvatar, m_labVIPTime, m_btnDayAward, m_btnWeekAward,
          OnClickManager, OnClickHelp, OnClickBuyVip, OnClickDayAward, OnClickWeekAward, OnClickLeaveFamily,
          OnClickDissolveFamily, OnClickShare, OnClickPlaySpace);
COMPONENT(UIFamilyItem, m_labNickName, m_labTitle, m_togSex, m_HeadIcon, m_labActive, OnClickItem);

namespace {

// The day is that of the local zone: 0 gives 1970-01-01 in UTC but 1969-12-31 in a zone west of
// it.
std::string DateOf(int64_t unixSeconds) {
  const DateTime day = DateTime::UnixEpoch().AddSeconds(static_cast<double>(unixSeconds)).ToLocalTime();
  return day.ToString("yyyy-MM-dd");  // as the message board writes its days
}

void ShowVipAwards(const std::vector<std::string>& awards) { UIAwardView::ShowAwardView(awards, Language::GetAward()); }

}  // namespace

// The level becomes part of the sprite's name: level 3 asks the family atlas for "Level3".
SpriteRef FamilyBadge(int32_t level) {
  return SpriteAtlasHelper::GetSprite("SpriteAtlas/Family", Format("Level{0}", level));
}

// All tabs go off first, so that turning on the first is a change even if it was on already. With
// no tabs nothing happens.
void UIFamilyPage::Init() {
  for (const auto& tab : m_togRoot->GetComponentsInChildren<Toggle>(true)) tab->SetIsOn(false);
  if (const auto first = m_togRoot->GetComponentInChildren<Toggle>(true)) first->SetIsOn(true);
}

// Purchases are followed because the family's VIP may be among them. The direct call to
// FollowMembers catches up with changes made while the page was disabled.
void UIFamilyPage::OnEnabled() {
  WhileEnabled(ShopManager::Instance().OnBuyGoods, this, [this] { Refresh(); });
  WhileEnabled(FamilyManager::Instance().OnMyFamilyChanged, this, &UIFamilyPage::FollowMembers);
  FollowMembers();
}

// Drops what OnEnabled built up: the subscriptions to the family, and the chosen row, which the
// next Refresh picks anew.
void UIFamilyPage::OnDisabled() {
  m_members.Clear();
  m_CurFI = nullptr;
}

// Follows the family that is held now, and its members, and no other.
void UIFamilyPage::FollowMembers() {
  // Comes before the test, so a family that was left is no longer followed even when no other
  // takes its place. Refresh then returns early.
  m_members.Clear();
  if (const auto& family = FamilyManager::MyFamily()) {
    m_members.Add(family->PropertyChanged, this, &UIFamilyPage::Refresh);
    m_members.Add(family->FamilyMembers.OnAdd, this, &UIFamilyPage::Refresh);
    m_members.Add(family->FamilyMembers.OnRemove, this, &UIFamilyPage::Refresh);
    m_members.Add(family->FamilyMembers.OnItemChanged, this, &UIFamilyPage::Refresh);
  }
  Refresh();
}

// Gives null without a family. Callers must also expect null for a user who isn't among the
// members.
Shared<FamilyMember> UIFamilyPage::GetMember(int32_t userId) const {
  const auto& family = FamilyManager::MyFamily();
  return family ? family->FamilyMembers.Find(userId) : nullptr;
}

// Draws the whole page from the family held now; purchases, member changes and renames all end
// here. Without a family it leaves the page untouched.
void UIFamilyPage::Refresh() {
  const auto& family = FamilyManager::MyFamily();
  if (!family) return;
  // The owner can manage and dissolve the family, other members can leave it; the two ways out are
  // never shown together.
  const bool isOwner = family->OwnerId() == PlayerManager::MyUserId();
  m_btnManager->SetActive(isOwner);
  m_btnDissolveFamily->SetActive(isOwner);
  m_btnLeaveFamily->SetActive(!isOwner);

  m_labFamilyName->SetText(family->Name());
  // The owner's name comes from the member list, so it stays blank while the list has no such
  // member.
  if (const auto owner = GetMember(family->OwnerId()))
    m_labOwnerName->Refresh(owner->NickName(), owner->IsValidVip(), owner->VipLevel());
  else
    m_labOwnerName->Refresh("", false, 0);
  // Level and badge follow from the vitality. With a vitality of 120 and an UpVitality of 300, the
  // label reads "120/300".
  const auto level = FamilyLevelManager::Instance().GetItem(family->Vitality());
  m_labLevel->SetNumber(level->Level);
  m_imgBadge->SetSprite(FamilyBadge(level->Level));
  m_labActive->SetText(Format("{0}/{1}", family->Vitality(), level->UpVitality));
  m_labCount->SetText(Format("{0}/{1}", family->MemberCount(), FamilySearchResult::MaxMemberCount));
  m_labDate->SetText(DateOf(family->CreateTimestamp()));

  const std::vector<Shared<FamilyMember>> members = family->FamilyMembers.Values();
  RefreshPortraits(members);
  // The rows are about to be rebuilt and may come to show other members, so the old choice is let
  // go first.
  m_CurFI = nullptr;
  m_MemberRoot.Rebuild(members, [this](UIFamilyItem& row, const Shared<FamilyMember>& member) {
    row.Refresh(member);
    row.OnClick.Add(this, &UIFamilyPage::OnClickMemeber);
  });
  // Picks the first member as a click would, which fills the name and the large portrait. In an
  // empty list m_CurFI stays null.
  if (!m_MemberRoot.IsEmpty()) OnClickMemeber(m_MemberRoot[0]);
  RefreshVip(*family);
}

// One slot for each member, as far as the slots go; a spare slot shows nobody.
void UIFamilyPage::RefreshPortraits(const std::vector<Shared<FamilyMember>>& members) {
  // With 3 members and 5 slots, slots 0 to 2 are filled and the other two are hidden with blank
  // names. With 7 members the last two get no portrait. The names have their own bound, as that
  // list may be shorter.
  for (size_t slot = 0; slot < m_Avatars.size(); ++slot) {
    const bool filled = slot < members.size();
    m_Avatars[slot]->SetActive(filled);
    if (filled) m_Avatars[slot]->Refresh(members[slot]->Fashion());
    if (slot < m_labNickNames.size())
      m_labNickNames[slot]->SetText(filled ? std::string(members[slot]->NickName()) : "");
  }
}

// Two sources meet here: whether VIP runs and until when belongs to the family, while the awards
// still to be taken belong to the player.
void UIFamilyPage::RefreshVip(const Family& family) {
  const PlayerStanding& me = *PlayerManager::MyStanding();
  if (family.IsValidVip()) {
    m_labVIPTime->SetText(Language::VIPTimeOutDate(DateOf(family.VipExpiredTimestamp())));
    m_btnDayAward->SetInteractable(me.HasVipDailyAward());
    m_btnDayAward->SetText(me.HasVipDailyAward() ? Language::TakeAward() : Language::AwardBeTaked());
    m_btnWeekAward->SetInteractable(me.HasVipWeeklyAward());
    m_btnWeekAward->SetText(me.HasVipWeeklyAward() ? Language::TakeAward() : Language::AwardBeTaked());
  } else {
    // An expiry below 1 means that VIP was never bought; a later one that no longer counts as
    // valid has run out.
    m_labVIPTime->SetText(family.VipExpiredTimestamp() < 1 ? Language::NotBuyVIP() : Language::VIPTimeOut());
    m_btnDayAward->SetText(Language::NotOpenAwardVIP());
    m_btnWeekAward->SetText(Language::NotOpenAwardVIP());
  }
}

void UIFamilyPage::OnClickMemeber(UIFamilyItem& row) {
  // Compares addresses, so exactly the clicked row is highlighted and the one before loses its
  // mark.
  for (const auto& other : m_MemberRoot.DisplayItems()) other->SetSelected(other == &row);
  m_CurFI = &row;
  m_labSelectNickName->SetText(row.Member()->NickName());
  m_SelectedAvatar->Refresh(row.Member()->Fashion());
}

// The chosen member's space, or the own one when nobody is chosen.
void UIFamilyPage::OnClickPlaySpace() {
  // Tests the row before its member, because no row is chosen in an empty list.
  const bool chosen = m_CurFI && m_CurFI->Member();
  PlayerCards::ShowSpace(chosen ? m_CurFI->Member()->UserId() : PlayerManager::MyUserId());
}

void UIFamilyPage::OnClickHelp() {
  UITextDialogView::ShowTextDialog(Language::FamilyVIPHelpTitle(), Language::FamilyVIPHelpText());
}

void UIFamilyPage::OnClickBuyVip() { ShopRules::ShowPage(views::UIVIPView, "togFamily"); }

void UIFamilyPage::OnClickManager() { UIViewManager::ShowView(views::UIFamilyManagementView); }

void UIFamilyPage::TakeVipAward(bool daily) {
  const auto& family = FamilyManager::MyFamily();
  // Without the family's VIP, the award asks whether to buy it.
  if (!family || !family->IsValidVip())
    return ConfirmDialogView::Ask(Language::NotVIPHint(), this, &UIFamilyPage::OnClickBuyVip);
  VipManager& vip = VipManager::Instance();
  const auto awards = [daily] {
    // Runs on success and looks the awards up by the player's VIP growth at that moment; the list
    // shown comes from the level table, not from the answer.
    const auto level = VipLevelManager::Instance().GetItem(PlayerManager::MyStanding()->VipGrowth());
    ShowVipAwards(daily ? level->DailyAwards : level->WeeklyAwards);
  };
  // Daily and weekly awards have their own request and event. The shared callback captured the
  // flag and so picks the matching list.
  if (daily)
    Request(EnabledScope(), vip.OnTakeVipDailyAward, vip.TakeVipDailyAward(), awards);
  else
    Request(EnabledScope(), vip.OnTakeVipWeeklyAward, vip.TakeVipWeeklyAward(), awards);
}

void UIFamilyPage::OnClickShare() { UIViewManager::ShowView(views::UIFamilyShareView); }

void UIFamilyPage::OnClickLeaveFamily() { LeaveFamily(Language::MemberLeaveFamilyHint()); }
void UIFamilyPage::OnClickDissolveFamily() { LeaveFamily(Language::OwnerLeaveFamilyHint()); }

// Leaving and dissolving send the same request and differ in the question alone. The success
// callback is empty because UIFamilyView listens to OnLeaveFamily and changes the page.
void UIFamilyPage::LeaveFamily(const std::string& hint) {
  ConfirmDialogView::Ask(hint, this, [this] {
    FamilyManager& families = FamilyManager::Instance();
    Request(EnabledScope(), families.OnLeaveFamily, families.LeaveFamily(), [] {});
  });
}

void UIFamilyItem::Refresh(const Shared<FamilyMember>& member) {
  m_FM = member;
  m_labNickName->Refresh(member->NickName(), member->IsValidVip(), member->VipLevel());
  m_labTitle->SetText(FamilyIdentityExtension::GetDisplayName(member->Identity()));
  m_togSex->SetSex(member->Sex());
  m_HeadIcon->Refresh(member->UserId(), member->HeadIcon(), member->HeadFrame());
  m_labActive->SetText(member->IsOnline() ? Language::Online() : DaysAgoHelper::ToString(member->DaysAgoLogin()));
  // A row used before may still be highlighted. The page marks its choice after the rows are
  // drawn, so this doesn't undo it.
  SetSelected(false);
}

void UIFamilyItem::SetSelected(bool selected) { GetNode().Set("highlighted", selected); }

// Passes the row itself, so the page gets both the member and the row to highlight.
void UIFamilyItem::OnClickItem() { OnClick(*this); }

}  // namespace client
