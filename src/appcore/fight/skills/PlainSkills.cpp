/*
 * Turns the use of each skill into one request that carries the skill's id and, where there is
 * one, its target. The three base classes differ only in that target: none, a cell or a player.
 */
#include "appcore/fight/skills/PlainSkills.h"

#include "appcore/shell/Manager.h"
#include "serialisation/fight/SkillMessages.h"

namespace appcore {

ENTITY(ChongLieSkill);
ENTITY(WuDiSkill);
ENTITY(ChuiZiSkill);
ENTITY(ShiZiPaoSkill);
ENTITY(ZhaYaoSkill);
ENTITY(MagicStickSkill);
ENTITY(DongJieSkill);
ENTITY(MengYanSkill);
ENTITY(ZhangAiSkill);

int32_t UntargetedSkill::Fire() { return SendRequest(FireSkillReqMsg{Id()}); }

int32_t CellSkill::Fire(int64_t cellId) { return SendRequest(FireSkillToCellReqMsg{Id(), cellId}); }

int32_t PlayerSkill::Fire(int32_t targetPlayerId) { return SendRequest(FireSkillToPlayerReqMsg{Id(), targetPlayerId}); }

}  // namespace appcore
