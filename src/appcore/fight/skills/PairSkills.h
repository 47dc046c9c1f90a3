#pragma once

#include "appcore/fight/BasePropsSkill.h"
#include "appcore/fight/skills/PathHint.h"

// The skills that look for pairs on their owner's board, and name those to the server.
namespace appcore {

class PairSkill : public BasePropsSkill, public ISkillOnFireToCells {
 public:
  // Those of the latest notice that the board holds.
  const std::vector<LineCellPair>& CellPairs() const { return m_cellPairs; }

  void OnFire(const List<int64_t>& cells) final;
  void DoDestroy() override;

 protected:
  using Search = FunctionRef<std::vector<LineCellPair>(const models::LineGrid&)>;

  int32_t FireAt(Search search, int32_t codeWhenNone);
  int32_t FireAtRandomPairs(int32_t codeWhenNone);
  // Takes what the screens need from `CellPairs`, and returns whether there is anything to show.
  virtual bool React() { return true; }

 private:
  std::vector<LineCellPair> m_cellPairs;
};

// Clears the chosen cell and others with its face.
class JingQueDaJiSkill final : public PairSkill, public ISkillFireToCell {
 public:
  int32_t Fire(int64_t cellId) override;
};

// Clears several pairs.
class KongJianTunShiSkill final : public PairSkill, public ISkillFire {
 public:
  int32_t Fire() override;
};

// Gives several pairs one face.
class TongHuaSkill final : public PairSkill, public ISkillFire {
 public:
  int32_t Fire() override;
};

// Blows a pair up.
class ZhaDanSkill final : public PairSkill, public ISkillFire {
 public:
  LinePoint StartPoint, EndPoint;

  int32_t Fire() override;

 private:
  bool React() override;
};

// Points out one link.
class ZhiNanZhenSkill final : public PairSkill, public ISkillFire, public PathHint {
 public:
  int32_t Fire() override;

 private:
  bool React() override;
};

}  // namespace appcore
