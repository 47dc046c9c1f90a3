#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/mission/MissionRows.h"
#include "client/ui/Views.h"

namespace client {

// The daily, weekly and chapter missions, on a page each. The pages are rebuilt when the view opens and after each
// claim or reset; between those, each row follows its own record.
class UIMissionView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    MissionManager& missions = MissionManager::Instance();
    WhileOpen(missions.OnTakeMissionAward, this,
              [this](MissionManager&, int32_t code, const Shared<MissionDefine>&, int32_t) {
                if (code == EC::Success) RefreshData();
              });
    WhileOpen(missions.OnTakeDailyMissionPointAward, this, &UIMissionView::RefreshData);
    WhileOpen(missions.OnTakeWeeklyMissionPointAward, this, &UIMissionView::RefreshData);
    WhileOpen(missions.OnBatchTakeMissionAward, this, &UIMissionView::RefreshData);
    WhileOpen(missions.OnNotifyMissionsReset, this, &UIMissionView::RefreshData);
    RefreshData();
    m_DefaultToggle->SetIsOn(true);
  }

  void RefreshData() {
    for (const auto& page : m_Pages) page->Refresh();
  }

  void BatchTakeMissionAward(MissionType type) {
    MissionManager& missions = MissionManager::Instance();
    Request(missions.OnBatchTakeMissionAward, missions.BatchTakeMissionAward(type),
            [](const List<Shared<MissionDefine>>& taken) {
              std::vector<std::string> awards;
              for (const auto& mission : taken)
                awards.insert(awards.end(), mission->Awards.begin(), mission->Awards.end());
              UIAwardView::ShowAwardView(awards, Language::GetAward());
            });
  }

  void OnClickTakeAllPVE() { BatchTakeMissionAward(MissionType::Chapter); }
  void OnClickTakeAllDayPoint() { BatchTakeMissionAward(MissionType::Daily); }
  void OnClickTakeAllWeekPoint() { BatchTakeMissionAward(MissionType::Weekly); }

  std::vector<Ref<UIMissionPage>> m_Pages;
  Ref<Toggle> m_DefaultToggle;
};

COMPONENT(UIMissionView, m_Pages, m_DefaultToggle, OnClickTakeAllPVE, OnClickTakeAllDayPoint, OnClickTakeAllWeekPoint);

}  // namespace client
