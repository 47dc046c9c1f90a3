#include "client/screens/mission/UINoviceMissionItem.h"

#include "appcore/App.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/mission/MissionTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/account/PlayerStanding.h"

namespace client {

COMPONENT(UINoviceMissionItem, m_MissionName, m_MissionDescription, m_MissionState, m_BtnTextColors, m_btnTake,
          m_TimerInterval, _unlockSp, _finishSp, _missionBgp, OnClickTake);

// The timer is made once and kept across hiding; the application's exit ends it before the managers stop.
void UINoviceMissionItem::OnEnabled() {
  if (m_Timer) return m_Timer->Start();
  m_Timer.Every(m_TimerInterval, this, &UINoviceMissionItem::OnTick);
  App::Instance().OnBeforeExit.Add(this, &UINoviceMissionItem::OnBeforeExit);
}

void UINoviceMissionItem::OnDisabled() {
  if (m_Timer) m_Timer->Stop();
}

void UINoviceMissionItem::OnTick() {
  if (m_Record) Refresh(m_Record);
}

void UINoviceMissionItem::Refresh(const Shared<MissionRecord>& record) {
  if (!record || !record->Define()) return;
  m_Record = record;
  m_MD = record->Define();
  m_MissionName->SetText(m_MD->DisplayName);
  m_MissionDescription->SetText(m_MD->Description);
  switch (record->State()) {
    case MissionState::Unlocked:
      _missionBgp->SetSprite(_unlockSp);
      m_MissionState->SetText(Language::GoToRightNow());
      m_MissionState->SetColor(m_BtnTextColors.at(1));
      break;
    case MissionState::Finished:
      _missionBgp->SetSprite(_finishSp);
      m_MissionState->SetText(Language::TakeAward());
      m_MissionState->SetColor(m_BtnTextColors.at(0));
      break;
    default:
      m_MissionState->SetText({});
      m_MissionState->SetColor(Color{0, 0, 0, 1});
      break;
  }
  // The button is the state's text: it offers what a press does, and nothing when a press does nothing.
  m_btnTake->SetInteractable(record->State() == MissionState::Unlocked || record->State() == MissionState::Finished);
}

// Acts on the state that the player's record has now, which the server may have moved since the last redraw.
void UINoviceMissionItem::OnClickTake() {
  const auto me = PlayerManager::MyStanding();
  const auto record = me && m_MD ? me->MissionRecords.Find(m_MD->Name) : nullptr;
  if (!record) return;
  if (record->State() == MissionState::Unlocked && !m_MD->GoToViewAndParams.empty()) {
    UIViewManager::ShowViewWithParams(m_MD->GoToViewAndParams);
  } else if (record->State() == MissionState::Finished) {
    MissionManager& missions = MissionManager::Instance();
    Request(WhicheverScreen(), missions.OnTakeMissionAward,
            missions.TakeMissionAward(m_MD->Name, MissionManager::AllAwards),
            [](const Shared<MissionDefine>& mission, int32_t awardIndex) {
              if (mission) UIAwardView::ShowMissionAward(*mission, awardIndex);
            });
  }
}

}  // namespace client
