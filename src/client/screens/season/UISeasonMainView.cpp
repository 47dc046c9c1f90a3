/*
 * Runs the season's main screen: a track of award nodes with a close look at one, the tabs between
 * season screens, and the texts that count down to the season's end. The view rebuilds the track
 * on opening and after each successful take of a node or of a season mission. A row only reports a
 * press; the view passes a take to TakeTrackNode, whose request shows the awards while the
 * manager's event redraws the track. TakeTrackNode and ClearAllSeasonViews also serve the other
 * season screens.
 */
#include <ranges>

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/lobby/GameModes.h"
#include "client/screens/rank/UIRankView.h"
#include "client/screens/season/SeasonRules.h"
#include "client/screens/season/SeasonTexts.h"
#include "client/screens/season/SeasonViews.h"
#include "client/ui/Views.h"
#include "client/ui/binding/Poll.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/settings/PlayerSettings.h"
#include "common/async/MessageLooper.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/AwardDefine.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "views/Season.h"

namespace client {

namespace {

// Stored among the player's clicked names, to mark that the help has already opened by itself.
constexpr const char* HelpKey = "UISeasonHelpView";
constexpr int64_t CheckSelfDelay = 100;

// What is left of the season: up to the end of its last day's hours, as its state counts.
TimeSpan TimeLeft(const DivisionSeason& season) {
  // With a last day of 30 June and daily hours that end at 22:00, the season ends on 30 June at
  // 22:00. Past that the result is negative, and both countdowns then stay at their lowest text.
  const DateTime end = season.OpenDateRange.MaxValue + Misc::Get()->DivisionSeasonOpenTimeRange.MaxValue;
  return end - ServerTimestamp::Instance().NowDateTime();
}

std::vector<std::string> AwardsOf(const DivisionSeasonPointAward& node) {
  return {node.Awards.begin(), node.Awards.end()};
}

}  // namespace

// One node of the season's track: what it gives, and whether it is reached or taken.
class UISeasonPointAwardItem : public Component {
 public:
  Event<const Shared<DivisionSeasonPointAward>&> OnClickPreview;
  // A reached node was pressed, to be taken by the track, which outlives the row's redrawing.
  Event<int32_t> OnClickTake;

  // Needs a standing, which it reads without a check; the view's Refresh returns before it builds
  // rows when there is none.
  void Refresh(const Shared<DivisionSeasonPointAward>& node, int32_t index) {
    m_Award = node;
    m_Index = index;
    const PlayerStanding& me = *PlayerManager::MyStanding();
    m_labPointIndex->SetText(ToText(index + 1));
    // Set before CountText is called, which reads it.
    m_Define = NodeFace(*node);
    m_imgIcon->SetSprite(NodeIcon(*node));
    m_labCount->SetText(CountText());
    m_labPoint->SetText(ToText(node->Point));
    bTaken = me.GetDivisionSeasonPointAwardState(index);
    // With 500 points, an untaken node at 400 can be taken and one at 600 cannot. It uses bTaken,
    // so that is worked out first.
    bCanTake = me.DivisionSeasonPoint() >= node->Point && !bTaken;
    const int32_t current = SeasonTrack::GetCurrentIndex();
    // With the current index at 3, nodes 0 to 3 are lit; at 0 none is.
    const bool lit = current != 0 && current >= index;
    GetNode().Set("quality", node->Quality);
    GetNode().Set("taken", bTaken);
    GetNode().Set("canTake", bCanTake);
    GetNode().Set("lit", lit);
    GetNode().Set("enabled", !bTaken);  // a taken node is not chosen again
  }

  // Readies a reused row for another node. Until the next Refresh it has no award, so ShowPreview
  // does nothing.
  void Clean() {
    SetChosen(false);
    m_Award = nullptr;
  }

  void SetChosen(bool chosen) { GetNode().Set("chosen", chosen); }

  // Only the nodes in sight run their lights.
  void DoOnScroll(const Rect& viewport) { _effects->SetActive(GetNode().WorldRect().Overlaps(viewport)); }
  // The view compares this with the previewed node to find the row to mark as chosen.
  const Shared<DivisionSeasonPointAward>& Award() const { return m_Award; }

  void ShowPreview() {
    if (m_Award && !bTaken) OnClickPreview(m_Award);
  }

 private:
  // The hint wins over the amount. Without one, an amount of 3 shows "3", and an amount below 1
  // leaves the label blank.
  std::string CountText() const {
    if (!m_Define) return {};
    if (!m_Define->AmountHint.empty()) return m_Define->AmountHint;
    return m_Define->Amount >= 1 ? ToText(m_Define->Amount) : std::string();
  }

  // A press on a reached node both previews it and asks to take it. On a node still ahead it only
  // previews, and on a taken one it does neither.
  void OnClick() {
    ShowPreview();
    if (bCanTake) OnClickTake(m_Index);
  }

  Ref<Image> m_imgIcon;
  Ref<Label> m_labCount;
  Ref<Label> m_labPointIndex;
  Ref<Label> m_labPoint;
  Ref<Node> _effects;
  Shared<DivisionSeasonPointAward> m_Award;
  Shared<AwardDefine> m_Define;
  // Counts from 0, as the take request does; the label shows one more.
  int32_t m_Index = 0;
  // Both flags hold the state as of the last Refresh, so a change in the standing shows only once
  // the track is redrawn.
  bool bCanTake = false;
  bool bTaken = false;
};

COMPONENT(UISeasonPointAwardItem, m_imgIcon, m_labCount, m_labPointIndex, m_labPoint, _effects, OnClick);

// The season's track of awards, with a close look at one of them, and the ways to the other season screens.
class UISeasonMainView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // Both take events lead to Refresh: a taken node changes its own look, and a taken season
    // mission can change which nodes are within reach.
    WhileOpen(DivisionSeasonManager::Instance().OnTakePointAward, this, &UISeasonMainView::OnTakePointAward);
    WhileOpen(MissionManager::Instance().OnTakeMissionAward, this, &UISeasonMainView::OnTakeMissionAward);
    WhileOpen(m_scroll->OnScrolled, this, [this](Vec2) { OnScroll(); });
    Refresh();
    _openTimeWindow->SetText(Language::DivisionSeasonOpenTimeRange(OpeningTime(), ClosingTime()));
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    // Opens the track at the player's progress. The slider got its value from Refresh in
    // DoOpenStart, so this has to come later.
    m_scroll->SetHorizontalPosition(m_AwardSlider->Value());
    auto& clicked = PlayerSettings::Settings().ClickedNames;
    // The help opens by itself only when Add answers true for the key; the settings are saved
    // then, so that the mark is kept.
    if (PlayerSettings::Add(clicked, HelpKey)) {
      UIViewManager::ShowView(views::UISeasonHelpView);
      PlayerSettings::Save();
    }
  }

  void Refresh() override {
    const auto season = ShownSeason();
    if (!season || !PlayerManager::MyStanding()) return;
    // Rows are built from indices rather than nodes, because the taken state and the take request
    // both go by index. The lambda borrows the local season by reference, so it may run only while
    // Refresh does.
    m_PointAwardRoot.Rebuild(std::views::iota(0, season->PointAwards.Count()),
                             [this, &season](UISeasonPointAwardItem& item, int32_t index) {
                               // Comes before Refresh, which does not touch the chosen mark; a
                               // reused row would otherwise keep the highlight of its earlier
                               // node.
                               item.Clean();
                               item.Refresh(season->PointAwards[index], index);
                               item.OnClickPreview.Add(this, &UISeasonMainView::ShowPreview);
                               item.OnClickTake.Add(this, &UISeasonMainView::Take);
                             });
    // A next level of 4 on a track of 10 nodes puts the slider at 3 of 10. The lower bound of 1
    // keeps the length above zero on an empty track.
    m_AwardSlider->SetProgress(SeasonTrack::GetNextLevel() - 1, std::max(m_PointAwardRoot.Count(), 1));
    // Has to follow the rebuild, since it picks its row by index.
    ShowCurrentPreview();
    // Once the new rows have their places.
    MessageLooper::Instance().DelayPost(CheckSelfDelay, &OpenScope(), [this] { OnScroll(); });
  }

  void OnScroll() {
    // Measured once for all rows, in the same world coordinates as the rows' own rectangles.
    const Rect viewport = m_scroll->GetNode().WorldRect();
    for (const auto& item : m_PointAwardRoot.DisplayItems()) item->DoOnScroll(viewport);
  }

  void ShowCurrentPreview() {
    const int32_t next = SeasonTrack::GetNextIndex();
    // Keeps an empty track, or an index past its end, from reaching the row lookup.
    if (next >= m_PointAwardRoot.Count()) return;
    m_PointAwardRoot[next].ShowPreview();
  }

  void ShowPreview(const Shared<DivisionSeasonPointAward>& node) {
    // Goes over all rows, so the mark leaves the earlier node as it lands on the new one, even if
    // the node has no face to show.
    for (const auto& item : m_PointAwardRoot.DisplayItems()) item->SetChosen(item->Award() == node);
    const auto face = NodeFace(*node);
    if (!face) return;
    m_Preview->SetSprite(SpriteAtlasHelper::GetSprite(face->BigIconAtlas, face->BigIcon));
    m_Describe->SetText(face->Description);
    m_AwardName->SetText(face->DisplayName);
    // Holds the text keys rather than their texts, which are fetched by the call below at each
    // preview.
    static const std::array<TextKey, 3> qualities{Language::Rare, Language::Epic, Language::Legend};
    // Quality indexes the array, so only 0 to 2 may pass.
    if (node->Quality < 0 || node->Quality >= static_cast<int32_t>(qualities.size())) return;
    m_AwardQuality->Set("quality", node->Quality);
    m_labQuality->SetText(qualities[static_cast<size_t>(node->Quality)]());
  }

  void Take(int32_t index) { TakeTrackNode(OpenScope(), index); }

  // Whoever took it, the track redraws; the request shows what it gave.
  void OnTakePointAward(DivisionSeasonManager&, int32_t code, int32_t) {
    if (code == EC::Success) Refresh();
  }

  void OnTakeMissionAward(MissionManager&, int32_t code, const Shared<MissionDefine>& mission, int32_t) {
    // The mission may be null, so it is tested before its type is read. Missions of other types do
    // not redraw the track.
    if (code == EC::Success && mission && mission->Type == MissionType::DivisionSeason) Refresh();
  }

  // The buttons for experience, record and mission do nothing without a current season; rank, help
  // and preview open regardless.
  static bool IsCurrent() { return DivisionSeasonManager::Instance().CurrentSeason() != nullptr; }

  void OnClickRank() { RankPages::ShowPage("toglDivision"); }
  void OnClickExperience() {
    if (IsCurrent()) UIViewManager::ShowView(views::UISeasonExperienceView);
  }
  void OnClickRecord() {
    if (IsCurrent()) UIViewManager::ShowView(views::UISeasonHistoryView);
  }
  void OnClickMission() {
    if (IsCurrent()) UIViewManager::ShowView(views::UISeasonMissionView);
  }
  void OnClickHelp() { UIViewManager::ShowView(views::UISeasonHelpView); }
  void OnClickPreview() { UIViewManager::ShowView(views::UISeasonAwardPreviewView); }

  // What the first node not yet taken gives; the last node's once all are taken.
  void OnClickAward() {
    const auto season = DivisionSeasonManager::Instance().CurrentSeason();
    if (!season || season->PointAwards.empty()) return;
    const PlayerStanding& me = *PlayerManager::MyStanding();
    // With five nodes and the first two taken, this stops at index 2; with all five taken, at 4.
    // The bound keeps the index on a real node, given that the list is known not to be empty.
    int32_t index = 0;
    while (index + 1 < season->PointAwards.Count() && me.GetDivisionSeasonPointAwardState(index)) ++index;
    UIAwardView::ShowAwardView(AwardsOf(*season->PointAwards[index]), Language::AwardPreview());
  }

  void OnClickPlay() {
    const auto& seasons = DivisionSeasonManager::Instance();
    // The order of the cases matters: a season closed for today is tested before the next season,
    // so the player is told today's hours rather than a later opening date.
    if (seasons.CurrentSeason() && seasons.State() == DivisionSeasonState::TodayOpened) {
      GameModes::CreateRoom("Solo", "Match", GameMode::Competition, PropsModeOption::Have);
    } else if (seasons.State() == DivisionSeasonState::TodayClosed) {
      HintUtility::ShowHint(EC::ToString(EC::DivisionSeasonTodayClosed, OpeningTime(), ClosingTime()));
    } else if (const auto next = seasons.NextSeason()) {
      const DateTime opening = next->OpenDateRange.MinValue;
      HintUtility::ShowHint(EC::ToString(EC::DivisionSeasonClosed, opening.Month(), opening.Day()));
    } else {
      HintUtility::ShowHint(Language::NoNextSeason());
    }
  }

  void OnClickClose() override { ClearAllSeasonViews(); }

  // Row and node share an index, which lets ShowCurrentPreview pick a row by its node's number.
  PooledRows<UISeasonPointAwardItem> m_PointAwardRoot;
  Ref<ScrollView> m_scroll;
  Ref<Label> _openTimeWindow;
  Ref<Slider> m_AwardSlider;
  Ref<Image> m_Preview;
  Ref<Label> m_Describe;
  Ref<Label> m_AwardName;
  Ref<Node> m_AwardQuality;
  Ref<Label> m_labQuality;
};

COMPONENT(UISeasonMainView, m_PointAwardRoot, m_scroll, _openTimeWindow, m_AwardSlider, m_Preview, m_Describe,
          m_AwardName, m_AwardQuality, m_labQuality, OnClickRank, OnClickExperience, OnClickRecord, OnClickMission,
          OnClickHelp, OnClickPreview, OnClickAward, OnClickPlay);

// The tabs along the season screens. A tab opens its screen in front, and closes the track and the missions behind it.
class UISeasonType : public Component {
  // Leaves out the main view, which the award tab shows straight afterwards.
  static void ClearView() {
    for (const auto* name : {&views::UISeasonMissionView, &views::UISeasonExperienceView, &views::UISeasonHistoryView,
                             &views::UISeasonRankAwardView})
      UIViewManager::HidView(*name);
  }

  static void HideView() {
    for (const auto* name : {&views::UISeasonMissionView, &views::UISeasonRankAwardView, &views::UISeasonMainView})
      UIViewManager::HidView(*name);
  }

  static void OpenInFront(const ViewName& name) {
    // Hiding comes first because the wanted screen may itself be on HideView's list; the other way
    // round, it would be closed as soon as it opened.
    HideView();
    // HideView leaves the experience and history screens alone, so one of them may still be open;
    // moving the new screen to the end of its siblings puts it in front. ShowView may return
    // nothing, hence the test.
    if (const auto view = UIViewManager::ShowView(name)) view->GetNode().SetAsLastSibling();
  }

  void OnClickSeasonAward() {
    ClearView();
    UIViewManager::ShowView(views::UISeasonMainView);
  }
  void OnClickSeasonMission() { OpenInFront(views::UISeasonMissionView); }
  void OnClickSeasonExp() { OpenInFront(views::UISeasonExperienceView); }
  void OnClickSeasonHistory() { OpenInFront(views::UISeasonHistoryView); }
  void OnClickRankAward() { OpenInFront(views::UISeasonRankAwardView); }
};

COMPONENT(UISeasonType, OnClickSeasonAward, OnClickSeasonMission, OnClickSeasonExp, OnClickSeasonHistory,
          OnClickRankAward);

// The request belongs to the owner passed in, which the season screens give as their open scope.
// The callback captures nothing, so it leans on no view: it looks up the season and the node anew
// when the answer comes, and shows no awards if either is gone.
void TakeTrackNode(const common::Object& owner, int32_t index) {
  DivisionSeasonManager& seasons = DivisionSeasonManager::Instance();
  Request(owner, seasons.OnTakePointAward, seasons.TakePointAward(index), [](int32_t taken) {
    const auto season = ShownSeason();
    if (const auto node = season ? TrackNode(*season, taken) : nullptr)
      UIAwardView::ShowAwardView(AwardsOf(*node), Language::GetAward());
  });
}

// Used by the close buttons of the season screens, so closing one leaves them all.
void ClearAllSeasonViews() {
  for (const auto* name : {&views::UISeasonMainView, &views::UISeasonMissionView, &views::UISeasonExperienceView,
                           &views::UISeasonHistoryView, &views::UISeasonRankAwardView})
    UIViewManager::HidView(*name);
}

// The season's name, its dates, and how long it has left.
class UISeasonDuration : public Component {
  // The name and dates are written once on enabling; only the time left is polled.
  void OnEnabled() override {
    Refresh(ShownSeason());
    PollWhileActive(1000, this, &UISeasonDuration::CheckTimeRemaining);
  }

  void Refresh(const Shared<DivisionSeason>& season) {
    // Without a season the texts and the season held so far stay as they are.
    if (!season) return;
    m_Season = season;
    m_SeasonTheme->SetText(Language::SeasonThemeText());
    m_SeasonName->SetText(season->Name);
    m_SeasonDuration->SetText(season->OpenDateRange.MinValue.ToString("yyyy/MM/dd") + "-" +
                              season->OpenDateRange.MaxValue.ToString("yyyy/MM/dd"));
  }

  void CheckTimeRemaining() {
    if (!m_Season) return;
    const TimeSpan left = TimeLeft(*m_Season);
    // Tested from the largest unit down: 2 days 5 hours shows 2 days, 5 hours 40 minutes shows 5
    // hours, and 40 seconds or a time already past shows the last text. Hours() and Minutes() give
    // only their own part of the span, which is enough because the larger units are ruled out by
    // then.
    if (left >= TimeSpan::FromDays(1))
      m_TimeRemaining->SetText(Language::SeasonDayTimeRemaining(static_cast<int32_t>(left.TotalDays())));
    else if (left >= TimeSpan::FromHours(1))
      m_TimeRemaining->SetText(Language::SeasonHourTimeRemaining(left.Hours()));
    else if (left >= TimeSpan::FromMinutes(1))
      m_TimeRemaining->SetText(Language::SeasonMinuteTimeRemaining(left.Minutes()));
    else
      m_TimeRemaining->SetText(Language::SeasonOneMinuteRemaining());
  }

  Ref<Label> m_SeasonTheme;
  Ref<Label> m_SeasonName;
  Ref<Label> m_SeasonDuration;
  Ref<Label> m_TimeRemaining;
  Shared<DivisionSeason> m_Season;
};

COMPONENT(UISeasonDuration, m_SeasonTheme, m_SeasonName, m_SeasonDuration, m_TimeRemaining);

// The whole days that the season has left, and 1 on its last.
class SeasonCountDown : public Component {
  void OnEnabled() override { PollWhileActive(1000, this, &SeasonCountDown::CheckTimeRemaining); }

  void CheckTimeRemaining() {
    const auto season = DivisionSeasonManager::Instance().CurrentSeason();
    if (!season) return;
    const TimeSpan left = TimeLeft(*season);
    // The cast drops the part day: 2 days 23 hours shows 2. Under a day gives 0, which the lower
    // bound lifts to 1, as it does a negative rest.
    m_TimeRemaining->SetText(ToText(std::max<int64_t>(static_cast<int64_t>(left.TotalDays()), 1)));
  }

  Ref<Label> m_TimeRemaining;
};

COMPONENT(SeasonCountDown, m_TimeRemaining);

}  // namespace client
