/*
 * Counts what a player can claim and shows it as red dots, marks controls that were never clicked,
 * and reports unread mail. `CountClaimable` sends each hint kind to one of the counters before it,
 * which walk the player's mission or achievement records. `UIMissionHint` adds these counts up for
 * its own kinds and redraws when the records, the points or the membership change.
 * `NeverClickedHint` and `UnreadMailCountWatcher` work apart from the counting and keep
 * subscriptions of their own.
 */
#include "client/screens/mission/MissionHints.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/progression/ActivityDefineExtensions.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/managers/social/MailManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/portal/ITavixGameHallPlatform.h"
#include "client/screens/mission/TavixGameMissions.h"
#include "client/ui/Views.h"
#include "client/ui/settings/PlayerSettings.h"
#include "client/widgets/player/PlayerWidget.h"
#include "models/data/Map.h"
#include "models/player/Player.h"
#include "models/progression/Achievement.h"
#include "models/progression/DivisionSeason.h"
#include "models/social/mail/Mail.h"

namespace client {

ENUM_NAMES(MissionHintType, mhtAll, mhtDay, mhtWeek, mhtPVE, mhtAch, mhtActive, mhtGuide, mhtDay7Guide, mhtTavixGame,
           mhtTavixGameVIP, mhtSeason, mhtDaySeason, mhtWeekSeason, mhtDivisionSeasonally);

namespace {

// Counts the records of the given types that are finished but not yet taken; once the award is
// taken the state moves on and the record drops out.
int32_t CountFinished(const Player& player, std::initializer_list<MissionType> types) {
  int32_t count = 0;
  for (const auto& record : player.MissionRecords.Values()) {
    // A record can come without a define, so each counter here checks for one before reading its
    // type.
    const auto define = record->Define();
    if (define && record->State() == MissionState::Finished && std::ranges::find(types, define->Type) != types.end())
      ++count;
  }
  return count;
}

int32_t CountFinishedAchievements(const Player& player) {
  int32_t count = 0;
  for (const auto& record : player.AchievementRecords.Values()) {
    const auto define = record->Define();
    // Only achievements of type `Child` count; a finished one of another type adds nothing to the
    // dot.
    if (define && record->State() == AchievementState::Finished && define->Type == AchievementType::Child) ++count;
  }
  return count;
}

// A mission without an activity counts as closed. The open time range and the visible flag are
// both needed, so an activity can be hidden while its time still runs.
bool IsOpenActivity(const MissionDefine& define) {
  const auto activity = define.ActivityDefine();
  return activity && InOpenTimeRange(*activity) && activity->IsVisible;
}

// Not done through `CountFinished`, because a finished mission must stop counting once its
// activity closes or is hidden.
int32_t CountFinishedActivities(const Player& player) {
  int32_t count = 0;
  for (const auto& record : player.MissionRecords.Values()) {
    const auto define = record->Define();
    if (define && define->Type == MissionType::Activity && record->State() == MissionState::Finished &&
        IsOpenActivity(*define))
      ++count;
  }
  return count;
}

// Off the hall, none fits.
int32_t CountFittingSkyshardMissions(const Player& player) {
  const Shared<TavixUserInfo> member = MySkyshardMembership();
  if (!member) return 0;
  int32_t count = 0;
  for (const auto& record : player.MissionRecords.Values()) {
    const auto define = record->Define();
    if (define && record->State() == MissionState::Finished && IsSkyshardMission(define->Type) &&
        SkyshardMembershipFits(*define, member.Get()))
      ++count;
  }
  return count;
}

// Guide missions wait for the player until they are taken, whatever their state.
int32_t CountGuides(const Player& player) {
  int32_t count = 0;
  for (const auto& record : player.MissionRecords.Values()) {
    const auto define = record->Define();
    if (define && (define->Type == MissionType::MainGuide || define->Type == MissionType::SideGuide) &&
        record->State() != MissionState::Taken)
      ++count;
  }
  return count;
}

// The open season's finished missions, for its own index and its map's mode; with a reset mode, only those of it.
int32_t CountSeason(const Player& player, std::optional<MissionResetMode> mode = std::nullopt) {
  const auto season = DivisionSeasonManager::Instance().CurrentSeason();
  const auto map = season ? season->Map() : nullptr;
  // Covers both a missing season and a season without a map, since `map` is null in either case.
  if (!map) return 0;
  int32_t count = 0;
  for (const auto& record : player.MissionRecords.Values()) {
    const auto define = record->Define();
    if (!define || define->Type != MissionType::DivisionSeason || record->State() != MissionState::Finished) continue;
    // A define has to list both the season's index and the map's mode, so one with either list
    // empty never counts. With season 3 open, indexes {2, 3} pass and {1, 2} do not.
    const bool ofTheSeason = std::ranges::find(define->SeasonIndexes, season->Index) != define->SeasonIndexes.end() &&
                             std::ranges::find(define->GameModes, map->GameMode) != define->GameModes.end();
    // Without a mode every reset mode counts, so the plain season count already includes the
    // daily, weekly and seasonal ones.
    if (ofTheSeason && (!mode || define->ResetMode == *mode)) ++count;
  }
  return count;
}

}  // namespace

int32_t CountPointAwards(const Player& player, MissionType type) {
  const MissionManager& missions = MissionManager::Instance();
  const bool daily = type == MissionType::Daily;
  // Has to come before the choices below, which treat whatever is not daily as weekly.
  if (!daily && type != MissionType::Weekly) return 0;
  const auto& table = daily ? missions.DailyMissionPointAwards : missions.WeeklyMissionPointAwards;
  const int32_t points = daily ? player.DailyMissionPoint() : player.WeeklyMissionPoint();
  int32_t count = 0;
  for (int32_t index = 0; index < table.Count(); ++index) {
    const bool taken =
        daily ? player.GetDailyMissionPointAwardState(index) : player.GetWeeklyMissionPointAwardState(index);
    // Reaching the threshold exactly is enough. With chests at 20, 40 and 60, 45 points and the
    // first one taken, only the chest at 40 counts, so the result is 1.
    if (!taken && points >= table[index]->Point) ++count;
  }
  return count;
}

int32_t CountClaimable(const Player& player, MissionHintType kind) {
  switch (kind) {
    case MissionHintType::mhtAll:
      // Adds up just these four kinds; activities, guides, the seven days, the game hall and the
      // season need their own entry in a dot's list.
      return CountClaimable(player, MissionHintType::mhtDay) + CountClaimable(player, MissionHintType::mhtWeek) +
             CountClaimable(player, MissionHintType::mhtPVE) + CountClaimable(player, MissionHintType::mhtAch);
    case MissionHintType::mhtDay:
      // Chests and missions weigh the same: two finished missions and one reached chest give 3.
      return CountPointAwards(player, MissionType::Daily) + CountFinished(player, {MissionType::Daily});
    case MissionHintType::mhtWeek:
      return CountPointAwards(player, MissionType::Weekly) + CountFinished(player, {MissionType::Weekly});
    case MissionHintType::mhtPVE:
      return CountFinished(player, {MissionType::Chapter});
    case MissionHintType::mhtAch:
      return CountFinishedAchievements(player);
    case MissionHintType::mhtDay7Guide:
      return CountFinished(player, {MissionType::NewDay7Guide, MissionType::NewDay7GuideSignIn,
                                    MissionType::NewDay7GuideBox, MissionType::NewDay7GuideFreshmanGift});
    case MissionHintType::mhtTavixGame:
      return CountFinished(
          player, {MissionType::TavixGameHallGrow, MissionType::TavixGameHallRegist, MissionType::TavixGameHallDaily});
    case MissionHintType::mhtActive:
      return CountFinishedActivities(player);
    case MissionHintType::mhtGuide:
      return CountGuides(player);
    case MissionHintType::mhtTavixGameVIP:
      return CountFittingSkyshardMissions(player);
    case MissionHintType::mhtSeason:
      return CountSeason(player);
    case MissionHintType::mhtDaySeason:
      return CountSeason(player, MissionResetMode::Daily);
    case MissionHintType::mhtWeekSeason:
      return CountSeason(player, MissionResetMode::Weekly);
    case MissionHintType::mhtDivisionSeasonally:
      return CountSeason(player, MissionResetMode::DivisionSeasonally);
    default:
      return 0;
  }
}

// A red dot, with the number, while missions or chests of its kinds wait to be claimed: one kind on a tab, those of a
// whole screen on its button. It follows the records rather than counting on a timer, so that a still lobby stays
// still.
class UIMissionHint : public PlayerWidget {
 public:
  // These four properties are what `CountPointAwards` reads; they are not records, so `Follow`
  // does not cover them.
  UIMissionHint()
      : PlayerWidget({&Player::DailyMissionPoint, &Player::WeeklyMissionPoint, &Player::DailyMissionPointAwardStates,
                      &Player::WeeklyMissionPointAwardStates},
                     true) {}

 private:
  // Whatever else `CountClaimable` comes to read needs a subscription here or a property in the
  // constructor, or the dot keeps its old number until something else redraws it.
  void Follow(Player& me, Subscriptions& following) override {
    following.Add(me.MissionRecords.OnAdd, this, &UIMissionHint::Redraw);
    following.Add(me.MissionRecords.OnItemChanged, this, &UIMissionHint::Redraw);
    following.Add(me.MissionRecords.OnRemove, this, &UIMissionHint::Redraw);
    following.Add(me.AchievementRecords.OnItemChanged, this, &UIMissionHint::Redraw);
    // The club missions that count are those that the membership fits, which the game hall tells.
    if (auto* hall = PlatformManager::CurrentAs<ITavixGameHallPlatform>())
      following.Add(hall->OnGetTavixUserInfo, this, &UIMissionHint::Redraw);
  }

  void ShowMine(Player& me) override {
    // The image is required and the label optional: without the image nothing is counted and the
    // label is left alone as well.
    if (!m_ImgHint) return Logger::LogError("UIMissionHint -- Image is null!");
    int32_t count = 0;
    // The kinds are simply added, so overlapping ones count twice: `mhtAll` beside `mhtDay` would
    // add the daily missions a second time.
    for (const MissionHintType kind : m_MHT) count += CountClaimable(me, kind);
    m_ImgHint->SetActive(count > 0);
    if (!m_Label) return;
    m_Label->SetNumber(count);
    m_Label->SetActive(count > 0);
  }

  std::vector<MissionHintType> m_MHT;
  Ref<Node> m_ImgHint;
  Ref<Label> m_Label;
};

COMPONENT(UIMissionHint, m_MHT, m_ImgHint, m_Label);

// The dot depends on `_key` alone, so controls with the same key share one click. Without a
// signed-in player it stays as it is.
void NeverClickedHint::Check() {
  if (_hint && PlayerManager::MyPlayer())
    _hint->SetActive(!PlayerSettings::Contains(PlayerSettings::Settings().ClickedNames, _key));
}

void NeverClickedHint::HideHint() {
  if (_hint) _hint->SetActive(false);
}

void NeverClickedHint::OnClick() {
  // Hidden before the player is checked, so the dot goes at once even when there is nobody to save
  // the click for.
  HideHint();
  if (!PlayerManager::MyPlayer()) return;
  if (PlayerSettings::Add(PlayerSettings::Settings().ClickedNames, _key)) PlayerSettings::Save();
}

void NeverClickedHint::OnEnabled() {
  // `exchange` returns the old value, so only the first enabling subscribes, while `Check` below
  // runs at each one.
  if (!std::exchange(m_following, true)) {
    m_hooks.Add(PlayerManager::Instance().OnMyPlayerChanged, this, &NeverClickedHint::MyPlayerChanged);
    // A node without a `Pointer` gets no click hook; `OnClick` must then be called from elsewhere.
    if (const auto control = GetNode().GetComponent<Pointer>())
      m_hooks.Add(control->OnClick, this, [this](const PointerEvent&) { OnClick(); });
  }
  Check();
}

void NeverClickedHint::MyPlayerChanged(PlayerManager&, const Shared<Player>& now, const Shared<Player>&) {
  // Shows the dot without asking the settings; the next `Check` decides by the new player's
  // clicks. Signing out, with `now` null, changes nothing.
  if (now && _hint) _hint->SetActive(true);
}

COMPONENT(NeverClickedHint, _key, _hint);

// Tells how many mails are unread whenever the mailbox changes or a mail is read, from `Init` to `UnInit`.
class UnreadMailCountWatcher : public Component {
 public:
  Event<int32_t> OnUnreadMailCountChanged;

  // The subscriptions hang on the present player's mailbox, so `Init` must be called again after
  // another player signs in. It does not raise the event itself; a listener reads the first number
  // from `UnreadMailCount`.
  void Init() {
    // Comes before the player check, so that without a player the former one's mailbox is let go
    // too.
    UnInit();
    const Shared<Player> me = PlayerManager::MyPlayer();
    if (!me) return;
    m_mails.Add(me->Mails.OnAdd, this, &UnreadMailCountWatcher::OnMailCountChanged);
    m_mails.Add(me->Mails.OnRemove, this, &UnreadMailCountWatcher::OnMailCountChanged);
    m_mails.Add(me->Mails.OnItemChanged, this, &UnreadMailCountWatcher::OnMailCountChanged);
    m_mails.Add(MailManager::Instance().OnReadMail, this, &UnreadMailCountWatcher::OnReadMail);
  }

  void UnInit() { m_mails.Clear(); }

  static int32_t UnreadMailCount() {
    const Shared<Player> me = PlayerManager::MyPlayer();
    return me ? me->GetMailCountByState(MailState::Unread) : 0;
  }

 private:
  // Counts afresh and raises the event each time, even if the number is the same as before.
  void OnMailCountChanged() { OnUnreadMailCountChanged(UnreadMailCount()); }
  void OnReadMail(MailManager&, int32_t code) {
    if (code == EC::Success) OnMailCountChanged();
  }

  Subscriptions m_mails;
};

COMPONENT(UnreadMailCountWatcher, OnUnreadMailCountChanged);

}  // namespace client
