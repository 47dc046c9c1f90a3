// What draws the player to the membership and explains it: the dots, the bubble before its end, the privileges of his
// level, one privilege's picture, and the table of levels.

#include "appcore/account/PlayerManager.h"
#include "client/platform/OpenManager.h"
#include "client/screens/vip/VIPTexts.h"
#include "client/screens/vip/VipViews.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/hints/UIBubbleHint.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "client/widgets/player/NicknameLabel.h"
#include "common/timers/Timer.h"
#include "models/economy/VipLevelManager.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"
#include "views/VIP.h"

namespace client {

// A dot that asks its condition again at each tick of its own timer, from its first start to its end.
class UIVIPPollingHint : public Component {
 protected:
  void OnStarted() override {
    if (m_Timer.Active()) return;
    m_Timer.NowAndEvery(m_TimerInterval, this, [this] {
      if (const auto me = PlayerManager::MyPlayer()) OnTick(*me);
    });
  }

  virtual void OnTick(const Player& /*me*/) {}
  // An offer's dot goes off for a day once its view has been opened, and on while the offer is open.
  void FollowOffer(const Player& me, const ViewName& viewName, bool open) {
    if (OpenManager::HasOpened(me.UserId(), viewName))
      GetNode().SetActive(false);
    else if (open)
      GetNode().SetActive(true);
  }

  int m_TimerInterval = 2000;

 private:
  Timer m_Timer;
};

// A VIP award waits.
class UIVIPHint : public UIVIPPollingHint {
  void OnTick(const Player& me) override { GetNode().SetActive(me.HasVipDailyAward() || me.HasVipWeeklyAward()); }
};

class UIVIPFirstPayHint : public UIVIPPollingHint {
  void OnTick(const Player& me) override {
    FollowOffer(me, views::UIVIPFirstPayView, UIFirstPayView::InVIPFirstPayDay());
  }
};

class UIVIPRenewHint : public UIVIPPollingHint {
  void OnTick(const Player& me) override {
    FollowOffer(me, views::UIVIPRenewView, UIVIPRenewView::InVIPRenewDay(UIVIPRenewView::VIPRenewType::vrtBoth));
  }
};

// A VIP card waits to be used, and the player has not declined it.
class UIVIPPropsHint : public UIVIPPollingHint {
  void OnTick(const Player&) override {
    if (m_imgHint) m_imgHint->SetActive(UIVIPView::HintProps());
  }

  Ref<Node> m_imgHint;
};

// Tells, each time it shows, that a membership ends within `m_Day` days.
class UIVIPTimeoutBubble : public Component {
  void OnStarted() override { Announce(); }
  void OnEnabled() override { Announce(); }

  void Announce() {
    const auto me = PlayerManager::MyPlayer();
    if (!me || !me->IsValidVip()) return;
    const TimeSpan left = me->TimeBeforeVipExpiration();
    if (left.TotalDays() >= m_Day) return;
    const std::string time = left.TotalDays() > 1
                                 ? Format("{0}{1}", static_cast<int64_t>(left.TotalDays()), Language::GetText("Day"))
                                 : TimeSpanExtensions::ToStringWithUnit(left, true);
    m_Bubble->ShowBubble(GetNode(), Language::VIPTimeOutDate(time), m_TimeMS >= 1 ? m_TimeMS : -1);
  }

  Ref<UIBubbleHint> m_Bubble;
  int m_Day = 3;
  int m_TimeMS = 3000;
};

// One privilege's icon over its name; a tap names it again, in a bubble. A level's row lists privileges that it does
// not grant yet: those show, as the own page does, the level from which they are granted.
class UIVIPPrivilegeSample : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/VIP/PFBVIPPrivilegeSample";

  void Refresh(const Shared<VipPrivilege>& vp) {
    m_VP = vp;
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(vp->IconAtlas, vp->Icon));
    m_labTitle->SetText(vp->Title);
    m_lock->SetActive(!vp->IsValid);
    m_lock->Set("text", vp->IsValid ? std::string() : Language::VIPUnlock(vp->Level));
    GetNode().Set("locked", !vp->IsValid);
  }

 private:
  void OnClick() {
    if (m_VP) UIBubbleHintView::ShowBubbleHint(GetNode(), m_VP->Title, m_TimeDuration > 0 ? m_TimeDuration : 0);
  }

  Shared<VipPrivilege> m_VP;
  Ref<Image> m_imgIcon;
  Ref<Label> m_labTitle;
  Ref<Node> m_lock;
  int m_TimeDuration = 2000;
};

// The privileges of a level, as icons.
class UIVIPPrivilegeSamplePnl : public Component {
 public:
  void RefreshPrivileges(int32_t level) {
    const auto& table = VipLevelManager::Instance().Table;
    if (level < 1 || level > table.Count()) return m_Root.CleanPool();
    m_Root.Rebuild(table[level - 1]->BasePrivileges, &UIVIPPrivilegeSample::Refresh);
  }

 private:
  void OnEnabled() override {
    if (const auto me = PlayerManager::MyPlayer()) RefreshPrivileges(me->VipLevel());
  }

  PooledRows<UIVIPPrivilegeSample> m_Root;
};

// The badge and privileges of the player's level, after a purchase.
class UIVIPPrivilegeView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    if (const auto me = PlayerManager::MyPlayer()) {
      m_VipIcon->Refresh(me->VipLevel());
      m_VIPPSP->RefreshPrivileges(me->VipLevel());
    }
  }

  void DoOpenComplete() override {
    m_ScrollRect->SetVerticalPosition(1);
    UIBaseView::DoOpenComplete();
  }

  void DoCloseComplete() override {
    UIBaseView::DoCloseComplete();
    VipBundle::ReleaseUnlessShown(views::UIVIPrivilegeView);
  }

  Ref<UIVIPPrivilegeSamplePnl> m_VIPPSP;
  Ref<UIVIPIcon> m_VipIcon;
  Ref<ScrollView> m_ScrollRect;
};

// One privilege's picture, with its title (`ShowPrivilegePreview`).
class UIVIPPrivilegePreviewView : public UIBaseView {
 public:
  void SetData(const VipPrivilege& vp) {
    m_labText->SetText(vp.Title);
    if (!vp.Preview.empty()) m_imgPreview->SetSprite(SpriteAtlasHelper::GetSprite(vp.PreviewAtlas, vp.Preview));
  }

 private:
  void DoCloseComplete() override {
    UIBaseView::DoCloseComplete();
    VipBundle::ReleaseUnlessShown(views::UIVIPPrivilegePreviewView);
  }

  Ref<Image> m_imgPreview;
  Ref<Label> m_labText;
};

// One row of the table of levels.
class UIVIPHelpItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/VIP/UIVIPHelpItem";

  void Refresh(const VipUpPreviewItem& define) {
    m_Level->SetNumber(define.Level);
    m_ThresholdGrowth->SetNumber(define.ThresholdGrowth);
    m_DailyDiamond->SetNumber(define.DailyDiamond);
    m_Award1->SetText(define.Award1);
    m_Award2->SetText(define.Award2);
    m_Service->SetText(define.Service);
  }

 private:
  Ref<Label> m_Level;
  Ref<Label> m_ThresholdGrowth;
  Ref<Label> m_DailyDiamond;
  Ref<Label> m_Award1;
  Ref<Label> m_Award2;
  Ref<Label> m_Service;
};

// What each level brings, and how growth works; it always opens on its first tab.
class UIVIPHelpView : public UIBaseView {
  void DoInit() override {
    UIBaseView::DoInit();
    m_ItemRoot.Rebuild(VipUpPreviewItem::Table(), &UIVIPHelpItem::Refresh);
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    const auto toggles = m_ToggleRoot->GetComponentsInChildren<Toggle>(true);
    for (const auto& toggle : toggles) toggle->SetIsOn(false);
    if (!toggles.empty()) toggles.front()->SetIsOn(true);
  }

  void DoCloseComplete() override {
    UIBaseView::DoCloseComplete();
    VipBundle::ReleaseUnlessShown(views::UIVIPHelpView);
  }

  Ref<Node> m_ToggleRoot;
  PooledRows<UIVIPHelpItem> m_ItemRoot;
};

COMPONENT(UIVIPPollingHint, m_TimerInterval);
COMPONENT(UIVIPHint);
COMPONENT(UIVIPFirstPayHint);
COMPONENT(UIVIPRenewHint);
COMPONENT(UIVIPPropsHint, m_imgHint);
COMPONENT(UIVIPTimeoutBubble, m_Bubble, m_Day, m_TimeMS);
COMPONENT(UIVIPPrivilegeSample, m_imgIcon, m_labTitle, m_lock, m_TimeDuration, OnClick);
COMPONENT(UIVIPPrivilegeSamplePnl, m_Root);
COMPONENT(UIVIPPrivilegeView, m_VIPPSP, m_VipIcon, m_ScrollRect);
void ShowPrivilegePreview(const VipPrivilege& privilege) {
  UIViewManager::ShowFilled<UIVIPPrivilegePreviewView>(views::UIVIPPrivilegePreviewView, privilege);
}

COMPONENT(UIVIPPrivilegePreviewView, m_imgPreview, m_labText);
COMPONENT(UIVIPHelpItem, m_Level, m_ThresholdGrowth, m_DailyDiamond, m_Award1, m_Award2, m_Service);
COMPONENT(UIVIPHelpView, m_ToggleRoot, m_ItemRoot);

}  // namespace client
