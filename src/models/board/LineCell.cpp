/*
 * Keeps one cell of the board: its hit points, its state flags and the events that tell of
 * changes. Setting an observed field raises the events that `Describe` ties to it. `ApplyDamage`,
 * `IsDeath` and `Die` defer to `m_proxy` when there is one, whereas `Injure` changes the cell
 * itself. Cells come from a pool through `Create` and go back through `Destroy`, with `DoInit` and
 * `DoDestroy` to set them up and clear them.
 */
#include "models/board/LineCell.h"

#include "common/config/DefineManager.h"
#include "common/core/Numbers.h"
#include "common/core/ScopeExit.h"
#include "common/records/Describe.h"
#include "models/board/ClearAll.h"
#include "models/data/boards/LineCellDefine.h"

namespace models {

[[gnu::flatten]] LineCell::LineCell() = default;
[[gnu::flatten]] LineCell::~LineCell() = default;

RECORD(LineCell, SyncId, UserId, DefineName, CardDefineName, MaxHP, HP, State, Unsynced(LinePoint), CellConnectMethod,
       Local, Terrain, CanPenetrate, ForbidChosen, Computed(CanBeAttacked), Computed(IsEmpty));

void LineCell::Describe(Rules<LineCell>& rules) {
  // Without this, `Define` would go on returning the cached define of the old name.
  rules.For(&LineCell::DefineName).Before([](LineCell& cell) { cell.m_define.Reset(); });
  rules.For(&LineCell::CardDefineName).Raises(&LineCell::OnCardDefineChanged);
  rules.For(&LineCell::HP).Raises(&LineCell::OnHPChanged);
  // The two announced properties are computed, not set, so their observers learn of a change only
  // through the state.
  rules.For(&LineCell::State)
      .Announces({"CanBeAttacked", "IsEmpty"})
      .Raises(&LineCell::OnStateChanged)
      .Raises(&LineCell::OnStateAfterChanged);
  rules.For(&LineCell::LinePoint).Silent().Raises(&LineCell::OnPositionChanged);
}

Shared<LineCell> LineCell::Create(int32_t row, int32_t col, int64_t id) {
  return ObjectPool::Instance().Rent<LineCell>(row, col, id);
}

void LineCell::Destroy() { ObjectPool::Instance().Return(this); }

Shared<LineCellDefine> LineCell::Define() const {
  // Looked up on first use and then kept; an empty result is not kept, so the next call tries
  // again.
  if (!m_define) m_define = DefineManager::Instance().GetDefine<LineCellDefine>(DefineName());
  return m_define;
}

int32_t LineCell::GetScoreValue(float rate) const { return RoundToInt(static_cast<float>(PveScoreValue) * rate); }

LineCellState LineCell::Injure(int32_t damage, bool force, bool anyState) {
  if (!TakesDamage(force, anyState)) return State();
  LoseHP(damage);
  if (HP() < 1) {
    // Of the earlier flags only `Moveable` outlives the death; `Frozen`, for one, is dropped.
    // `OnAfterDamage` is raised for survivors alone.
    State.Set((State() & LineCellState::Moveable) | LineCellState::Destroyed);
  } else {
    OnAfterDamage(*this, damage);
  }
  return State();
}

// Unlike `Injure`, this neither asks `TakesDamage` nor touches the state: at 0 hit points
// `IsDeath` holds, but the cell becomes `Destroyed` only through `Die`.
bool LineCell::ApplyDamage(int32_t userId, LineCellDamageType damageType, int32_t damage) {
  if (m_proxy) return m_proxy->ApplyDamage(userId, damageType, damage);
  LoseHP(damage);
  return true;
}

// Saturates, because the hit points may come from the wire.
void LineCell::LoseHP(int32_t damage) { HP.Set(TruncateToInt(static_cast<double>(HP()) - damage)); }

bool LineCell::IsDeath() const { return m_proxy ? m_proxy->IsDeath() : HP() < 1; }

void LineCell::Die(int32_t userId, LineCellDamageType damageType) {
  if (m_proxy) return m_proxy->Die(userId, damageType);
  // Replaces all flags, so `Moveable` is lost here too.
  State.Set(LineCellState::Destroyed);
}

void LineCell::Freeze() { State.Set(State() | LineCellState::Frozen); }

void LineCell::Freeze(int32_t duration) {
  Freeze();
  m_unfreeze.After(duration, this, &LineCell::Unfreeze);
}

void LineCell::Unfreeze() { State.Set(State() & ~LineCellState::Frozen); }

// Leaves the destination its ids, position and terrain.
void LineCell::CopyPropertiesTo(LineCell& dst) const {
  dst.DefineName.Set(DefineName());
  dst.CardDefineName.Set(CardDefineName());
  dst.MaxHP.Set(MaxHP());
  dst.HP.Set(HP());
  dst.State.Set(State());
}

// Ids, subscribers, the proxy and plain members such as `PveScoreValue` are not copied.
void LineCell::CopyAllPropertiesTo(LineCell& dst) const {
  CopyPropertiesTo(dst);
  dst.LinePoint.Set(LinePoint());
  dst.CellConnectMethod.Set(CellConnectMethod());
  dst.Terrain.Set(Terrain());
  dst.CanPenetrate.Set(CanPenetrate());
  dst.ForbidChosen.Set(ForbidChosen());
}

Shared<LineCell> LineCell::Snapshot() const {
  // A new cell has no subscribers, so filling it in notifies nobody.
  auto copy = New<LineCell>();
  copy->SyncId.Set(SyncId());
  copy->UserId.Set(UserId());
  CopyAllPropertiesTo(*copy);
  return copy;
}

void LineCell::DoInit(int32_t row, int32_t col, int64_t id) {
  SyncId.Set(id);
  LinePoint.Set({row, col});
  Terrain.Set(models::Terrain::Empty);
}

void LineCell::DoDestroy() {
  // From here on, listeners of `OnDispose` get `IsDeath` from the cell's own hit points.
  m_proxy.Reset();
  // A pending thaw would otherwise reach the cell's next user.
  m_unfreeze.Stop();
  // Runs after `OnDispose`, even if a listener throws, so listeners still see the cell's values
  // and the pool still gets a cleared cell.
  const ScopeExit reset([this] {
    // Goes first, so that resetting the members raises events for nobody.
    DropSubscribers();
    ResetMembers();
  });
  OnDispose(*this);
}

void LineCell::DropSubscribers() {
  // An event added to the class belongs in this list as well.
  ClearAll(PropertyChanged, OnDispose, OnBeforePositionChanged, OnPositionChanged, OnAfterPositionChanged,
           OnStateChanged, OnStateAfterChanged, OnHPChanged, OnAfterDamage, OnCardDefineChanged, OnBeforeConnect,
           OnConnect, OnAfterConnect);
}

void LineCell::ResetMembers() {
  // A default cell supplies the initial values; what `CopyAllPropertiesTo` leaves out has to be
  // reset by hand below.
  LineCell().CopyAllPropertiesTo(*this);
  SyncId.Set(0);
  UserId.Set(0);
  CustomCard = IsReservedPos = FallDownBlock = false;
  PveScoreValue = 0;
}

}  // namespace models
