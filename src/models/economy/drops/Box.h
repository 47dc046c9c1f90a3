#pragma once

#include "models/general/CurrencyType.h"
#include "models/general/DefinedRecord.h"

namespace models {

enum class BoxState : int32_t { Locked, Unlocking, Unlocked };

enum class BoxAwardType : int32_t { Undefined, Coin, Props, Fragment, HeadFrame, HeadDisguise, Disguise };

struct BoxDefine : Define {
  std::string Icon;
  int32_t UnlockDuration{};  // in seconds
  int32_t Probability{};     // in percent of all drops
  int32_t MaxCount{};        // that one player may receive
  List<std::string> Awards;
  CurrencyType UnlockedOpenCurrencyType{};
  std::string Effect;
};

struct BoxAwardDefine : Define {
  BoxAwardType Type{};
  std::string SpriteAtlas;
  std::string Icon;
  std::string ItemName;
  int32_t FragmentType{};
  int32_t Amount{};
  std::string AmountHint;  // shown in place of the amount
  int32_t Probability{};   // a weight among the box's awards
  int32_t MaxCount{};      // times that one player may receive it
  bool IsWorldNotify{};
  bool IsTimeliness{};
};

// A chest that opens after a countdown, or at once for a price. One of an unknown kind takes no time.
class Box : public DefinedRecord<BoxDefine> {
 public:
  // That a player can hold.
  static constexpr int32_t MaxCount = 4;

  OBSERVED(int64_t, Id);
  // For writing and for the wire; read `State()`.
  mutable Observed<BoxState> StoredState{this, "State"};
  OBSERVED(DateTime, UnlockTime);
  OBSERVED(int64_t, UnlockTimestamp);

  // The first read after the countdown has ended unlocks the box, and announces that.
  BoxState State() const;
  // In seconds, by the server's clock.
  int64_t RemainingUnlockTime() const;
  int32_t UnlockedOpenPrice() const;

  // Starts the countdown of a locked box; it ends by the server's clock.
  void Unlock();

  static void Describe(Rules<Box>& rules);

 private:
  int64_t UnlockDuration() const;
};

// How many boxes of one kind the player has received.
class BoxLimit : public SyncRecord {
 public:
  OBSERVED(String, DefineName);
  OBSERVED(int32_t, Count);

  static void Describe(Rules<BoxLimit>& rules);
};

// How often the player has received one box award.
class BoxAwardLimit : public SyncRecord {
 public:
  OBSERVED(String, DefineName);
  OBSERVED(int32_t, Count);

  static void Describe(Rules<BoxAwardLimit>& rules);
};

}  // namespace models
