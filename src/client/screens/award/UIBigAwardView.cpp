/*
 * Lays out a mission's awards as toggles and, outside a preview, takes the one that is on.
 * ShowAwardView keeps the mission's name in the view, and OnClickOK sends it with the index of the
 * toggle, so the rows must stay in the order of the award names. A preview hides the OK button and
 * plays no sound.
 */
#include "client/screens/award/UIBigAwardView.h"

#include "client/screens/award/UIAwardView.h"

#include "appcore/managers/progression/MissionManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/config/DefineManager.h"
#include "models/economy/AwardDefine.h"
#include "models/progression/Mission.h"
#include "views/Award.h"

namespace client {

COMPONENT(UIBigAwardView, m_Items, m_btnOk, OnClickOK);

void UIBigAwardView::ShowAwardView(const std::vector<std::string>& awardNames, bool isPreview,
                                   const std::string& missionName) {
  const auto view = UIViewManager::ShowView<UIBigAwardView>();
  if (!view) return;
  if (!isPreview) UISound::PlayOneShot("Art/Sound/Award");
  view->m_MissionDefineName = missionName;
  view->m_btnOk->SetActive(!isPreview);
  view->m_Items.Rebuild(awardNames, [](UIBigAwardItem& item, const std::string& name) {
    item.Refresh(*DefineManager::Instance().GetDefine<AwardDefine>(name));
  });
  // Switched on silently, so that OnClickOK finds a choice even if the player touches nothing.
  if (!awardNames.empty()) view->m_Items[0].GetComponent<Toggle>()->SetIsOnWithoutNotify(true);
}

void UIBigAwardView::DoOpenStart() { UIBaseView::DoOpenStart(); }

void UIBigAwardView::OnClickOK() {
  for (int index = 0; index < m_Items.Count(); ++index) {
    if (!m_Items[index].GetComponent<Toggle>()->IsOn()) continue;
    MissionManager& missions = MissionManager::Instance();
    Request(missions.OnTakeMissionAward, missions.TakeMissionAward(m_MissionDefineName, index),
            [this](const Shared<MissionDefine>& mission, int32_t awardIndex) {
              // Without a mission in the answer, the view stays open and shows no award.
              if (!mission) return;
              if (mission->SelectableAwards) Close();
              UIAwardView::ShowMissionAward(*mission, awardIndex);
            });
    return;
  }
}

}  // namespace client
