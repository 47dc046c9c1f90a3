#pragma once

#include "common/config/Define.h"

namespace models {

enum class HonorType : int32_t {
  None,
  DaoJuXiaoNengShouSolo,
  DaoDanGui,
  ShiRuJiFeng,
  YiJiJueChen,
  FanBaiWeiSheng,
  QiGuXiangDang,
  XianRenYiBu,
  YiBuZhiYao,
  DianGuangHuoShi,
  YiBuYiQu,
  QuanLianGaoShou,
  GeRenJiLu,
  DanTuZhouJiLu,
  DanTuZongJiLu,
  DaoJuXiaoNengShouTeam,
  TuanDuiGongJiShou,
  DaLaoDaiDaiWo,
  Carry,
  DaiBuDong,
};

struct FightHonor {
  HonorType Type{};
  int32_t Level{};
};

struct HonorLevel {
  int32_t Level{};
  // What the level asks for; the honour's type says which of the two counts, and what it measures.
  int32_t IntCondition{};
  float FloatCondition{};
  std::string LabelColor;
  std::string Icon;
  std::string Background;
  std::string SpriteAtlas;
};

// A label that a player can earn in a classic PVP fight.
struct PVPHonorDefine : Define {
  models::HonorType HonorType{};
  List<std::string> RoomSchemes;
  List<std::string> PropsNames;  // the props that it counts
  List<HonorLevel> Levels;

  // Null when the honour has no such level.
  const HonorLevel* FindLevel(int32_t level) const;
};

enum class LastStandHonorType : int32_t { Props, Erase, Survive, Versatility, Attacked, Attack };
enum class LastStandHonorLevel : int32_t { None, Cuprum, Silver, Gold };

struct LastStandHonorSubject {
  LastStandHonorType Type{};
  LastStandHonorLevel Level{};
};

// How one grade of a last-stand honour is shown.
struct LastStandModeHonor {
  LastStandHonorType HonorType{};
  LastStandHonorLevel HonorLevel{};
  std::string DisplayName;
  std::string Description;
  std::string SpriteAtlas;
  std::string Icon;

  static const List<LastStandModeHonor>& Table();
};

}  // namespace models
