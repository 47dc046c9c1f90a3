#pragma once

#include "models/economy/props/PropsCardLevelManager.h"
#include "models/general/DefinedRecord.h"

namespace models {

struct PropsSkillDefine;

enum class PropsCardType : int32_t { Undefined, Normal, Rare, Special };

// A collectable card that carries a skill into fights.
struct PropsCardDefine : Define {
  PropsCardType Type{};
  std::string Icon;
  std::string Video;
  std::string PreviewImage;
  std::string Skill;  // with "{0}" where the level goes
  int32_t UnlockedScore{};
  int32_t UnlockedDivisionExp{};
  std::string UpLevelGroup;

  int32_t MaxLevel() const;
  Shared<PropsCardLevelItem> GetLevelItem(int32_t level) const;
  Shared<PropsSkillDefine> GetPropsSkillDefineByLevel(int32_t level) const;
};

struct PropsCardFragmentDefine : Define {
  int32_t Type{};
  std::string Icon;
  std::string ComposedCard;
};

// What the player has of one card.
class PropsCard : public DefinedRecord<PropsCardDefine> {
 public:
  OBSERVED(int32_t, Level);
  OBSERVED(int32_t, FragmentCount);

  bool IsOwned() const { return Level() > PropsCardLevelManager::MinLevel; }
  Shared<PropsCardLevelItem> LevelItem() const;
  // A card that is not owned shows its first level.
  Shared<PropsSkillDefine> SkillDefine() const;

  static void Describe(Rules<PropsCard>& rules);
};

}  // namespace models
