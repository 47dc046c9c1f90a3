/*
 * Connects a card to its level rows and its skills. The define knows the level group and the skill
 * name, the player's record knows the level, and the record's methods bring the two together. A
 * record whose define is not found yields null for both.
 */
#include "models/economy/props/PropsCard.h"

#include "common/records/Describe.h"
#include "models/economy/props/PropsSkillDefine.h"

namespace models {

ENUM_NAMES(PropsCardType, Undefined, Normal, Rare, Special);
DEFINE(PropsCardDefine, Type, Icon, Video, PreviewImage, Skill, UnlockedScore, UnlockedDivisionExp, UpLevelGroup);
DEFINE(PropsCardFragmentDefine, Type, Icon, ComposedCard);
RECORD(PropsCard, SyncId, UserId, DefineName, Level, FragmentCount, Computed(IsOwned));

int32_t PropsCardDefine::MaxLevel() const { return PropsCardLevelManager::Instance().GetMaxLevel(UpLevelGroup); }

Shared<PropsCardLevelItem> PropsCardDefine::GetLevelItem(int32_t level) const {
  return PropsCardLevelManager::Instance().GetItem(UpLevelGroup, level);
}

Shared<PropsSkillDefine> PropsCardDefine::GetPropsSkillDefineByLevel(int32_t level) const {
  return PropsSkillDefine::GetDefineByLevel(Skill, level);
}

void PropsCard::Describe(Rules<PropsCard>& rules) {
  DefinedRecord::Describe(rules);
  rules.For(&PropsCard::DefineName).Announces({"SkillDefine", "LevelItem"});
  // Ownership follows from the level alone, so it is announced here but not for a new define name.
  rules.For(&PropsCard::Level).Announces({"SkillDefine", "IsOwned", "LevelItem"});
}

Shared<PropsCardLevelItem> PropsCard::LevelItem() const {
  const auto define = Define();
  return define ? define->GetLevelItem(Level()) : nullptr;
}

Shared<PropsSkillDefine> PropsCard::SkillDefine() const {
  const auto define = Define();
  // At level 0 the skill shown is that of level 1, while LevelItem still asks for row 0.
  return define ? define->GetPropsSkillDefineByLevel(IsOwned() ? Level() : 1) : nullptr;
}

}  // namespace models
