#include <algorithm>

#include "appcore/account/PlayerManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/live/SwitchHelper.h"
#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/screens/lobby/UISubsystemUnlockProgressView.h"
#include "client/screens/mission/MissionHints.h"
#include "client/screens/mission/MissionTexts.h"
#include "client/screens/mission/SevenDayPages.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/UILinkDialogView.h"
#include "engine/widgets/Image.h"
#include "models/account/PlayerStanding.h"
#include "views/Lobby.h"

namespace client {

// The base of the lobby's entry components: it checks again whenever the player, one of their missions, their record
// or the live switches change, from its first enabling for as long as it lives, so that an entry that it has hidden
// comes back as soon as its condition holds, and a still lobby polls nothing.
class EntryCheck : public Component {
 public:
  virtual void Check() = 0;

 protected:
  void OnEnabled() override {
    if (std::exchange(m_following, true)) return Check();
    PlayerManager::Instance().OnMyPlayerChanged.Add(this, &EntryCheck::FollowPlayer);
    LiveController::Instance().OnRequestSuccess.Add(this, &EntryCheck::Check);
    FollowPlayer();
  }

 private:
  void FollowPlayer() {
    m_player.Clear();
    if (const auto me = PlayerManager::MyStanding()) {
      m_player.Add(me->MissionRecords.OnAdd, this, &EntryCheck::Check);
      m_player.Add(me->MissionRecords.OnItemChanged, this, &EntryCheck::Check);
      m_player.Add(me->MissionRecords.OnRemove, this, &EntryCheck::Check);
      m_player.Add(me->PropertyChanged, this, &EntryCheck::Check);
    }
    Check();
  }

  Subscriptions m_player;
  bool m_following = false;
};

// A feature's entry that its unlock mission keeps shut: greyed, with a lock and a button that shows how far the mission
// has come, while the mission runs; hidden while it has not begun; whole once it is done.
class MissionUnlockSubsystemEntryBtn : public EntryCheck {
 public:
  void Check() override {
    if (!SwitchHelper::SwitchIsOn(switchName)) return SetActive(false);  // and it stays so
    const auto me = PlayerManager::MyStanding();
    if (!me) return;
    const auto record = me->MissionRecords.Find(m_MissioName);
    const MissionState state = record && !SubSystemUnlockController::IsDebug() ? record->State() : MissionState::Taken;
    if (state == MissionState::Locked) return _functionBtn->SetActive(false);
    const bool underWay = state == MissionState::Unlocked;
    if (_btnImg) _btnImg->SetGrey(underWay);
    _functionBtn->SetActive(true);
    _functionBtn->SetInteractable(!underWay);
    _missionProgressBtn->SetActive(underWay);
    if (_lockImg) _lockImg->SetActive(underWay);
    if (!_neverClickedHint) return;
    _neverClickedHint->SetEnabled(!underWay);
    if (underWay) return _neverClickedHint->HideHint();
    _neverClickedHint->Check();
  }

 private:
  void OnEnabled() override {
    if (!_functionBtn || !_missionProgressBtn) return Logger::LogWarning("按钮引用缺失");
    EntryCheck::OnEnabled();
  }

  void OnClickBeforeUnlock() {
    const auto me = PlayerManager::MyStanding();
    const auto record = me ? me->MissionRecords.Find(m_MissioName) : nullptr;
    if (!record) return;
    if (const auto view = UIViewManager::ShowView<UISubsystemUnlockProgressView>()) view->SetMission(record, false);
  }

  SwitchNames switchName = SwitchNames::None;
  Ref<Image> _btnImg;
  Ref<Button> _functionBtn;
  Ref<Node> _missionProgressBtn;
  Ref<Node> _lockImg;
  Ref<NeverClickedHint> _neverClickedHint;
  std::string m_MissioName;
};

COMPONENT(MissionUnlockSubsystemEntryBtn, switchName, _btnImg, _functionBtn, _missionProgressBtn, _lockImg,
          _neverClickedHint, m_MissioName, OnClickBeforeUnlock);

// Shows its object, and `m_Button` with it, while its live switch is on and, when it names one, its mission is done.
class SwitchMissionMixedControlButton : public EntryCheck {
 public:
  void Check() override {
    if (!PlayerManager::MyStanding()) return;
    const bool visible = SwitchHelper::SwitchIsOn(m_SwitchName) && (m_MissioName.empty() || CheckMissionState());
    SetActive(visible);
    if (m_Button) m_Button->SetActive(visible);
  }

  bool CheckMissionState() const {
    const auto me = PlayerManager::MyStanding();
    const auto record = me ? me->MissionRecords.Find(m_MissioName) : nullptr;
    if (!record) {
      Logger::LogError("MissionButtonSwitch Name Error:" + m_MissioName);
      return false;
    }
    return record->State() == MissionState::Finished || record->State() == MissionState::Taken;
  }

 private:
  Ref<Node> m_Button;
  SwitchNames m_SwitchName = SwitchNames::None;
  std::string m_MissioName;
};

COMPONENT(SwitchMissionMixedControlButton, m_Button, m_SwitchName, m_MissioName);

// The way to bind a phone number, while the account has none.
class SwitchControlButton : public EntryCheck {
 public:
  void Check() override {
    if (const auto me = PlayerManager::MyStanding()) m_Btn->SetActive(me->Mobile().empty());
  }

 private:
  Ref<Node> m_Btn;
};

COMPONENT(SwitchControlButton, m_Btn);

// Opens the players' survey that the live service names, in the browser, and shows its link to copy.
class SurveyButton : public Component {
  void OnClickSurvey() {
    UILinkDialogView::OpenLink(Language::SurveyTitle(), LiveController::Instance().ClientConfig.SurveyUrl);
  }
};

COMPONENT(SurveyButton, OnClickSurvey);

// Keeps the week's entry while the older week's missions are not all taken, as long as the live switch shows it.
class UIGuideMissionViewEntryBtn : public EntryCheck {
 public:
  static bool AllMissionDone() {
    if (!PlayerManager::MyStanding()) return false;
    if (!SwitchHelper::SwitchIsOn(SwitchNames::ShowGuideMissionView)) return true;
    for (const MissionType type : {MissionType::Day7Guide, MissionType::Day7GuideBox}) {
      for (const auto& record : MissionsOfType(type))
        if (record->State() != MissionState::Taken) return false;
    }
    return true;
  }

  void Check() override { SetActive(!AllMissionDone()); }
};

COMPONENT(UIGuideMissionViewEntryBtn);

// Keeps the week's entry while any of it is left to take.
class CheckDay7ButtonActive : public EntryCheck {
 public:
  // Whether every mission of the type is taken, also when there is none.
  static bool CheckMission(MissionType type) {
    return std::ranges::all_of(MissionsOfType(type),
                               [](const auto& record) { return record->State() == MissionState::Taken; });
  }

  void Check() override {
    if (!PlayerManager::MyStanding()) return;
    const bool allTaken = CheckMission(MissionType::NewDay7GuideFreshmanGift) &&
                          CheckMission(MissionType::NewDay7Guide) && CheckMission(MissionType::NewDay7GuideBox) &&
                          CheckMission(MissionType::NewDay7GuideSignIn);
    m_Btn->SetActive(!allTaken);
  }

 private:
  Ref<Node> m_Btn;
};

COMPONENT(CheckDay7ButtonActive, m_Btn);

}  // namespace client
