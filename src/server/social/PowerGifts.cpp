/*
 * Lets a player send power to a friend and collect what friends sent. Give writes both sides of a
 * gift to a person: GivenPower in the giver's record of the friend, and AcceptablePower in the
 * friend's record of the giver. The power itself is added only in Accept, which draws on what Give
 * or a robot's delayed answer left there.
 */
#include "common/async/MessageLooper.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/social/FriendPowerMessages.h"
#include "server/core/Feature.h"
#include "server/services/Contacts.h"
#include "server/services/FindOrAdd.h"
#include "server/services/Players.h"
#include "server/social/SocialTuning.h"

namespace server {
namespace {

// One power a day to each friend, which costs the giver nothing. A robot returns the favour.
class PowerGifts : public Feature<PowerGifts> {
 public:
  void Start() {
    Handle(&PowerGifts::Give);
    Handle(&PowerGifts::Accept);
  }

 private:
  static constexpr int32_t Gift = 1;

  // Makes the record on first use, so it is called only once a request has passed its checks.
  static FriendPowerRecord& RecordOf(Player& player, int32_t friendId) {
    return FindOrAdd(player.FriendPowerRecords, friendId,
                     [&](FriendPowerRecord& record) { record.FriendId.Set(friendId); });
  }

  GivePowerToFriendRspMsg Give(Player& player, const GivePowerToFriendReqMsg& request) {
    const int32_t friendId = request.FriendId;
    // Looked up without creating, so that a refused request leaves no new record; having none
    // counts as nothing given yet.
    const auto record = player.FriendPowerRecords.Find(friendId);
    Require(Contacts::Instance().StateOf(player.UserId(), friendId) == FriendState::Normal, EC::FriendNotExists);
    Require(!record || record->CanGivePower(), EC::GivePowerToFriendToMuch);
    Require(player.TotalFriendGivenPowerTimes() < Misc::Get()->MaxGivePowerToFriendTimes, EC::GivePowerToFriendToMuch);

    RecordOf(player, friendId).GivenPower.Set(Gift);
    if (const auto receiver = Players::Instance().Find(friendId); !receiver->IsRobot()) {
      RecordOf(*receiver, player.UserId()).AcceptablePower.Set(Gift);
    } else {
      // The robot's gift goes into the giver's own record, found again when the delay ends, and
      // still has to be accepted.
      MessageLooper::Instance().DelayPost(SocialTuning::Get().RobotAnswerDelay, &player, [&player, friendId] {
        RecordOf(player, friendId).AcceptablePower.Set(Gift);
      });
    }
    return {.FriendId = friendId, .GivenPower = Gift};
  }

  AcceptPowerFromFriendRspMsg Accept(Player& player, const AcceptPowerFromFriendReqMsg& request) {
    const auto record = player.FriendPowerRecords.Find(request.FriendId);
    Require(record && record->CanAcceptPower(), EC::AcceptPowerFromFriendToMuch);
    // The limit on giving bounds accepting too, against a separate total.
    Require(player.TotalFriendAcceptedPowerTimes() < Misc::Get()->MaxGivePowerToFriendTimes,
            EC::AcceptPowerFromFriendToMuch);
    record->AcceptablePower.Set(0);
    record->AcceptedPower.Set(Gift);
    player.Power.Add(Gift);
    return {.FriendId = request.FriendId, .AcceptedPower = Gift};
  }
};
FEATURE(PowerGifts);

}  // namespace
}  // namespace server
