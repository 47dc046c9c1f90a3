#include "appcore/managers/play/DivisionSeasonManager.h"
#include "client/screens/season/SeasonRules.h"
#include "client/screens/season/SeasonViews.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"
#include "common/util/UnixTimestamp.h"
#include "models/data/Map.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/progression/DivisionSeasonCourse.h"

namespace client {

// One fight of a ranked season: the place, when, the best combo, the cells cleared, how long it lasted and the
// division experience that it won or lost.
class UISeasonClassicHistoryItem : public Component {
 public:
  virtual void Refresh(const Shared<DivisionSeasonFightRecord>& record) {
    m_Place->SetText(ToText(record->Place));
    m_MaxComboCount->SetText(ToText(record->MaxComboCount));
    m_ErasedCellsCount->SetText(ToText(record->ErasedCellsCount));
    m_Duration->SetText(TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(record->Duration), true, false));
    m_ExpDelta->SetText(Format("{0}{1}", record->ExpDelta >= 0 ? "+" : "", record->ExpDelta));
    SetExpDeltaColor(record->ExpDelta);
    const DateTime time = UnixTimestamp::ToLocalDateTime(record->Timestamp);
    m_Time->SetText(Format("{0:D2}/{1:D2} {2}:{3:D2}", time.Month(), time.Day(), time.Hour(), time.Minute()));
  }

  // A gain, and no change, in the first colour; a loss in the second.
  void SetExpDeltaColor(int32_t delta) { m_ExpDelta->SetColor(m_TextColor.at(delta >= 0 ? 0 : 1)); }

 private:
  Ref<Label> m_Place, m_MaxComboCount, m_ErasedCellsCount, m_Duration, m_ExpDelta, m_Time;
  std::vector<Color> m_TextColor;  // a gain, a loss
};

COMPONENT(UISeasonClassicHistoryItem, m_Place, m_MaxComboCount, m_ErasedCellsCount, m_Duration, m_ExpDelta, m_Time,
          m_TextColor);

// One fight of a last-stand season, which also counts the players that the player knocked out.
class UISeasonHistoryItem : public UISeasonClassicHistoryItem {
 public:
  void Refresh(const Shared<DivisionSeasonFightRecord>& record) override {
    UISeasonClassicHistoryItem::Refresh(record);
    m_KillCount->SetText(ToText(record->KillCount));
  }

 private:
  Ref<Label> m_KillCount;
};

COMPONENT(UISeasonHistoryItem, m_KillCount);

// The season's ranked fights, as the server keeps them, in the layout of the season's mode.
class UISeasonHistoryView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    DivisionSeasonManager& seasons = DivisionSeasonManager::Instance();
    Request(
        seasons.OnGetFightRecords, seasons.GetFightRecords(), [this] { RefreshHistory(); },
        [this](int32_t) { ShowPanels(); });
    ShowPanels();
  }

  void RefreshHistory() {
    const auto season = ShownSeason();
    if (season) m_SeasonName->SetText(season->Name);
    const auto& records = DivisionSeasonManager::Instance().FightRecords;
    m_LastStandList.Rebuild(records, &UISeasonHistoryItem::Refresh);
    m_ClassicList.Rebuild(records, &UISeasonClassicHistoryItem::Refresh);
    ShowPanels();
  }

  void ShowPanels() {
    const auto season = ShownSeason();
    const GameMode mode = season ? SeasonMode(*season) : GameMode::Undefined;
    m_pnlLastStand->SetActive(mode == GameMode::LastStand);
    m_pnlClassic->SetActive(mode == GameMode::Competition);
    m_NullDate->SetActive(m_LastStandList.IsEmpty());
    m_ClassicNullDate->SetActive(m_ClassicList.IsEmpty());
  }

  void OnClickClose() override { ClearAllSeasonViews(); }

  Ref<Label> m_SeasonName;
  Ref<Node> m_pnlLastStand, m_pnlClassic, m_NullDate, m_ClassicNullDate;
  PooledRows<UISeasonHistoryItem> m_LastStandList;
  PooledRows<UISeasonClassicHistoryItem> m_ClassicList;
};

COMPONENT(UISeasonHistoryView, m_SeasonName, m_pnlLastStand, m_pnlClassic, m_NullDate, m_ClassicNullDate,
          m_LastStandList, m_ClassicList);

}  // namespace client
