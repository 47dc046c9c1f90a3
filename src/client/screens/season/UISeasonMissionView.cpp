#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/platform/OpenManager.h"
#include "client/screens/lobby/RankModeEntry.h"
#include "client/screens/mission/MissionRows.h"
#include "client/screens/season/SeasonEffects.h"
#include "client/screens/season/SeasonRules.h"
#include "client/screens/season/SeasonTexts.h"
#include "client/screens/season/SeasonViews.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIFlyAwardManager.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "client/widgets/awards/DropItems.h"
#include "common/async/MessageLooper.h"
#include "common/timers/Timer.h"
#include "engine/tween/Animator.h"
#include "models/player/Player.h"
#include "views/Season.h"
#include "views/VIP.h"

namespace client {

namespace {

constexpr const char* SeasonVipGoodsName = "PlayerVip1M_Season";
constexpr int32_t VipReach = 2000;  // the points that the pass brings within reach
constexpr int64_t LevelUpDelay = 1200;

// The purchase's own screens, over which the level-up waits.
bool ShowsVipPurchase() {
  return UIViewManager::ViewIsShow(views::UIVIPrivilegeView) || UIViewManager::ViewIsShow(views::UIVIPBuySuccessView);
}

int32_t PointAt(const DivisionSeason& season, int32_t index) {
  const auto node = TrackNode(season, index);
  return node ? node->Point : 0;
}

// How far the player is into the segment of the track that they are on, and how long it is. Once every node is
// reached, and on a track of one node, the segment is full.
std::pair<int32_t, int32_t> Segment(const DivisionSeason& season, int32_t points) {
  const int32_t next = SeasonTrack::GetNextIndex(), current = SeasonTrack::GetCurrentIndex();
  if (SeasonTrack::IsComplete()) {
    const int32_t span = std::max(PointAt(season, current) - PointAt(season, current - 1), 1);
    return {span, span};
  }
  if (current == 0 && points < PointAt(season, 0)) return {points, PointAt(season, next)};
  const int32_t base = current == 0 ? 0 : PointAt(season, current);
  return {points - base, PointAt(season, next) - base};
}

}  // namespace

bool CanBuySeasonVip() {
  const auto me = PlayerManager::MyPlayer();
  if (!me) return false;
  for (const auto& record : me->MissionRecords.Values()) {
    if (IsSeasonVip(*record) && (record->State() == MissionState::Finished || record->State() == MissionState::Taken))
      return false;
  }
  return true;
}

void ShowSeasonVip(bool forcePop) {
  const int32_t me = PlayerManager::MyUserId();
  if (!SwitchHelper::SwitchIsOn(SwitchNames::ShowSeasonVipActivity) || !CanBuySeasonVip() ||
      OpenManager::HasOpened(me, views::UISeasonVipActivityView))
    return;
  if (forcePop)
    UIForcePopViewManager::AddPopView(views::UISeasonVipActivityView);
  else
    UIViewManager::ShowView(views::UISeasonVipActivityView);
}

// The season's missions of the day, the week and the whole season, and the box that levels up with their points.
class UISeasonMissionPage : public Component {
 public:
  void Refresh() {
    const auto me = PlayerManager::MyPlayer();
    const auto season = ShownSeason();
    if (!me || !season) return;
    RefreshPage(*me, *season, MissionResetMode::Daily, m_DailyRoot);
    RefreshPage(*me, *season, MissionResetMode::Weekly, m_WeeklyRoot);
    RefreshPage(*me, *season, MissionResetMode::DivisionSeasonally, m_DivisionSeasonallyRoot);
  }

 private:
  static void RefreshPage(const Player& me, const DivisionSeason& season, MissionResetMode mode,
                          PooledRows<UIMissionItem>& rows) {
    auto missions = SeasonMissions(me, season);
    std::erase_if(missions, [mode](const auto& record) { return record->Define()->ResetMode != mode; });
    rows.Rebuild(missions, &UIMissionItem::Refresh);
  }

  PooledRows<UIMissionItem> m_DailyRoot;
  PooledRows<UIMissionItem> m_WeeklyRoot;
  PooledRows<UIMissionItem> m_DivisionSeasonallyRoot;
};

COMPONENT(UISeasonMissionPage, m_DailyRoot, m_WeeklyRoot, m_DivisionSeasonallyRoot);

class UISeasonMissionView : public UIBaseView {
 public:
  static constexpr const char* FLY_EFFECT = "Art/Effect/PFB/Season_FlyPoint";

 private:
  static constexpr float FlySeconds = 1;
  static constexpr float CountSeconds = 1;

  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_IsDirty = false;
    m_levelUpWaits = false;
    m_redraw.Stop();
    m_waitForPurchase.Stop();
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    WhileOpen(DivisionSeasonManager::Instance().OnTakePointAward, this, &UISeasonMissionView::OnTakePointAward);
    WhileOpen(MissionManager::Instance().OnTakeMissionAward, this, &UISeasonMissionView::OnTakeMissionAward);
    if (const auto me = PlayerManager::MyPlayer())
      WhileOpen(me->MissionRecords.OnItemChanged, this, &UISeasonMissionView::OnItemChanged);
    WhileOpen(m_DBBox->OnComplete, this, [this] { m_DBBox->SetActive(false); });
    m_CurrentLevel = SeasonTrack::GetNextLevel();
    m_DBBox->Stop();
    m_DBBox->SetActive(false);
    RefreshBox();
    CheckIsVip();
    m_DefaultToggle->SetIsOn(true);
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    ShowSeasonVip(true);
  }

  void DoCloseStart() override {
    UIBaseView::DoCloseStart();
    m_redraw.Stop();
    m_waitForPurchase.Stop();
  }

  void DoParseOpenParams(const std::string& params) override {
    if (params == "Rank") RankModeEntry::PlayRank();
  }

  void RefreshBox() {
    m_Page->Refresh();
    const auto me = PlayerManager::MyPlayer();
    const auto season = ShownSeason();
    if (!me || !season) return;
    const auto [have, span] = Segment(*season, me->DivisionSeasonPoint());
    m_Level->SetText(Language::SeasonMissionLevel(ToText(SeasonTrack::GetNextLevel())));
    m_DropText->SetNumber(SeasonTrack::GetNextLevel());
    m_Slider->SetProgress(have, std::max(span, 1));
    m_Point->SetNumber(have);
    m_MaxPoint->SetNumber(span);
    m_btnAutoTake->SetActive(!TakeableNodes(*me, *season).empty());
  }

  // The nodes that the points reach and that wait to be taken.
  static std::vector<int32_t> TakeableNodes(const Player& me, const DivisionSeason& season) {
    std::vector<int32_t> nodes;
    for (int32_t index = 0; index < season.PointAwards.Count(); ++index) {
      if (me.DivisionSeasonPoint() >= season.PointAwards[index]->Point && !me.GetDivisionSeasonPointAwardState(index))
        nodes.push_back(index);
    }
    return nodes;
  }

  // Takes every award that the points reach at once, a request for each.
  void AutoTakeBox() {
    const auto me = PlayerManager::MyPlayer();
    const auto season = ShownSeason();
    if (!me || !season) return;
    for (const int32_t index : TakeableNodes(*me, *season)) TakeTrackNode(OpenScope(), index);
  }

  // The pass is offered while it can be bought and some node is still ahead.
  void CheckIsVip() { m_BuyVip->SetActive(CanBuySeasonVip() && !SeasonTrack::IsComplete()); }

  void OnItemChanged(MissionRecord& record) {
    if (record.Define() && record.Define()->Type == MissionType::DivisionSeason) MarkDirty();
    CheckIsVip();
    // The stars that the pass brings fly into the bar while its mission waits to be claimed.
    const auto me = PlayerManager::MyPlayer();
    for (const auto& each : me ? me->MissionRecords.Values() : std::vector<Shared<MissionRecord>>{}) {
      if (IsSeasonVip(*each) && each->State() == MissionState::Finished)
        SeasonEffects::Fly(FLY_EFFECT, m_VipTransform, m_transform->Position(), m_Slider->GetNode().Position(),
                           FlySeconds);
    }
  }

  // The first change of an interval sets the redraw at its end; the others ride along.
  void MarkDirty() {
    if (std::exchange(m_IsDirty, true)) return;
    m_redraw.After(m_TimerInterval, this, &UISeasonMissionView::OnTick);
  }

  void OnTakeMissionAward(MissionManager&, int32_t code, const Shared<MissionDefine>& mission, int32_t) {
    if (code == EC::Success && mission && mission->Type == MissionType::DivisionSeason) {
      MarkDirty();
      if (SeasonTrack::GetNextLevel() != m_CurrentLevel) LevelUp();
      bool flew = false;
      UIFlyAwardManager::Instance().Foreach(EFlyAwardType::fatDivisionMission, [&](const UIFlyAwardItem& item) {
        flew |= SeasonEffects::Fly(FLY_EFFECT, m_transform, item.m_SrcPos, m_transform->Position(), FlySeconds);
      });
      if (flew) UISound::PlayOneShot(_trailingFlySound);
    }
    UIFlyAwardManager::Instance().Remove(EFlyAwardType::fatDivisionMission);
  }

  // The box bursts open at once; its numbers count up and the level-up shows once the stars have landed, or once
  // the pass's own screens have gone.
  void LevelUp() {
    m_DBBox->SetActive(true);
    m_DBBox->Play("newAnimation", 1);
    if (ShowsVipPurchase()) {
      m_levelUpWaits = true;
      m_waitForPurchase.Every(m_TimerInterval, this, &UISeasonMissionView::LevelUpAfterPurchase);
      return;
    }
    MessageLooper::Instance().DelayPost(LevelUpDelay, &OpenScope(), [this] { BoxLevelUp(); });
  }

  void BoxLevelUp() {
    const int32_t next = SeasonTrack::GetNextLevel();
    if (next == m_CurrentLevel) return;
    const auto me = PlayerManager::MyPlayer();
    const auto season = ShownSeason();
    if (me && season) {
      const auto [have, span] = Segment(*season, me->DivisionSeasonPoint());
      CountUp(m_DropText, next);
      CountUp(m_Point, have);
      CountUp(m_MaxPoint, span);
    }
    ShowSeasonLevelUp(m_CurrentLevel, next);
    m_CurrentLevel = next;
  }

  static void CountUp(const Ref<Label>& label, int32_t to) {
    if (const auto counter = label->GetComponent<UIDropCoinText>()) counter->Play(0, to, CountSeconds);
  }

  // Whoever took it, the box redraws; the request shows what it gave.
  void OnTakePointAward(DivisionSeasonManager&, int32_t code, int32_t) {
    if (code == EC::Success) MarkDirty();
  }

  // Redraws at most once an interval, however many missions change in it.
  void OnTick() {
    m_IsDirty = false;
    RefreshBox();
  }

  void LevelUpAfterPurchase() {
    if (ShowsVipPurchase()) return;
    m_waitForPurchase.Stop();
    m_levelUpWaits = false;
    BoxLevelUp();
  }

  void OnClickGoToVIP() { UIViewManager::ShowView(views::UISeasonVipActivityView); }
  void OnClickBack() {
    UIViewManager::ShowView(views::UISeasonMainView);
    Close();
  }
  void OnClickClose() override { ClearAllSeasonViews(); }

  Ref<UISeasonMissionPage> m_Page;
  Ref<Slider> m_Slider;
  Ref<Label> m_Level;
  Ref<Label> m_DropText;  // the level on the box
  Ref<Label> m_Point;
  Ref<Label> m_MaxPoint;
  Ref<Toggle> m_DefaultToggle;
  Ref<Node> m_BuyVip;
  Ref<Node> m_btnAutoTake;
  Ref<Node> m_transform;     // where the stars land
  Ref<Node> m_VipTransform;  // what the pass's stars fly in
  Ref<Animator> m_DBBox;     // the box that bursts at a new level
  std::string _trailingFlySound = "Art/Sound/Star";
  int m_TimerInterval = 1000;
  int32_t m_CurrentLevel = 0;  // the level that the player last saw
  bool m_IsDirty = false;
  bool m_levelUpWaits = false;
  Timer m_redraw;
  Timer m_waitForPurchase;
};

COMPONENT(UISeasonMissionView, m_Page, m_Slider, m_Level, m_DropText, m_Point, m_MaxPoint, m_DefaultToggle, m_BuyVip,
          m_btnAutoTake, m_transform, m_VipTransform, m_DBBox, _trailingFlySound, m_TimerInterval, OnClickGoToVIP,
          OnClickBack, AutoTakeBox);

// One award that the pass brings within reach.
class UISeasonVipActivityItem : public Component {
 public:
  void Refresh(const Shared<DivisionSeasonPointAward>& node) {
    GetNode().Set("quality", node->Quality);
    m_Icon->SetSprite(NodeIcon(*node));
  }

 private:
  Ref<Image> m_Icon;
};

COMPONENT(UISeasonVipActivityItem, m_Icon);

// The offer of the season pass, with the awards that its stars would reach. It goes once the pass is bought.
class UISeasonVipActivityView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    OpenManager::ReportViewOpen(PlayerManager::MyUserId(), views::UISeasonVipActivityView);
    if (const auto me = PlayerManager::MyPlayer())
      WhileOpen(me->MissionRecords.OnItemChanged, this, [this](MissionRecord&) {
        if (!CanBuySeasonVip()) Close();
      });
    RefreshAward();
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    if (!CanBuySeasonVip()) Close();
  }

  void RefreshAward() {
    const auto me = PlayerManager::MyPlayer();
    const auto season = ShownSeason();
    if (!me || !season) return;
    const int32_t start = SeasonTrack::GetNextIndex(), reach = me->DivisionSeasonPoint() + VipReach;
    std::vector<Shared<DivisionSeasonPointAward>> nodes;
    for (int32_t index = start; index < season->PointAwards.Count(); ++index) {
      if (season->PointAwards[index]->Point > reach) break;
      nodes.push_back(season->PointAwards[index]);
    }
    m_AwardRoot.Rebuild(nodes, &UISeasonVipActivityItem::Refresh);
    m_TextCanUnlockCount->SetText(Language::SeasonVipCanUnlock(static_cast<int32_t>(nodes.size())));
  }

  void OnClickBuy() {
    if (CanBuySeasonVip())
      UIGoodPreviewBase::Buy(SeasonVipGoodsName, false);
    else
      Logger::LogError("can not buy season vip!");
  }

  Ref<Label> m_TextCanUnlockCount;
  PooledRows<UISeasonVipActivityItem> m_AwardRoot;
};

COMPONENT(UISeasonVipActivityView, m_TextCanUnlockCount, m_AwardRoot, OnClickBuy);

}  // namespace client
