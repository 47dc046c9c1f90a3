/*
 * Registers the honours of classic PVP and of the last stand, finds a PVP honour's level by number
 * and gives access to the last-stand display table.
 */
#include "models/fight/results/Honors.h"

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(HonorType, None, DaoJuXiaoNengShouSolo, DaoDanGui, ShiRuJiFeng, YiJiJueChen, FanBaiWeiSheng, QiGuXiangDang,
           XianRenYiBu, YiBuZhiYao, DianGuangHuoShi, YiBuYiQu, QuanLianGaoShou, GeRenJiLu, DanTuZhouJiLu, DanTuZongJiLu,
           DaoJuXiaoNengShouTeam, TuanDuiGongJiShou, DaLaoDaiDaiWo, Carry, DaiBuDong);
ENUM_NAMES(LastStandHonorType, Props, Erase, Survive, Versatility, Attacked, Attack);
ENUM_NAMES(LastStandHonorLevel, None, Cuprum, Silver, Gold);

RECORD(FightHonor, Type, Level);
RECORD(LastStandHonorSubject, Type, Level);
JSON_RECORD(HonorLevel, Level, IntCondition, FloatCondition, LabelColor, Icon, Background, SpriteAtlas);
JSON_RECORD(LastStandModeHonor, HonorType, HonorLevel, DisplayName, Description, SpriteAtlas, Icon);
DEFINE(PVPHonorDefine, HonorType, RoomSchemes, PropsNames, Levels);

const HonorLevel* PVPHonorDefine::FindLevel(int32_t level) const {
  // Matches the Level field, not the position: with levels 1 and 3, asking for 2 gives null. Of
  // duplicates, the first wins. The pointer leads into Levels, so it must not outlive the define
  // or a change to that list.
  const auto found = std::ranges::find(Levels, level, &HonorLevel::Level);
  return found == Levels.end() ? nullptr : &*found;
}

const List<LastStandModeHonor>& LastStandModeHonor::Table() {
  return *ConfigManager::Instance().Get<List<LastStandModeHonor>>("LastStandModeHonors.json");
}

}  // namespace models
