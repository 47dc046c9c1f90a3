#pragma once

#include "appcore/fight/BasePropsSkill.h"

// The skills that only name their target: what they do to it is the server's affair.
namespace appcore {

class UntargetedSkill : public BasePropsSkill, public ISkillFire, public ISkillOnFire {
 public:
  int32_t Fire() override;
  void OnFire(const List<int64_t>& cells) override { RaiseFireEvent(cells); }
};

class ChongLieSkill final : public UntargetedSkill {};  // reshuffles
class WuDiSkill final : public UntargetedSkill {};      // shields

class CellSkill : public BasePropsSkill, public ISkillFireToCell, public ISkillOnFireToCell {
 public:
  int32_t Fire(int64_t cellId) override;
  void OnFire(int64_t, const List<int64_t>& cells) override { RaiseFireEvent(cells); }
};

class ChuiZiSkill final : public CellSkill {};      // clears the cell
class ShiZiPaoSkill final : public CellSkill {};    // its row and column
class ZhaYaoSkill final : public CellSkill {};      // all around it
class MagicStickSkill final : public CellSkill {};  // all with its face

class PlayerSkill : public BasePropsSkill, public ISkillFireToPlayer, public ISkillOnFireToPlayer {
 public:
  int32_t Fire(int32_t targetPlayerId) override;
  void OnFire(int32_t targetPlayerId, const List<int64_t>& cells) override {
    OnFireEvent(*this, OwnerId(), targetPlayerId, cells);
  }
};

class DongJieSkill final : public PlayerSkill {};  // freezes
class MengYanSkill final : public PlayerSkill {};  // blinds
class ZhangAiSkill final : public PlayerSkill {};  // adds pairs

}  // namespace appcore
