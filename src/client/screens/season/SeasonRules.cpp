/*
 * Answers what the season screens ask of the game's tables and the player's records: which season
 * to show, how a track node looks, and which missions count and in what order. The functions keep
 * no state, and a missing season, node or map gives an empty value, Undefined or false.
 */
#include "client/screens/season/SeasonRules.h"

#include <algorithm>

#include "appcore/managers/play/DivisionSeasonManager.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "common/config/DefineManager.h"
#include "common/core/Format.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/Disguise.h"
#include "models/data/Map.h"
#include "models/economy/AwardDefine.h"
#include "models/general/Misc.h"

namespace client {

namespace {

constexpr std::string_view SeasonVipGoods = "PlayerVip1M_Season";

// A higher state goes first, but a taken mission goes last.
int32_t StateRank(MissionState state) { return state == MissionState::Taken ? -1 : static_cast<int32_t>(state); }

}  // namespace

Shared<DivisionSeason> ShownSeason() {
  const auto& seasons = DivisionSeasonManager::Instance();
  if (auto current = seasons.CurrentSeason()) return current;
  // LastSeason() is called only when the list has entries, so before any season the result is
  // empty.
  return seasons.Seasons.empty() ? nullptr : seasons.LastSeason();
}

GameMode SeasonMode(const DivisionSeason& season) {
  const auto map = season.Map();
  return map ? map->GameMode : GameMode::Undefined;
}

Shared<DivisionSeasonPointAward> TrackNode(const DivisionSeason& season, int32_t index) {
  return season.PointAwards.HasIndex(index) ? season.PointAwards[index] : nullptr;
}

Shared<AwardDefine> NodeFace(const DivisionSeasonPointAward& node) {
  return node.Awards.empty() ? nullptr : DefineManager::Instance().GetDefine<AwardDefine>(node.Awards.front());
}

SpriteRef NodeIcon(const DivisionSeasonPointAward& node) {
  const auto face = NodeFace(node);
  if (!face) return {};
  const DefineManager& defines = DefineManager::Instance();
  // IsDefine is asked first, so an item name without a define is never looked up. An item that is
  // no fashion falls through to the award's own sprite.
  const auto disguise = defines.IsDefine(face->ItemName) ? defines.GetDefine<DisguiseDefine>(face->ItemName) : nullptr;
  if (disguise && disguise->Type == DisguiseType::Fashion)
    return SpriteAtlasHelper::GetSprite(disguise->SpriteAtlas, disguise->Icon);
  return SpriteAtlasHelper::GetSprite(face->SpriteAtlas, face->Icon);
}

bool IsSeasonMission(const MissionRecord& record, const DivisionSeason& season) {
  const auto define = record.Define();
  const auto map = season.Map();
  // A taken mission still counts; only a locked one is turned away by its state.
  return define && map && define->Type == MissionType::DivisionSeason && record.State() != MissionState::Locked &&
         define->SeasonIndexes.Contains(season.Index) && define->GameModes.Contains(map->GameMode);
}

bool IsSeasonVip(const MissionRecord& record) {
  const auto define = record.Define();
  return define && define->Type == MissionType::DivisionSeason &&
         define->ItemNames.Contains(std::string(SeasonVipGoods));
}

std::vector<Shared<MissionRecord>> SeasonMissions(const PlayerStanding& me, const DivisionSeason& season,
                                                  bool byResetMode) {
  std::vector<Shared<MissionRecord>> missions;
  for (const auto& record : me.MissionRecords.Values())
    if (IsSeasonMission(*record, season)) missions.push_back(record);
  // Sorted ascending, so the rank is negated: a state of value 2 gives -2 and comes ahead of one
  // of value 1, while Taken gives 1 and comes last. Without byResetMode the middle part is 0 for
  // all and decides nothing. Equal keys keep the order of the records, as the sort is stable.
  const auto key = [byResetMode](const Shared<MissionRecord>& record) {
    const auto& define = *record->Define();
    return std::tuple(-StateRank(record->State()), byResetMode ? static_cast<int32_t>(define.ResetMode) : 0,
                      define.Order);
  };
  std::ranges::stable_sort(missions, {}, key);
  return missions;
}

std::string ClockText(TimeSpan time) { return Format("{0}:{1:D2}", time.Hours(), time.Minutes()); }
std::string OpeningTime() { return ClockText(Misc::Get()->DivisionSeasonOpenTimeRange.MinValue); }
std::string ClosingTime() { return ClockText(Misc::Get()->DivisionSeasonOpenTimeRange.MaxValue); }

}  // namespace client
