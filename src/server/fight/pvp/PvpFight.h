#pragma once

#include "server/fight/core/Fight.h"
#include "server/fight/pvp/Replay.h"
#include "server/fight/pvp/Robot.h"
#include "server/fight/pvp/Spoils.h"

namespace server {

// What all fights against others have: a count-down, robots, a replay, an ending, and spoils.
class PvpFight : public Fight {
 public:
  using Fight::Fight;

  bool IsBattling() const override;
  int32_t UseSettleProps(Fighter& fighter, const std::string& name) override;

 protected:
  // The count-down is over: enter state 3.
  virtual void DoStartBattle() = 0;
  // State 6 is over: settle everyone who is still there.
  virtual void DoSettleAll() = 0;
  virtual int32_t RobotLevel() const;

  void DoOpen() override;
  void DoBegin() override;
  void DoTick() override;
  void DoBeforeLink(Fighter& fighter, EntityIdPair pair, const LineGrid::Points& path, int32_t combo) override;
  void DoBoardChanged(Side& side) override;
  void DoSkillFired(Fighter& fighter, const HeldSkill& skill, const SkillAim& aim) override;
  void DoEscape(Fighter& fighter) override;
  void DoGrantAwards(Fighter& fighter) override;

  // States 5 and 6.
  void EndBattle();
  bool IsOver() const { return m_isOver; }
  // The first call for a fighter fixes what it gets; the places count from 1.
  const Spoils& Earn(const Fighter& fighter, int32_t place, bool isWin);

 private:
  void StartReplay();

  std::vector<Robot> m_robots;
  Shared<Replay> m_replay;
  std::map<int32_t, Spoils> m_spoils;  // by user id
  bool m_isOver = false;
};

}  // namespace server
