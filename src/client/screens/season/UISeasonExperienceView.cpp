/*
 * Fills the screen that lists a player's seasons, one pooled row to each season course in their
 * standing. On opening, the view copies the courses, reverses them and hands them to the rows.
 * Each row finds its season by the course's index and writes the figures into labels for two
 * layouts, one for last-stand and one for competition seasons. The row's toggle shows or hides the
 * layout of the season's mode, and the row of the current season starts unfolded.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "client/screens/season/SeasonRules.h"
#include "client/screens/season/SeasonTexts.h"
#include "client/screens/season/SeasonViews.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "common/core/Numbers.h"
#include "models/account/PlayerStanding.h"
#include "models/data/Map.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/progression/DivisionSeasonCourse.h"

namespace client {

namespace {

std::string Duration(int32_t seconds) {
  return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(seconds), true, false);
}

}  // namespace

// One season that the player took part in: its figures, and the division that they reached in it.
class UISeasonExperienceItem : public Component {
 public:
  void Refresh(const Shared<DivisionSeasonCourse>& course) {
    const auto& seasons = DivisionSeasonManager::Instance().Seasons;
    // The course comes from the player's standing and the season from the manager's table, so the
    // index is checked before it is used to look one up.
    if (!seasons.HasIndex(course->Index())) return GetNode().SetActive(false);  // a season that this client lacks
    m_Season = seasons[course->Index()];
    const DateTime first = m_Season->OpenDateRange.MinValue, last = m_Season->OpenDateRange.MaxValue;
    m_SeasonName->SetText(m_Season->Name);
    // Only month and day are given here; the year stands once, in the view's heading.
    m_SeasonDuration->SetText(
        Language::DivisionSeasonMonthTextFormat(first.Month(), first.Day(), last.Month(), last.Day()));
    m_ChampionTime->SetText(ToText(course->FirstPlaceTimes()));
    // The figures that both layouts share are written to both, whatever the mode, so unfolding a
    // row later needs no further fill.
    for (const auto& label : {m_WinTime, m_WinTimeClassic}) label->SetText(ToText(course->WinTimes()));
    for (const auto& label : {m_EliminatingMax, m_EliminatingMaxClassic})
      label->SetText(ToText(course->MaxComboCount()));
    for (const auto& label : {m_EliminatingAll, m_EliminatingAllClassic})
      label->SetText(ToText(course->TotalErasedCellsCount()));
    m_BeatInOne->SetText(ToText(course->MaxKillCount()));
    m_BeatAll->SetText(ToText(course->TotalKillCount()));
    m_SurvivalInOne->SetText(Duration(course->MaxDuration()));
    m_AllGameTime->SetText(Duration(course->TotalDuration()));
    // Label, icon and stars all work from the same experience figure, so they must be given the
    // same value to agree.
    m_DivisionLable->Refresh(course->Exp());
    m_DivsionIcon->Refresh(course->Exp());
    m_Star->Refresh(course->Exp());
    m_Finish->SetText(ToText(course->TotalTimes()));
    m_TotalUsePropsCount->SetText(ToText(course->TotalUsePropsCount()));
    m_TotalUseAttackPropsCount->SetText(ToText(course->TotalUseAttackPropsCount()));
    m_FastEraseSpeed->SetText(Language::SpeedPerMinute(course->FastEraseSpeed()));
    m_AverageSpeed->SetText(Language::SpeedPerMinute(AverageSpeed(*course)));
    const GameMode mode = SeasonMode(*m_Season);
    if (mode == GameMode::LastStand) m_Type->SetText(Language::LastStandMode());
    if (mode == GameMode::Competition) m_Type->SetText(Language::RankMode());
    const auto current = DivisionSeasonManager::Instance().CurrentSeason();
    // The toggle is set without raising its event, so the panel is shown or hidden by the direct
    // call that follows. With no current season the comparison fails for each row, and all start
    // folded.
    m_Toggle->SetIsOnWithoutNotify(current == m_Season);
    OnToggleValueChange(current == m_Season);
  }

  // Cells a minute over all the season's fights; with no time played, none.
  static int32_t AverageSpeed(const DivisionSeasonCourse& course) {
    // Keeps the division below from a zero divisor.
    if (course.TotalDuration() <= 0) return 0;
    // The casts come before the division, which would otherwise drop the fraction: 300 cells in
    // 400 seconds is 0.75 a second, so 45 a minute, where whole numbers would give 0.
    const float speed =
        static_cast<float>(course.TotalErasedCellsCount()) / static_cast<float>(course.TotalDuration()) * 60.0F;
    return RoundToInt(speed);
  }

 private:
  // Serves both the toggle and Refresh. Before the first season is set there is no mode to choose
  // a panel by, so it does nothing.
  void OnToggleValueChange(bool on) {
    if (!m_Season) return;
    const GameMode mode = SeasonMode(*m_Season);
    if (mode == GameMode::LastStand) pnlDetails->SetActive(on);
    if (mode == GameMode::Competition) pnlClassic->SetActive(on);
  }

  Ref<Label> m_SeasonName, m_SeasonDuration, m_ChampionTime, m_WinTime, m_EliminatingMax, m_EliminatingAll, m_BeatInOne,
      m_BeatAll, m_SurvivalInOne, m_AllGameTime;
  Ref<DivsionLabel> m_DivisionLable;
  Ref<DivsionIcon> m_DivsionIcon;
  Ref<DivisionStar> m_Star;
  // Shown for last-stand seasons; pnlClassic takes its place for competition ones.
  Ref<Node> pnlDetails;
  Ref<Toggle> m_Toggle;
  Ref<Label> m_Type;
  Ref<Node> pnlClassic;
  Ref<Label> m_Finish, m_WinTimeClassic, m_EliminatingMaxClassic, m_EliminatingAllClassic, m_TotalUsePropsCount,
      m_TotalUseAttackPropsCount, m_FastEraseSpeed, m_AverageSpeed;
  // Kept after Refresh because the toggle handler needs the season's mode to pick the panel.
  Shared<DivisionSeason> m_Season;
};

COMPONENT(UISeasonExperienceItem, m_SeasonName, m_SeasonDuration, m_ChampionTime, m_WinTime, m_EliminatingMax,
          m_EliminatingAll, m_BeatInOne, m_BeatAll, m_SurvivalInOne, m_AllGameTime, m_DivisionLable, m_DivsionIcon,
          m_Star, pnlDetails, m_Toggle, m_Type, pnlClassic, m_Finish, m_WinTimeClassic, m_EliminatingMaxClassic,
          m_EliminatingAllClassic, m_TotalUsePropsCount, m_TotalUseAttackPropsCount, m_FastEraseSpeed, m_AverageSpeed,
          OnToggleValueChange);

// Every season that the player took part in, the newest on top.
class UISeasonExperienceView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // The year is that of the opening day, so a season that runs over New Year is headed by the
    // year it began in.
    if (const auto season = ShownSeason())
      m_YearLable->SetText(Language::DivisionSeasonYearTextFormat(ToText(season->OpenDateRange.MinValue.Year())));
    const auto me = PlayerManager::MyStanding();
    // Without a standing the list is empty, and the view shows m_empty in place of rows. The
    // courses are held by value, so reversing them leaves the player's own data in order.
    auto courses = me ? me->DivisionSeasonCourses.Values() : std::vector<Shared<DivisionSeasonCourse>>{};
    // The newest comes on top only as long as Values() gives the oldest first.
    std::ranges::reverse(courses);
    m_ItemRoot.Rebuild(courses, &UISeasonExperienceItem::Refresh);
    m_empty->SetActive(courses.empty());
  }

  // Leaves the season screens altogether, not just this one.
  void OnClickClose() override { ClearAllSeasonViews(); }

  PooledRows<UISeasonExperienceItem> m_ItemRoot;
  Ref<Label> m_YearLable;
  Ref<Node> m_empty;
};

COMPONENT(UISeasonExperienceView, m_ItemRoot, m_YearLable, m_empty);

}  // namespace client
