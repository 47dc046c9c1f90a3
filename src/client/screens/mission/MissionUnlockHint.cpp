/*
 * Works out which kinds of mission the player still has to do, and points one bubble at a feature
 * that has some. The MissionsToDo functions are queries over the player's records and keep no
 * state of their own. The widget goes through its list of feature types, keeps those that
 * Qualifies accepts, picks one at random and shows the bubble at the target that stands at the
 * same place in a second list. A mission record added, changed or removed, or a change of the
 * bubble's setting, makes it choose anew.
 */
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/progression/ActivityDefineExtensions.h"
#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/screens/mission/MissionHints.h"
#include "client/ui/Views.h"
#include "client/ui/hints/UIBubbleHint.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/widgets/player/PlayerWidget.h"
#include "common/random/SafeRandom.h"
#include "models/data/Map.h"
#include "models/player/Player.h"
#include "models/progression/Achievement.h"
#include "models/progression/DivisionSeason.h"
#include "views/Mission.h"

namespace client {

namespace {

// Only Unlocked records count: a Finished one, though not yet claimed, is no longer something to
// do. A record without a define is passed over, and the extra test runs last, so it sees only
// defines of a wanted type.
bool AnyUnlocked(
    const Player& player, std::initializer_list<MissionType> types,
    FunctionRef<bool(const MissionDefine&)> also = [](const MissionDefine&) { return true; }) {
  for (const auto& record : player.MissionRecords.Values()) {
    const auto define = record->Define();
    if (define && record->State() == MissionState::Unlocked && std::ranges::find(types, define->Type) != types.end() &&
        also(*define))
      return true;
  }
  return false;
}

}  // namespace

namespace MissionsToDo {

bool Daily(const Player& player) { return AnyUnlocked(player, {MissionType::Daily}); }
bool Weekly(const Player& player) { return AnyUnlocked(player, {MissionType::Weekly}); }
bool Chapter(const Player& player) { return AnyUnlocked(player, {MissionType::Chapter}); }
bool Guides(const Player& player) { return AnyUnlocked(player, {MissionType::MainGuide, MissionType::SideGuide}); }
bool Day7Guide(const Player& player) {
  return AnyUnlocked(player, {MissionType::Day7Guide, MissionType::Day7GuideBox});
}

bool Achievements(const Player& player) {
  // Achievements have records and states of their own, so AnyUnlocked cannot serve here. An
  // unfinished achievement of a type other than Child does not count.
  for (const auto& record : player.AchievementRecords.Values()) {
    const auto define = record->Define();
    if (define && record->State() == AchievementState::Unfinished && define->Type == AchievementType::Child)
      return true;
  }
  return false;
}

bool Activities(const Player& player) {
  const auto open = [](const MissionDefine& define) {
    const auto activity = define.ActivityDefine();
    // A mission whose activity is missing, out of its time range or hidden does not count, even
    // while its record is Unlocked.
    return activity && InOpenTimeRange(*activity) && activity->IsVisible;
  };
  return AnyUnlocked(player, {MissionType::Activity}, open);
}

// Only while the season is open, for its own missions and its map's mode.
bool Season(const Player& player) {
  const auto season = DivisionSeasonManager::Instance().CurrentSeason();
  const auto map = season ? season->Map() : nullptr;
  // One check covers both no season and a season without a map, so the lambda below can use season
  // and map without testing them.
  if (!map) return false;
  const auto ofTheSeason = [&](const MissionDefine& define) {
    return std::ranges::find(define.SeasonIndexes, season->Index) != define.SeasonIndexes.end() &&
           std::ranges::find(define.GameModes, map->GameMode) != define.GameModes.end();
  };
  return AnyUnlocked(player, {MissionType::DivisionSeason}, ofTheSeason);
}

}  // namespace MissionsToDo

// The features that a bubble can point at.
enum class MissionUnlockHintType : int32_t {
  muhtNone,
  muhtMission,
  muhtActive,
  muhtGuide,
  muhtDay7Guide,
  muhtTavixGame,
  muhtTavixGameVIP,
  muhtSeason
};

// A new feature needs its name here and a case in Qualifies, whose default refuses it. muhtNone
// and the two muhtTavixGame kinds end in that default, so they never get a bubble.
ENUM_NAMES(MissionUnlockHintType, muhtNone, muhtMission, muhtActive, muhtGuide, muhtDay7Guide, muhtTavixGame,
           muhtTavixGameVIP, muhtSeason);

// One bubble that points at a feature whose missions are still to be done, picked at random among those that are.
// It picks again whenever a mission changes, rather than on a timer, so that a still lobby stays still.
class UIMissionUnlockHint : public PlayerWidget {
 public:
  UIMissionUnlockHint() : PlayerWidget({}, true) {}

 private:
  void Follow(Player& me, Subscriptions& following) override {
    following.Add(me.MissionRecords.OnAdd, this, &UIMissionUnlockHint::Redraw);
    following.Add(me.MissionRecords.OnItemChanged, this, &UIMissionUnlockHint::Redraw);
    following.Add(me.MissionRecords.OnRemove, this, &UIMissionUnlockHint::Redraw);
    following.Add(CustomConfig::OnMissionHintBubbleChanged, this, &UIMissionUnlockHint::Redraw);
  }

  bool Qualifies(const Player& me, MissionUnlockHintType type) const {
    const SubSystemUnlockController& unlocks = SubSystemUnlockController::Instance();
    switch (type) {
      case MissionUnlockHintType::muhtMission:
        return unlocks.ViewCanOpen(views::UIMissionView) &&
               (MissionsToDo::Chapter(me) || MissionsToDo::Achievements(me) || MissionsToDo::Daily(me) ||
                MissionsToDo::Weekly(me));
      case MissionUnlockHintType::muhtActive:
        return MissionsToDo::Activities(me) && unlocks.ViewCanOpen("UIActiveView");
      case MissionUnlockHintType::muhtGuide:
        return MissionsToDo::Guides(me);
      case MissionUnlockHintType::muhtDay7Guide:
        return MissionsToDo::Day7Guide(me) && SwitchHelper::SwitchIsOn(SwitchNames::ShowGuideMissionView);
      case MissionUnlockHintType::muhtSeason:
        return unlocks.ViewCanOpen("UISeasonMainView") && MissionsToDo::Season(me);
      default:
        return false;
    }
  }

  void ShowMine(Player& me) override {
    std::vector<MissionUnlockHintType> candidates;
    // With the setting off the list stays empty, which leads to the same hidden bubble as having
    // nothing to do.
    if (CustomConfig::MissionHintBubble()) {
      for (const MissionUnlockHintType type : m_MissionUnlockHintTypes)
        if (Qualifies(me, type)) candidates.push_back(type);
    }
    if (candidates.empty()) return m_BubbleHint->HideBubble();
    const auto picked = candidates[SafeRandom::Instance().Next(static_cast<int32_t>(candidates.size()))];
    // The two lists run in parallel, so the place must come from the full list and not from the
    // candidates. With the types Mission, Guide and Season and only the last two qualifying, a
    // draw of 1 picks Season, whose place is 2, and the bubble goes to m_Targets[2].
    const auto index = static_cast<size_t>(std::ranges::find(m_MissionUnlockHintTypes, picked) -
                                           m_MissionUnlockHintTypes.begin());  // the first place that names it
    // A type listed without a target hides the bubble instead of reading past the end.
    if (index >= m_Targets.size()) return m_BubbleHint->HideBubble();
    m_BubbleHint->ShowBubble(m_Targets[index], Language::GetText("MissionUnCompleteHint"));
  }

  Ref<UIBubbleHint> m_BubbleHint;
  std::vector<MissionUnlockHintType> m_MissionUnlockHintTypes;
  std::vector<Ref<Node>> m_Targets;
};

COMPONENT(UIMissionUnlockHint, m_BubbleHint, m_MissionUnlockHintTypes, m_Targets);

}  // namespace client
