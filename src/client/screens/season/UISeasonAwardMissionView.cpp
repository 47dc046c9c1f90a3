#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/season/SeasonRules.h"
#include "client/screens/season/SeasonTexts.h"
#include "client/screens/season/SeasonViews.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "common/records/MemberName.h"
#include "models/economy/AwardDefine.h"
#include "models/general/Misc.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "views/Lobby.h"
#include "views/Room.h"
#include "views/Season.h"

namespace client {

namespace {

constexpr size_t ShownMissions = 3;

// The season's screens are open to a player whose best score opened ranked play, while a season runs.
bool MayEnter() {
  const auto me = PlayerManager::MyPlayer();
  return me && DivisionSeasonManager::Instance().CurrentSeason() && me->MaxScore() >= Misc::Get()->ScoreOfMatchFight;
}

// The way in: the settlement while the last season's end is still to be seen, else the lobby and then the screens.
// In a room the screens open over it, since closing the room would leave it.
void EnterSeason(std::initializer_list<const ViewName*> screens) {
  if (!MayEnter()) return;
  if (PlayerManager::MyPlayer()->HasHint(HintType::LastDivisionSeasonAward)) {
    UIViewManager::ShowView(views::UISeasonSettlementView);
    return;
  }
  if (!UIViewManager::ViewIsShow(views::UIRoomView)) {
    UIViewManager::HidAllView();
    UIViewManager::ShowView(views::UILobbyView);
  }
  for (const ViewName* screen : screens) UIViewManager::ShowView(*screen);
}

// The progress from the last node reached to the next; full once every node is.
float TrackShare(const Player& me, const DivisionSeason& season) {
  if (SeasonTrack::IsComplete()) return 1;
  const auto next = TrackNode(season, SeasonTrack::GetNextIndex());
  const auto current = TrackNode(season, SeasonTrack::GetCurrentIndex());
  const int32_t base = SeasonTrack::GetCurrentIndex() == 0 || !current ? 0 : current->Point;
  const int32_t span = (next ? next->Point : 0) - base;
  return span > 0 ? static_cast<float>(me.DivisionSeasonPoint() - base) / static_cast<float>(span) : 1;
}

}  // namespace

// One season mission in the lobby: what to do, how far it has come, and the stars that it gives.
class UISeasonAwardMissionItem : public Component {
 public:
  void Init(const Shared<MissionRecord>& record) {
    if (!record) return;
    Clear();
    m_Record = record;
    m_watching.Add(record->PropertyChanged, this, [this](ObservableRecord&, std::string_view name) {
      static const MemberName<MissionRecord> progress(&MissionRecord::Progress);
      if (name == progress) RefreshUI();
    });
    RefreshUI();
  }

  void Clear() {
    m_watching.Clear();
    m_Record = nullptr;
  }

 private:
  void RefreshUI() {
    const auto define = m_Record->Define();
    const MissionState state = m_Record->State();
    GetNode().Set("done", state == MissionState::Finished || state == MissionState::Taken);
    GetNode().Set("finished", state == MissionState::Finished);
    m_labDescribe->SetText(define->DisplayName);
    m_labCount->SetText(Language::MissionProcess(m_Record->Progress(), define->MaxProgress));
    m_Slider->SetProgress(m_Record->Progress(), std::max(define->MaxProgress, 1));
    const auto award =
        define->Awards.empty() ? nullptr : DefineManager::Instance().GetDefine<AwardDefine>(define->Awards.front());
    m_Point->SetText(award ? ToText(award->Amount) : std::string());
  }

  void OnDestroyed() override { Clear(); }
  void OnClickMission() { EnterSeason({&views::UISeasonMainView, &views::UISeasonMissionView}); }

  Ref<Label> m_labDescribe;
  Ref<Label> m_labCount;
  Ref<Label> m_Point;
  Ref<Slider> m_Slider;
  Shared<MissionRecord> m_Record;
  Subscriptions m_watching;
};

COMPONENT(UISeasonAwardMissionItem, m_labDescribe, m_labCount, m_Point, m_Slider, OnClickMission);

// The season in a corner of the lobby and the room: the level, the way to the next node, the three missions that
// matter most, and the pass. It redraws at most once an interval, however much changes in it.
class UISeasonAwardMissionView : public Component {
 public:
  void Init() {
    Clear();
    m_IsDirty = false;
    if (const auto me = PlayerManager::MyPlayer()) {
      m_following.Add(me->MissionRecords.OnItemChanged, this, [this](MissionRecord& record) {
        if (record.Define() && record.Define()->Type == MissionType::DivisionSeason) MarkDirty();
      });
      m_following.Add(MissionManager::Instance().OnTakeMissionAward, this,
                      [this](MissionManager&, int32_t code, const Shared<MissionDefine>& mission, int32_t) {
                        if (code == EC::Success && mission && mission->Type == MissionType::DivisionSeason) MarkDirty();
                      });
      m_following.Add(DivisionSeasonManager::Instance().OnStateChanged, this, [this] { MarkDirty(); });
    }
    RefreshMissionList();
  }

  void Clear() {
    m_following.Clear();
    m_redraw.Stop();
  }

 private:
  void OnEnabled() override { Init(); }
  void OnDisabled() override { Clear(); }

  // The first change of an interval sets the redraw at its end; the others ride along.
  void MarkDirty() {
    if (std::exchange(m_IsDirty, true)) return;
    m_redraw.After(m_TimerInterval, this, [this] {
      m_IsDirty = false;
      RefreshMissionList();
    });
  }

  void RefreshMissionList() {
    const auto me = PlayerManager::MyPlayer();
    const auto season = DivisionSeasonManager::Instance().CurrentSeason();
    GetNode().Set("open", season != nullptr);
    if (!me || !season) return;
    RefreshVip();
    for (const auto& row : m_Root.DisplayItems()) row->Clear();
    auto missions = SeasonMissions(*me, *season, true);
    if (missions.size() > ShownMissions) missions.resize(ShownMissions);
    m_Root.Rebuild(missions, &UISeasonAwardMissionItem::Init);
    m_Level->SetText(Language::SeasonMissionLevel(ToText(SeasonTrack::GetNextLevel())));
    m_Slider->SetValue(TrackShare(*me, *season));
  }

  // The pass is offered while it can be bought and some node is still ahead.
  void RefreshVip() { m_BuyVip->SetActive(CanBuySeasonVip() && !SeasonTrack::IsComplete()); }

  void OnClickSeason() { EnterSeason({&views::UISeasonMainView}); }

  void OnClickVIP() {
    if (!CanBuySeasonVip()) return Logger::LogError("Already Buy Season Vip");
    UIViewManager::ShowView(views::UISeasonMissionView);
    UIViewManager::ShowView(views::UISeasonVipActivityView);
  }

  PooledRows<UISeasonAwardMissionItem> m_Root;
  int m_TimerInterval = 1000;
  Ref<Label> m_Level;
  Ref<Slider> m_Slider;
  Ref<Node> m_BuyVip;
  bool m_IsDirty = false;
  Subscriptions m_following;
  Timer m_redraw;
};

COMPONENT(UISeasonAwardMissionView, m_Root, m_TimerInterval, m_Level, m_Slider, m_BuyVip, OnClickSeason, OnClickVIP);

}  // namespace client
