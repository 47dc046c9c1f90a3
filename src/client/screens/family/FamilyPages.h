#pragma once

#include <set>

#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/widgets/player/FamilyIdentityExtension.h"
#include "common/timers/Timer.h"
#include "models/social/family/Family.h"
#include "models/social/family/FamilyListing.h"

namespace client {

class Avatar;

// The crest of a family of that level.
SpriteRef FamilyBadge(int32_t level);
class HeadIcon;
class NicknameLabel;
class PlayerSexIcon;

// A member on the family page.
class UIFamilyItem : public Component {
 public:
  Event<UIFamilyItem&> OnClick;

  void Refresh(const Shared<FamilyMember>& member);
  const Shared<FamilyMember>& Member() const { return m_FM; }
  void SetSelected(bool selected);

 private:
  void OnClickItem();

  Ref<NicknameLabel> m_labNickName;
  Ref<Label> m_labTitle;
  Ref<PlayerSexIcon> m_togSex;
  Ref<HeadIcon> m_HeadIcon;
  Ref<Label> m_labActive;
  Shared<FamilyMember> m_FM;
};

// The player's own family: its card, its members, its VIP, and the ways to run or leave it.
class UIFamilyPage : public Component {
 public:
  // Turns to the first tab, as each opening of the view does.
  void Init();
  void Refresh();
  Shared<FamilyMember> GetMember(int32_t userId) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void FollowMembers();
  void RefreshPortraits(const std::vector<Shared<FamilyMember>>& members);
  void RefreshVip(const Family& family);

  void OnClickMemeber(UIFamilyItem& row);
  void OnClickPlaySpace();
  void OnClickHelp();
  void OnClickBuyVip();
  void OnClickManager();
  void OnClickDayAward() { TakeVipAward(true); }
  void OnClickWeekAward() { TakeVipAward(false); }
  void TakeVipAward(bool daily);
  void OnClickLeaveFamily();
  void OnClickDissolveFamily();
  void OnClickShare();
  void LeaveFamily(const std::string& hint);

  Ref<Node> m_btnManager;
  Ref<Node> m_btnLeaveFamily;
  Ref<Node> m_btnDissolveFamily;
  Ref<Image> m_imgBadge;
  Ref<Label> m_labFamilyName;
  Ref<NicknameLabel> m_labOwnerName;
  Ref<Label> m_labLevel;
  Ref<Label> m_labActive;
  Ref<Label> m_labCount;
  Ref<Label> m_labDate;
  std::vector<Ref<Label>> m_labNickNames;  // one under each portrait
  std::vector<Ref<Avatar>> m_Avatars;
  Ref<Node> m_togRoot;
  PooledRows<UIFamilyItem> m_MemberRoot;
  Ref<UIFamilyItem> m_CurFI;
  Ref<Label> m_labSelectNickName;
  Ref<Avatar> m_SelectedAvatar;
  Ref<Label> m_labVIPTime;
  Ref<Button> m_btnDayAward;
  Ref<Button> m_btnWeekAward;
  Subscriptions m_members;
};

// The families that a player without one can ask to join, page by page, and the way to start one.
class UIFamilyListPage : public Component {
 public:
  // Asks for the next page. The view calls it once it is open, as a page may be enabled while the view is built.
  void OnClickRefresh();
  // Forgets what was typed.
  void Clear();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Refresh();
  void RefreshJoinFamilyCdTimeHintLabelStatus();

  void OnClickSearch();
  void OnClickJoinAll();
  void OnClickInvite();
  void OnClickCreateFamily();
  void Search(const std::string& condition);
  void MarkAsked(int64_t familyId);

  PooledRows<Node> m_ItemRoot;
  Ref<Node> m_empty;
  Ref<TextField> m_labSearch;
  Ref<Label> m_joinFamilyCdTimeHint;
  Timer m_joinFamilyCdTimer;
  std::set<int64_t> m_asked;  // the families asked to since the view opened, whose rows say so
};

}  // namespace client
