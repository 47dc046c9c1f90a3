/*
 * Keeps one loadout as four separately observed slots and lets callers reach them by number
 * through a table of member pointers. Reads, searches and walks go through GetSlot, so they share
 * one range check, and writes pass the same check in SetSlot.
 */
#include "models/economy/props/PropsCardSuit.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

RECORD(PropsCardSuit, SyncId, UserId, Index, Slot0, Slot1, Slot2, Slot3);
JSON_RECORD(PropsCardSlotUnlockCondition, Score, DivisionExp, VipLevel);
JSON_RECORD(WearPropsCard, DefineName, SuitIndex, SlotIndex);

namespace {

// The position here is the slot number, and IsSlot checks against SlotCount, not this array's
// size. A new slot must be added to both, or an accepted index would read past the end.
constexpr std::array Slots{&PropsCardSuit::Slot0, &PropsCardSuit::Slot1, &PropsCardSuit::Slot2, &PropsCardSuit::Slot3};

bool IsSlot(int32_t index) { return index >= 0 && index < PropsCardSuit::SlotCount; }

}  // namespace

void PropsCardSuit::Describe(Rules<PropsCardSuit>& rules) {
  rules.For(&PropsCardSuit::UserId).Announces({"DbHashCode"});
}

String PropsCardSuit::GetSlot(int32_t index) const {
  return IsSlot(index) ? (this->*Slots[static_cast<size_t>(index)])() : String();
}

void PropsCardSuit::SetSlot(int32_t index, String value) {
  if (IsSlot(index)) (this->*Slots[static_cast<size_t>(index)]).Set(std::move(value));
}

int32_t PropsCardSuit::IndexOf(std::string_view name) const {
  for (int32_t index = 0; index < SlotCount; ++index) {
    // With slots "a", "", "b", "", the name "b" gives 2 and the empty name gives 1.
    if (GetSlot(index) == name) return index;
  }
  return -1;
}

bool PropsCardSuit::ForeachSlots(FunctionRef<bool(const std::string&, int32_t)> visit) const {
  for (int32_t index = 0; index < SlotCount; ++index) {
    // Empty slots are visited too. The name is a temporary, so a visitor that keeps it must copy
    // it.
    if (!visit(GetSlot(index), index)) return false;
  }
  return true;
}

const List<PropsCardSlotUnlockCondition>& PropsCardSlotUnlockCondition::Table() {
  return *ConfigManager::Instance().Get<List<PropsCardSlotUnlockCondition>>("PropsCardSlotUnlockConditions.json");
}

}  // namespace models
