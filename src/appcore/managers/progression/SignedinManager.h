#pragma once

#include "appcore/shell/Manager.h"
#include "models/economy/SignedinAward.h"
#include "serialisation/progression/AwardMessages.h"

namespace appcore {

// The awards for signing in, by the server's calendar. Which of them are taken is kept in the player.
class SignedinManager : public Manager<SignedinManager> {
 public:
  Answer<const Shared<SignedinAward>&> OnTakeAward;
  Answer<const Shared<AccSignedinAward>&> OnTakeAccAward;

  void Start();

  int32_t Today() const;
  int32_t Month() const;
  int32_t MaxDays() const;
  // The first day of this month that an account made at that Unix time can sign in on or make up.
  int32_t FirstDay(int64_t createTimestamp) const;

  // Empty for a day that this month lacks, and for an index outside the table.
  Shared<SignedinAward> GetAward(int32_t day) const;
  Shared<AccSignedinAward> GetAccAward(int32_t index) const;

  int32_t TakeAward() { return TakeAward(Today()); }
  int32_t TakeAward(int32_t day) { return SendRequest(TakeSignedinAwardReqMsg{day}); }
  int32_t TakeAccAward(int32_t index) { return SendRequest(TakeAccSignedinAwardReqMsg{index}); }
};

}  // namespace appcore
