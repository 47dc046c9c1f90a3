#pragma once

#include "common/pools/ObjectPool.h"
#include "common/records/Record.h"
#include "common/timers/Timer.h"
#include "models/board/LinePoint.h"
#include "models/data/boards/CellEnums.h"

namespace models {

struct LineCellDefine;

// Takes over a cell's damage and death. Whatever implements it is also an `Object`.
class ILineCellProxy {
 public:
  // Returns whether the damage was taken.
  virtual bool ApplyDamage(int32_t userId, LineCellDamageType damageType, int32_t damage) = 0;
  virtual bool IsDeath() const = 0;
  virtual void Die(int32_t userId, LineCellDamageType damageType) = 0;

 protected:
  ~ILineCellProxy() = default;
};

// What stands at one position of a board. A position that looks empty holds a cell too, in the state `Destroyed`.
class LineCell final : public SyncRecord, public Poolable, public ILineCellProxy {
 public:
  // A board's reading makes and drops cells by the thousand. Out of line and flattened, their code, with the members'
  // moves and releases inlined, is the same whatever unit makes or drops a cell and whatever else that unit holds.
  LineCell();
  ~LineCell() override;

  OBSERVED(String, DefineName);      // the kind of piece
  OBSERVED(String, CardDefineName);  // the face
  OBSERVED(int32_t, MaxHP);
  OBSERVED(int32_t, HP);
  OBSERVED(LineCellState, State, LineCellState::Destroyed);
  OBSERVED(models::LinePoint, LinePoint);
  OBSERVED(LineCellConnectMethod, CellConnectMethod);

  // The rest never travels.
  OBSERVED(models::Terrain, Terrain);
  OBSERVED(bool, CanPenetrate);  // paths pass through, even when it is a block
  OBSERVED(bool, ForbidChosen);
  bool CustomCard = false;
  int32_t PveScoreValue = 0;
  bool IsReservedPos = false;  // reshuffles and pickers leave it where it is
  bool FallDownBlock = false;

  Event<LineCell&> OnDispose;
  Event<LineCell&, models::LinePoint> OnBeforePositionChanged;               // to
  Event<LineCell&, models::LinePoint, models::LinePoint> OnPositionChanged;  // old, new
  Event<LineCell&, models::LinePoint> OnAfterPositionChanged;                // from
  Event<LineCell&, LineCellState, LineCellState> OnStateChanged;
  Event<LineCell&, LineCellState, LineCellState> OnStateAfterChanged;
  Event<LineCell&, int32_t, int32_t> OnHPChanged;
  Event<LineCell&, int32_t> OnAfterDamage;  // only when it survives
  Event<LineCell&, const String&> OnCardDefineChanged;
  // The number is the id of the player who links.
  Event<LineCell&, int32_t> OnBeforeConnect;
  Event<LineCell&, LineCell&, int32_t> OnConnect;
  Event<LineCell&, int32_t> OnAfterConnect;

  // Rents an empty cell; `Destroy` gives it back.
  static Shared<LineCell> Create(int32_t row, int32_t col, int64_t id);
  void Destroy();

  int64_t Id() const { return SyncId(); }
  Shared<LineCellDefine> Define() const;

  bool Has(LineCellState flags) const { return HasFlag(State(), flags); }
  bool IsEmpty() const { return Has(LineCellState::Destroyed); }
  bool IsDestroyable() const { return Has(LineCellState::Destroyable); }
  bool IsMoveable() const { return Has(LineCellState::Moveable); }
  bool IsBlock() const { return !CanPenetrate() && Has(LineCellState::IsBlock); }
  bool CanBeAttacked() const { return IsDestroyable() && !Has(LineCellState::InProtected); }
  bool Choosable() const { return !ForbidChosen() && CanBeAttacked() && !Has(LineCellState::Frozen); }
  // `force` also reaches a protected piece, and `anyState` any cell at all.
  bool TakesDamage(bool force, bool anyState) const { return anyState || (force ? IsDestroyable() : CanBeAttacked()); }
  int32_t GetScoreValue(float rate) const;

  // The damage of a link. Returns the state that it leaves.
  LineCellState Injure(int32_t damage, bool force, bool anyState);

  void SetProxy(Ref<ILineCellProxy> proxy) { m_proxy = std::move(proxy); }
  bool ApplyDamage(int32_t userId, LineCellDamageType damageType, int32_t damage) override;
  bool IsDeath() const override;
  void Die(int32_t userId, LineCellDamageType damageType) override;

  void Freeze();
  // Thaws by itself after that many milliseconds, counted from the latest call.
  void Freeze(int32_t duration);
  void Unfreeze();

  // Names, hit points and state.
  void CopyPropertiesTo(LineCell& dst) const;
  // Also position, pairing rule and terrain, but not the ids.
  void CopyAllPropertiesTo(LineCell& dst) const;
  // A copy of the cell as it is now, with its ids, that belongs to no board or pool.
  Shared<LineCell> Snapshot() const;

  void DoInit(int32_t row, int32_t col, int64_t id);
  void DoDestroy() override;
  static void Describe(Rules<LineCell>& rules);

 private:
  void LoseHP(int32_t damage);
  void DropSubscribers();
  void ResetMembers();

  mutable Shared<LineCellDefine> m_define;
  Ref<ILineCellProxy> m_proxy;
  Timer m_unfreeze{TimerType::System};
};

struct LineCellPair {
  Shared<LineCell> StartCell;
  Shared<LineCell> EndCell;
};

}  // namespace models
