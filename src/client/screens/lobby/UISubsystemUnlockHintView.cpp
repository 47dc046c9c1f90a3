#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/screens/lobby/UISubsystemUnlockProgressView.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "common/timers/Timer.h"
#include "models/progression/Mission.h"
#include "views/Lobby.h"

namespace client {

// Celebrates a feature that has just opened, names the next one, and leads to it.
class UISubsystemUnlockHintView : public UIBaseView {
 public:
  void SetData(const Shared<MissionRecord>& record) {
    m_record = record;
    m_MD = record->Define();
    ShowFeature(*m_MD, *_icon, *_name);
    _nextSubsystem->SetActive(!m_MD->NextMissions.empty());
    if (m_MD->NextMissions.empty()) return;
    ShowFeature(*DefineManager::Instance().GetDefine<MissionDefine>(m_MD->NextMissions[0]), *_nextSubsystemIcon,
                *_nextSubsystemName);
  }

 private:
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_record = nullptr;
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    _other->SetActive(false);
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    UISound::PlayOneShot("Art/Sound/LevelUp");
    m_delay.After(_otherDelayMs, &OpenScope(), [this] { OnClickSkip(); });
  }

  static void ShowFeature(const MissionDefine& mission, Image& icon, Label& name) {
    icon.SetSprite(SpriteAtlasHelper::GetSprite(mission.SpriteAtlas, mission.AwardIcon));
    name.SetText(mission.DisplayName);
  }

  void OnClickSkip() { _other->SetActive(true); }

  // The news counts as told once the player has seen it out, by closing it or by going to the feature: a client that
  // ended, or lost its connection, while it opened tells it again.
  void OnClickClose() override {
    MarkTold();
    UIBaseView::OnClickClose();
  }

  void OnClickGoToView() {
    MarkTold();
    if (m_MD->GoToViewAndParams.empty()) return;
    UIViewManager::HidAllView();
    UIViewManager::ShowView(views::UILobbyView);
    UIViewManager::ShowViewWithParams(m_MD->GoToViewAndParams);
  }

  void MarkTold() const {
    if (m_record) SubSystemUnlockController::MarkTold(*m_record);
  }

  Ref<Image> _icon;
  Ref<Label> _name;
  Ref<Node> _nextSubsystem;
  Ref<Image> _nextSubsystemIcon;
  Ref<Label> _nextSubsystemName;
  Ref<Node> _other;  // the buttons
  int _otherDelayMs = 800;
  Shared<MissionDefine> m_MD;
  Shared<MissionRecord> m_record;
  Timer m_delay;
};

void ShowSubsystemUnlockHint(const Shared<MissionRecord>& record) {
  UIViewManager::ShowFilled<UISubsystemUnlockHintView>(views::UISubsystemUnlockHintView, record);
}

COMPONENT(UISubsystemUnlockHintView, _icon, _name, _nextSubsystem, _nextSubsystemIcon, _nextSubsystemName, _other,
          OnClickSkip, OnClickGoToView);

// A flourish that closes by itself.
class UIUnlockAchievementView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    m_delay.After(closeDelay, &OpenScope(), [this] { Close(); });
  }

  int closeDelay = 2000;
  Timer m_delay;
};

COMPONENT(UIUnlockAchievementView, closeDelay);

}  // namespace client
