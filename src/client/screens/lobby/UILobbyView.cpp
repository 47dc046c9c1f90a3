#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/guide/GuideSteps.h"
#include "client/screens/lobby/GameModes.h"
#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/ui/Views.h"
#include "client/ui/hints/UIBubbleHint.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/views/ScreensAhead.h"
#include "client/widgets/player/PlayerWidget.h"
#include "common/random/SafeRandom.h"
#include "common/timers/Timer.h"
#include "models/player/Player.h"
#include "models/progression/ScoreManager.h"
#include "views/Active.h"
#include "views/Avatar.h"
#include "views/Bag.h"
#include "views/BindPhone.h"
#include "views/Box.h"
#include "views/Card.h"
#include "views/Family.h"
#include "views/Friend.h"
#include "views/Invite.h"
#include "views/KoiActivity.h"
#include "views/Lobby.h"
#include "views/Mail.h"
#include "views/Mission.h"
#include "views/Notice.h"
#include "views/Rank.h"
#include "views/Room.h"
#include "views/Settings.h"

namespace client {

// The home screen. Its widgets follow the player by themselves, so it only opens what lies behind its buttons.
class UILobbyView : public UIBaseView {
  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    m_ahead.Start(*this);
  }

  // The tutorial's steps here may begin only once the screens above have gone, and so may the news of what has opened.
  void OnChangedToTop() override {
    ReportGuideSteps(GetNode());
    SubSystemUnlockController::Instance().TellUntold();
  }

  void OnClickFight() { UIViewManager::ShowView(views::UIChooseFightModeView); }
  void OnClickPVE() { GameModes::ShowAdventure(); }
  void OnClickGrow() { UIViewManager::ShowView(views::UIGrowView); }
  void OnClickSetting() { UIViewManager::ShowView(views::UISettingView); }
  void OnClickGetFreeAward() { UIViewManager::ShowView(views::UIAdTakeFreePointView); }
  void OnClickBindPhone() { UIViewManager::ShowView(views::UIBindPhoneView); }
  void OnClickMail() { UIViewManager::ShowView(views::UIMailView); }
  void OnClickBox() { UIViewManager::ShowView(views::UIBoxView); }
  void OnClickOneYuanKoiBag() { UIViewManager::ShowView(views::UIOneYuanKoiBagView); }

  void OnClickExitApp() {
    ConfirmDialogView::Confirm(Language::ExitAppHint(), [](bool confirmed) {
      if (!confirmed) return;
      CustomConfig::QuietQuit = true;  // already asked
      // Where a channel's SDK owns quitting, the platform hands it over.
      PlatformManager::CurrentPlatform().Quit();
    });
  }

  void OnClickNotice() {
    UIViewManager::ShowView(views::UINoticeBoardView);
    LiveController::Instance().EnsureShowGameNotice();
  }

  void OnClickFriend() {
    if (UIViewManager::ViewIsShow(views::UIFriendView))
      UIViewManager::HidView(views::UIFriendView);
    else
      UIViewManager::ShowView(views::UIFriendView);
  }

  void OnClickFamily() { UIViewManager::ShowView(views::UIFamilyView); }
  void OnClickRank() { UIViewManager::ShowView(views::UIRankView); }
  void OnClickMission() { UIViewManager::ShowView(views::UIMissionView); }
  void OnClickGuideMission() { UIViewManager::ShowView(views::UIGuideMissionView); }
  void OnClickBtnShare() { UIViewManager::ShowView(views::UIShareView); }
  void OnClickBoard() { UIViewManager::ShowView(views::UILoginAwardView); }
  void OnClickActive() { UIViewManager::ShowView(views::UIActiveView); }
  void OnClickAvatar() {
    if (SubSystemUnlockController::Instance().ViewCanOpen(views::UIAvatarView))
      UIViewManager::ShowView(views::UIAvatarView);
  }
  void OnClickDraw() { UIViewManager::ShowView(views::UISlotCardView); }
  void OnClickCards() { UIViewManager::ShowView(views::UICardView); }
  void OnClickBag() { UIViewManager::ShowView(views::UIBagView); }

  // The choice of modes; the room and the matching screen come after it, and it builds them (`ModePickers`).
  ScreensAhead m_ahead{{&views::UIChooseFightModeView}};
};

COMPONENT(UILobbyView, OnClickFight, OnClickPVE, OnClickGrow, OnClickSetting, OnClickGetFreeAward, OnClickBindPhone,
          OnClickExitApp, OnClickNotice, OnClickFriend, OnClickFamily, OnClickMail, OnClickRank, OnClickMission,
          OnClickGuideMission, OnClickBtnShare, OnClickBoard, OnClickActive, OnClickAvatar, OnClickDraw, OnClickCards,
          OnClickBag, OnClickBox, OnClickOneYuanKoiBag);

// The player's level, which is the tier of their score, and the way to the next.
class PlayerLevelInfo : public PlayerWidget {
 public:
  PlayerLevelInfo() : PlayerWidget({&Player::Score}, true) {}

 private:
  void ShowMine(Player& me) override {
    const auto tier = ScoreManager::Instance().GetItem(me.Score());
    _levelLabel->SetText(Format("Lv.{0}", tier->ScoreLevel + 1));
    _expBar->SetProgress(me.Score() - tier->ThresholdScore, tier->UpScore);
  }

  Ref<Label> _levelLabel;
  Ref<Slider> _expBar;
};

COMPONENT(PlayerLevelInfo, _levelLabel, _expBar);

// Has a portrait say one of the live configuration's lines now and then.
class AvatarTalk : public Component {
  void OnStarted() override { m_Timer.Every(m_TimerInterval, this, &AvatarTalk::OnTick); }

  void OnTick() {
    const auto& lines = LiveController::Instance().ClientConfig.AvatarTalks;
    if (lines.empty() || !ActiveInHierarchy()) return;
    m_BubbleHint->ShowBubble(m_Target, lines[SafeRandom::Instance().Next(lines.Count())], m_BubbleDuration);
  }

  Ref<Node> m_Target;
  Ref<UIBubbleHint> m_BubbleHint;
  int m_TimerInterval = 9000;
  int m_BubbleDuration = 4000;
  Timer m_Timer;
};

COMPONENT(AvatarTalk, m_Target, m_BubbleHint, m_TimerInterval, m_BubbleDuration);

}  // namespace client
