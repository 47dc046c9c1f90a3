#pragma once

#include "common/util/UserIdHelper.h"
#include "models/economy/props/PropsSkillDefine.h"
#include "models/fight/context/FightTeam.h"
#include "models/fight/context/IFightContext.h"
#include "server/fight/board/FightBoard.h"

namespace models {
class Player;
struct PlayerInfo;
}  // namespace models

namespace server {

struct Fighter;

// One union of a fight: those who share a board. Times here are on the clock of `Fight::Now`.
struct Side : Object {
  Shared<FightTeam> Team;
  std::vector<Shared<FightBoard>> Boards;  // one for each layout
  std::vector<Ref<Fighter>> Members;
  int64_t NextStalemateCheck = 0;
  bool WasStuck = false;
  int64_t ShieldedUntil = 0;

  int32_t Union() const { return Team->Union(); }
  FightBoard& Board() const { return *Boards.at(static_cast<size_t>(Team->LayoutIndex())); }
  bool IsPlaying() const;
  int32_t PiecesLeft() const { return Team->TotalDestroyablePieceCount() - Team->TotalDestroyedPieceCount(); }
};

struct HeldSkill {
  Shared<PropsSkillStatus> Status;
  Shared<PropsSkillDefine> Define;
  bool Disposable = false;  // goes away when it is used up
  int64_t ReadyAt = 0;

  bool IsSpent() const { return Status->MaxCanFireCount() > 0 && Status->FiredCount() >= Status->MaxCanFireCount(); }
};

// One player or robot in a fight.
struct Fighter : Object {
  enum class Stage { Playing, Settled, Left };

  int32_t UserId = 0;
  Shared<models::Player> Player;
  Shared<PlayerInfo> Profile;  // as it was before the fight
  Shared<IFightContext> Context;
  Ref<server::Side> Side;
  std::map<int64_t, HeldSkill> Skills;  // by entity id

  Stage Progress = Stage::Playing;
  bool IsWatching = false;  // has the fight's snapshot, and is sent its changes
  bool IsStandingBy = false;
  bool HasEscaped = false;
  std::optional<int64_t> MustQuitAt;
  int64_t SilencedUntil = 0;
  int64_t BlindedUntil = 0;
  std::optional<int64_t> ComboEndsAt;

  int32_t LinkCount = 0;
  int32_t AttackCount = 0;  // skills fired at rivals

  bool IsRobot() const { return UserIdHelper::IsRobot(UserId); }
  bool IsPlaying() const { return Progress == Stage::Playing && !Context->CompletedBattle(); }
  bool HasLeft() const { return Progress == Stage::Left; }
  FightBoard& Board() const { return Side->Board(); }
};

inline bool Side::IsPlaying() const { return std::ranges::any_of(Members, &Fighter::IsPlaying); }

}  // namespace server
