/*
 * Decides which honours a fighter takes from a finished fight. EarnedHonors walks the honour
 * defines meant for the room's scheme and puts each of their levels to Reaches, which compares one
 * feat with that level's condition. Whoever escaped or went AFK gets none.
 */
#include "server/fight/pvp/Honors.h"

#include "common/config/DefineManager.h"
#include "models/fight/results/Honors.h"

namespace server {

namespace {

bool Reaches(HonorType type, const HonorLevel& level, const Feats& feats) {
  const auto& line = feats.Line;
  const auto isShareReached = [&](int32_t part, int32_t whole) {
    // A whole of zero never counts as reached. With a FloatCondition of 0.25 and a whole of 80,
    // the part must be at least 20.
    return whole > 0 && static_cast<float>(part) >= level.FloatCondition * static_cast<float>(whole);
  };
  const bool hasWonByClearing = line.IsWin && line.CompletedBattle;
  switch (type) {
    case HonorType::DaoJuXiaoNengShouSolo:
    case HonorType::DaoJuXiaoNengShouTeam:
      return feats.Fighter.Context->UsingPropsTimes() >= level.IntCondition;
    case HonorType::DaoDanGui:
    case HonorType::TuanDuiGongJiShou:
      return feats.Fighter.AttackCount >= level.IntCondition;
    case HonorType::ShiRuJiFeng:
      // The rate is compared without dividing: 30 a minute over 2.5 minutes asks for 75. The first
      // test keeps an empty, zero-length run from passing as 0 >= 0.
      return line.EraseCount > 0 && line.EraseCount >= level.IntCondition * line.SpentTime.TotalMinutes();
    case HonorType::YiJiJueChen:
      return hasWonByClearing && isShareReached(feats.RunnerUp.PiecesLeft(), line.ValidCellsMaxCount);
    case HonorType::XianRenYiBu:
      // The condition is in pairs and PiecesLeft in pieces, hence the doubling: 3 allows up to 6
      // pieces.
      return hasWonByClearing && feats.RunnerUp.PiecesLeft() <= 2 * level.IntCondition;
    case HonorType::YiBuZhiYao:
      return !line.IsWin && !line.CompletedBattle && feats.Fighter.Side->PiecesLeft() <= 2 * level.IntCondition;
    case HonorType::QuanLianGaoShou:
      // The level is not consulted here, so all levels pass together and the last one listed is
      // kept.
      return line.CompletedBattle && line.MaxComboCount + 1 >= feats.Fighter.LinkCount;
    case HonorType::GeRenJiLu:
      return feats.Broken.Personal;
    case HonorType::DanTuZhouJiLu:
      return feats.Broken.ThisWeek;
    case HonorType::DanTuZongJiLu:
      return feats.Broken.Top;
    case HonorType::Carry:
      return isShareReached(line.PersonalErasedCellsCount, line.UnionErasedCellsCount);
    default:
      return false;
  }
}

}  // namespace

Dictionary<std::string, int32_t> EarnedHonors(const std::string& roomScheme, const Feats& feats) {
  auto earned = Dictionary<std::string, int32_t>::Empty();
  if (feats.Line.Escaped || feats.Line.IsAFK) return earned;
  for (const auto& honor : DefineManager::Instance().GetDefines<PVPHonorDefine>()) {
    if (!honor->RoomSchemes.Contains(roomScheme)) continue;
    for (const HonorLevel& level : honor->Levels) {
      // A later level overwrites an earlier one, so Levels must be listed in ascending order for
      // the highest to remain.
      if (Reaches(honor->HonorType, level, feats)) earned[honor->Name] = level.Level;
    }
  }
  return earned;
}

}  // namespace server
