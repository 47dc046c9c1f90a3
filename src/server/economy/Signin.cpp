#include "common/timers/ServerTimestamp.h"
#include "models/economy/SignedinAward.h"
#include "models/player/Player.h"
#include "serialisation/progression/AwardMessages.h"
#include "server/core/Feature.h"
#include "server/services/Bag.h"

namespace server {
namespace {

DateTime Today() { return ServerTimestamp::Instance().NowDateTime(); }

int32_t FirstDay(const Player& player, DateTime today) {
  return SignedinAward::FirstDay(today, ServerTimestamp::Instance().ConvertToDateTime(player.CreateTimestamp()));
}

// The month's sign-in: today's award for coming, a missed day's for its price, and more for days signed in. All of it
// starts again with each month of the server's calendar. A day before the account was made was not missed: it is not
// made up.
class Signin : public Feature<Signin> {
 public:
  void Start() {
    Handle(&Signin::TakeAward);
    Handle(&Signin::TakeAccAward);
    Sessions::Instance().OnEntered.Add(this, &Signin::RenewMonth);
  }

 private:
  void TakeAward(Player& player, const TakeSignedinAwardReqMsg& request) {
    RenewMonth(player);
    const DateTime today = Today();
    const auto award = SignedinAward::OfDay(today, request.Day);
    Require(award && request.Day <= today.Day() && request.Day >= FirstDay(player, today), EC::InvalidArg);
    Require(!player.GetSignedinAwardState(request.Day), EC::InvalidOperation);
    if (request.Day < today.Day()) Bag::Charge(player, award->CurrencyType, award->Price);
    player.SetSignedinAwardState(request.Day, true);
    player.SignedinDays.Add(1);
    Bag::GiveAward(player, award->Award);
  }

  void TakeAccAward(Player& player, const TakeAccSignedinAwardReqMsg& request) {
    RenewMonth(player);
    const auto& steps = AccSignedinAward::Table();
    Require(steps.HasIndex(request.Index), EC::InvalidArg);
    const AccSignedinAward& step = *steps[request.Index];
    Require(!player.GetAccSignedinAwardState(request.Index) && player.SignedinDays() >= step.Days,
            EC::InvalidOperation);
    player.SetAccSignedinAwardState(request.Index, true);
    for (const std::string& award : step.Awards) Bag::GiveAward(player, award);
  }

  static void RenewMonth(Player& player) {
    const DateTime today = Today(), last = player.SignedinTime();
    if (last.Year() == today.Year() && last.Month() == today.Month()) return;
    player.SignedinTime.Set(today);
    player.SignedinDays.Set(0);
    player.SignedinAwardStates.Set(0);
    player.AccSignedinAwardStates.Set(0);
  }
};

FEATURE(Signin);

}  // namespace
}  // namespace server
