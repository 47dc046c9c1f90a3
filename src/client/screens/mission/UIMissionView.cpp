#include <optional>
#include <set>

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/mission/MissionRows.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/account/PlayerStanding.h"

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

  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_opened.clear();
    m_claimed.clear();
  }

  void RefreshData() {
    for (const auto& page : m_Pages) page->Refresh();
  }

  // "Claim all" claims the finished missions of the kind, then opens each chest that the points have reached, and
  // shows all that came in one award view. With neither to claim, the server's refusal says so.
  void BatchTakeMissionAward(MissionType type) {
    const PlayerStanding& me = *PlayerManager::MyStanding();
    m_claimed.clear();
    m_opened.clear();
    const bool missionsDone = std::ranges::any_of(me.MissionRecords.Values(), [type](const auto& record) {
      const auto define = record->Define();
      return define && define->Type == type && !define->SelectableAwards && record->State() == MissionState::Finished;
    });
    if (!missionsDone && NextChest(type)) return OpenChests(type);
    MissionManager& missions = MissionManager::Instance();
    Request(missions.OnBatchTakeMissionAward, missions.BatchTakeMissionAward(type),
            [this, type](const List<Shared<MissionDefine>>& taken) {
              for (const auto& mission : taken)
                m_claimed.insert(m_claimed.end(), mission->Awards.begin(), mission->Awards.end());
              OpenChests(type);
            });
  }

  // The first chest of the daily or weekly track that the points have reached, still closed and not yet tried.
  std::optional<int32_t> NextChest(MissionType type) const {
    const bool daily = type == MissionType::Daily;
    if (!daily && type != MissionType::Weekly) return std::nullopt;
    const PlayerStanding& me = *PlayerManager::MyStanding();
    const auto& table = Chests(type);
    const int32_t points = daily ? me.DailyMissionPoint() : me.WeeklyMissionPoint();
    for (int32_t index = 0; index < table.Count(); ++index) {
      const bool taken = daily ? me.GetDailyMissionPointAwardState(index) : me.GetWeeklyMissionPointAwardState(index);
      if (!taken && points >= table[index]->Point && !m_opened.contains(index)) return index;
    }
    return std::nullopt;
  }

  static const List<Shared<MissionPointAward>>& Chests(MissionType type) {
    const MissionManager& missions = MissionManager::Instance();
    return type == MissionType::Daily ? missions.DailyMissionPointAwards : missions.WeeklyMissionPointAwards;
  }

  // One after another, as each answer has marked its chest.
  void OpenChests(MissionType type) {
    const auto index = NextChest(type);
    if (!index) return ShowClaimed();
    m_opened.insert(*index);
    const auto opened = [this, type, awards = Chests(type)[*index]->Awards](int32_t) {
      m_claimed.insert(m_claimed.end(), awards.begin(), awards.end());
      OpenChests(type);
    };
    MissionManager& missions = MissionManager::Instance();
    if (type == MissionType::Daily) {
      Request(missions.OnTakeDailyMissionPointAward, missions.TakeDailyMissionPointAward(*index), opened);
    } else {
      Request(missions.OnTakeWeeklyMissionPointAward, missions.TakeWeeklyMissionPointAward(*index), opened);
    }
  }

  void ShowClaimed() {
    if (!m_claimed.empty()) UIAwardView::ShowAwardView(std::exchange(m_claimed, {}), Language::GetAward());
  }

  void OnClickTakeAllPVE() { BatchTakeMissionAward(MissionType::Chapter); }
  void OnClickTakeAllDayPoint() { BatchTakeMissionAward(MissionType::Daily); }
  void OnClickTakeAllWeekPoint() { BatchTakeMissionAward(MissionType::Weekly); }

  std::vector<Ref<UIMissionPage>> m_Pages;
  Ref<Toggle> m_DefaultToggle;
  std::set<int32_t> m_opened;  // the chests that this "Claim all" has asked for
  std::vector<std::string> m_claimed;
};

COMPONENT(UIMissionView, m_Pages, m_DefaultToggle, OnClickTakeAllPVE, OnClickTakeAllDayPoint, OnClickTakeAllWeekPoint);

}  // namespace client
