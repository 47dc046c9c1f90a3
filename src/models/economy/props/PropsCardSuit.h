#pragma once

#include "common/core/FunctionRef.h"
#include "common/records/Record.h"

namespace models {

// One of the player's loadouts. A slot holds the name of a card, or is empty.
class PropsCardSuit : public SyncRecord {
 public:
  static constexpr int32_t SlotCount = 4;

  OBSERVED(int32_t, Index);
  OBSERVED(String, Slot0, "");
  OBSERVED(String, Slot1, "");
  OBSERVED(String, Slot2, "");
  OBSERVED(String, Slot3, "");

  // A slot that does not exist reads as absent, and ignores writes.
  String GetSlot(int32_t index) const;
  void SetSlot(int32_t index, String value);
  // The first slot that holds the name, or -1. The empty name finds the first free slot.
  int32_t IndexOf(std::string_view name) const;
  // Stops, and returns false, when `visit` returns false.
  bool ForeachSlots(FunctionRef<bool(const std::string& name, int32_t index)> visit) const;

  static void Describe(Rules<PropsCardSuit>& rules);
};

// What opens one slot of the suits.
struct PropsCardSlotUnlockCondition {
  int32_t Score{};
  int32_t DivisionExp{};
  int32_t VipLevel{};  // below 0: no VIP level does

  // By slot.
  static const List<PropsCardSlotUnlockCondition>& Table();
};

struct WearPropsCard {
  std::string DefineName;
  int32_t SuitIndex{};
  int32_t SlotIndex{};
};

}  // namespace models
