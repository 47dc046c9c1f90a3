// The rules of boxes, the sign-in, the lucky bag and a member's awards, in this process, on a clock that the test sets.

#include <gmock/gmock.h>

#include "common/timers/ServerTimestamp.h"
#include "common/util/UnixTimestamp.h"
#include "models/economy/drops/Box.h"
#include "models/fight/props/Buff.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "serialisation/economy/BoxMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "serialisation/economy/VipMessages.h"
#include "serialisation/progression/AwardMessages.h"
#include "serialisation/progression/KoiMessages.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/services/Players.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/RecordingConnection.h"
#include "support/server/RunningFeatures.h"

namespace server {
namespace {

using Recorder = support::RecordingConnection;

// The server's clock, in whole seconds.
struct SetClock : IServerTimestamp {
  // Noon on 5 January 2030, so the sign-in tests have day 5 as today, days 1 to 4 as missed and
  // day 6 as still to come. The suite shares one clock: a test that moves it to another day puts
  // it back, or those after it would find another today.
  int64_t seconds = UnixTimestamp::FromDateTime(DateTime(2030, 1, 5, 12));
  int64_t NowInMilliseconds() const override { return seconds * 1000; }
  DateTime ConvertToDateTime(int64_t unix) const override { return UnixTimestamp::ToDateTime(unix); }
};

// The tables, the store and the features are made once for the suite, while each test signs in a
// player of its own on a recording connection. Ask hands a request straight to the dispatcher and
// reads the answer from the recording. Two clocks run side by side: `clock` gives the date that
// the rules reckon with, and `time` runs queued work and timers, so a test that needs both has to
// move both.
class BoxesAndAwards : public testing::Test {
 protected:
  // The features start last, with the tables, both clocks, the store and the message manager
  // already in place; TearDownTestSuite ends them first, before any of these goes.
  static void SetUpTestSuite() {
    tables.emplace();
    time.emplace();
    ServerTimestamp::Install(&clock);
    Store::Instance().Open(folder->Path() / "server.db");
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    NetMessageManager::Instance().Start();
    features.emplace();
  }
  static void TearDownTestSuite() {
    features.reset();
    time.reset();
    NetMessageManager::Instance().Stop();
    Store::Instance().Close();
    ServerTimestamp::Install(nullptr);
    tables.reset();
  }

  // The store is shared by the suite, so the counter gives each player an id and a name not used
  // before in the run: 30001 and Player30001 come first. The pass lets what the entering queued
  // run before the test's first request.
  BoxesAndAwards() {
    static int32_t last = 30000;
    userId = ++last;
    me = Players::Instance().Create(userId, Format("Player{0}", userId));
    Sessions::Instance().SignIn(session, userId);
    Sessions::Instance().Enter(session, me);
    time->Pass(0);
  }
  // Runs after a failed ASSERT too, so the shared Sessions does not keep the player of a test that
  // broke off.
  ~BoxesAndAwards() override {
    Sessions::Instance().SignOut(session);
    time->Pass(0);
  }

  // The error code of the answer.
  template <class Response, class Request>
  Response Ask(const Request& request) {
    // The connection keeps the answers of earlier requests, so this one's is told by the count:
    // exactly one more than before, and the last of them. The whole message comes back, since some
    // tests read more than its code.
    const size_t before = connection->Received<Response>().size();
    const PooledBytes body = NetMessageSerializer::Serialize(request);
    // Framed and parsed back before the dispatch, so the handler gets what serialisation makes of
    // the request and not the test's own object.
    NetPackage::ToBytes(TableOf<Request>(), body.Span(), 0, false, [&](ByteSpan frame) {
      Requests::Instance().Dispatch(session, NetPackage::FromBytes(frame, false).value());
      return true;
    });
    // Runs what the handler queued, so that an answer sent from there is counted too.
    time->Pass(0);
    const auto answers = connection->Received<Response>();
    EXPECT_EQ(answers.size(), before + 1);
    return answers.back();
  }

  // Puts a locked box straight among the player's. Opening or removing it takes it out of the map,
  // so the reference is not to be used after that.
  Box& Hold(int64_t id, const std::string& kind = "GoldenBox") {
    const auto box = New<Box>();
    box->Id.Set(id);
    box->DefineName.Set(kind);
    me->Boxes.Add(id, box);
    return *box;
  }

  static inline std::optional<support::ShippedTables> tables;
  // Made with the statics and not reset with the others: it goes when the program ends, after
  // TearDownTestSuite has closed the store that lies in it.
  static inline std::optional<support::TemporaryFolder> folder{std::in_place};
  static inline std::optional<support::SteppedTime> time;
  static inline std::optional<support::RunningFeatures> features;
  static inline SetClock clock;

  int32_t userId{};
  Shared<Player> me;
  Shared<Recorder> connection = New<Recorder>();
  // Declared after the connection, which its initialiser reads.
  Session session{connection};
};

TEST_F(BoxesAndAwards, OneBoxUnlocksAtATimeAndItsTimeIsStampedBeforeItsState) {
  Box& first = Hold(1);
  Hold(2);
  EXPECT_EQ(Ask<UnlockBoxRspMsg>(UnlockBoxReqMsg{1}).ErrorCode, EC::Success);
  EXPECT_EQ(first.StoredState(), BoxState::Unlocking);
  EXPECT_EQ(first.RemainingUnlockTime(), 7200);
  EXPECT_EQ(Ask<UnlockBoxRspMsg>(UnlockBoxReqMsg{2}).ErrorCode, EC::InvalidOperation) << "one at a time";
  EXPECT_EQ(Ask<UnlockBoxRspMsg>(UnlockBoxReqMsg{1}).ErrorCode, EC::InvalidOperation) << "already";
  for (const int64_t unknown : {int64_t{0}, int64_t{-1}, int64_t{99}})
    EXPECT_EQ(Ask<UnlockBoxRspMsg>(UnlockBoxReqMsg{unknown}).ErrorCode, EC::InvalidArg);

  // Exactly the box's whole time. With 0 s left the first box no longer holds up the second,
  // though it has not been opened yet.
  clock.seconds += 7200;
  EXPECT_EQ(Ask<UnlockBoxRspMsg>(UnlockBoxReqMsg{2}).ErrorCode, EC::Success) << "the first is ready now";
  // Read before the opening, whose award may bring coins of its own: hence "at least" below and
  // not "equal".
  const int32_t coins = me->Coin();
  const auto opened = Ask<OpenBoxRspMsg>(OpenBoxReqMsg{1, false});
  EXPECT_EQ(opened.ErrorCode, EC::Success);
  EXPECT_FALSE(me->Boxes.ContainsKey(1));
  EXPECT_FALSE(opened.BoxAwardDefineName.empty());
  EXPECT_EQ(me->Diamond() >= 0 && me->Coin() >= coins, true) << "a ready box costs nothing";
}

// The price is the one that the detail view quotes: whole units of the remaining time, less a VIP's saving.
TEST_F(BoxesAndAwards, OpeningAtOnceChargesTheQuotedPriceOrAFreeOpening) {
  // Never unlocked, so its full 7200 s are charged: 12 diamonds, which works out at one for 600 s.
  // Trying 11 and then 12 fixes the price from both sides, and the 0 left also shows that the
  // award added no diamonds.
  Hold(1);
  me->Diamond.Set(11);
  EXPECT_EQ(Ask<OpenBoxRspMsg>(OpenBoxReqMsg{1, false}).ErrorCode, EC::DiamondNotEnough);
  EXPECT_TRUE(me->Boxes.ContainsKey(1));
  me->Diamond.Set(12);
  EXPECT_EQ(Ask<OpenBoxRspMsg>(OpenBoxReqMsg{1, false}).ErrorCode, EC::Success);
  EXPECT_EQ(me->Diamond(), 0);

  Hold(2);
  // The membership has to be running for the free opening to count. With no diamonds left from the
  // first box, nothing else could pay for this one.
  me->VipExpiredTimestamp.Set(clock.seconds + 3600);
  me->VipFreeOpenBoxTimes.Set(1);
  EXPECT_EQ(Ask<OpenBoxRspMsg>(OpenBoxReqMsg{2, false}).ErrorCode, EC::Success);
  EXPECT_EQ(me->VipFreeOpenBoxTimes(), 0);
  EXPECT_EQ(me->Diamond(), 0);

  // The second level pays nine tenths of 12: 10.8, so 11.
  Hold(3);
  // The free opening is used up, so the price is asked again. Were 10.8 cut down to 10, one
  // diamond would be left over.
  me->VipGrowth.Set(100);
  me->Diamond.Set(11);
  EXPECT_EQ(Ask<OpenBoxRspMsg>(OpenBoxReqMsg{3, false}).ErrorCode, EC::Success);
  EXPECT_EQ(me->Diamond(), 0);
  Hold(4);
  // The growth of 100 stays, but without a running membership it saves nothing: the price is 12
  // again, and 11 falls one short.
  me->VipExpiredTimestamp.Set(clock.seconds - 60);
  me->Diamond.Set(11);
  EXPECT_EQ(Ask<OpenBoxRspMsg>(OpenBoxReqMsg{4, false}).ErrorCode, EC::DiamondNotEnough) << "lapsed: the full price";
}

// The clock stands still here, so only the videos shorten the wait: 7200 s, then 3600, then
// OpenBoxByAdTime. At exactly that time the two uses of a video change places: halving is refused
// and opening succeeds.
TEST_F(BoxesAndAwards, VideosHalveALongWaitAndOpenAShortOne) {
  Box& box = Hold(1);
  EXPECT_EQ(Ask<HalfBoxByAdRspMsg>(HalfBoxByAdReqMsg{1}).ErrorCode, EC::InvalidOperation) << "locked";
  Ask<UnlockBoxRspMsg>(UnlockBoxReqMsg{1});
  EXPECT_EQ(Ask<OpenBoxRspMsg>(OpenBoxReqMsg{1, true}).ErrorCode, EC::InvalidOperation) << "7200 s is too long";
  EXPECT_EQ(Ask<HalfBoxByAdRspMsg>(HalfBoxByAdReqMsg{1}).ErrorCode, EC::Success);
  EXPECT_EQ(box.RemainingUnlockTime(), 3600);
  EXPECT_EQ(Ask<HalfBoxByAdRspMsg>(HalfBoxByAdReqMsg{1}).ErrorCode, EC::Success);
  EXPECT_EQ(box.RemainingUnlockTime(), Misc::Get()->OpenBoxByAdTime);
  EXPECT_EQ(Ask<HalfBoxByAdRspMsg>(HalfBoxByAdReqMsg{1}).ErrorCode, EC::InvalidOperation) << "an ad opens it now";
  EXPECT_EQ(Ask<OpenBoxRspMsg>(OpenBoxReqMsg{1, true}).ErrorCode, EC::Success);
  EXPECT_FALSE(me->Boxes.ContainsKey(1));
}

TEST_F(BoxesAndAwards, OnlyALockedBoxIsThrownAwayForItsCost) {
  Hold(1);
  Hold(2);
  Ask<UnlockBoxRspMsg>(UnlockBoxReqMsg{2});
  EXPECT_EQ(Ask<RemoveBoxRspMsg>(RemoveBoxReqMsg{2}).ErrorCode, EC::InvalidOperation);
  // Exactly the cost, so the 0 afterwards shows that all of it was charged. The box that is
  // unlocking stays as the one left.
  me->Coin.Set(Misc::Get()->RemoveBoxCost);
  EXPECT_EQ(Ask<RemoveBoxRspMsg>(RemoveBoxReqMsg{1}).ErrorCode, EC::Success);
  EXPECT_EQ(me->Coin(), 0);
  EXPECT_EQ(me->Boxes.Count(), 1);
}

// Today's award for coming, a missed day's for its price; more for days signed in; all of it again each month.
TEST_F(BoxesAndAwards, TheSignInTakesEachDayOnceMakesUpMissedOnesAndStartsAgainEachMonth) {
  const auto take = [this](int32_t day) { return Ask<TakeSignedinAwardRspMsg>(TakeSignedinAwardReqMsg{day}); };
  // Made in December, so that no missed day of January lies before the account.
  me->CreateTimestamp.Set(UnixTimestamp::FromDateTime(DateTime(2029, 12, 20, 12)));
  EXPECT_EQ(take(5).ErrorCode, EC::Success);
  EXPECT_EQ(take(5).ErrorCode, EC::InvalidOperation) << "once";
  // Day 6 has not come yet, and the others are in no month.
  for (const int32_t day : {0, 6, 32, -1}) EXPECT_EQ(take(day).ErrorCode, EC::InvalidArg) << day;
  me->Diamond.Set(0);
  // The refusal must leave day 2 untaken, as it is taken below once there are diamonds.
  EXPECT_EQ(take(2).ErrorCode, EC::DiamondNotEnough) << "a missed day costs its price";
  me->Diamond.Set(100);
  EXPECT_EQ(take(2).ErrorCode, EC::Success);
  // The 5 gone are the price of the missed day, less any diamonds that its award brought.
  EXPECT_EQ(me->Diamond(), 95);
  EXPECT_EQ(take(1).ErrorCode, EC::Success);
  // Days 5, 2 and 1: those made up count like the one signed in on time.
  EXPECT_EQ(me->SignedinDays(), 3);

  const auto takeSteps = [this](int32_t index) {
    return Ask<TakeAccSignedinAwardRspMsg>(TakeAccSignedinAwardReqMsg{index}).ErrorCode;
  };
  // Three days are enough for step 0 and too few for step 1. A step not reached or already taken
  // is an InvalidOperation, an index that stands for no step an InvalidArg.
  EXPECT_EQ(takeSteps(1), EC::InvalidOperation) << "7 days are not reached";
  EXPECT_EQ(takeSteps(0), EC::Success);
  EXPECT_EQ(takeSteps(0), EC::InvalidOperation);
  for (const int32_t index : {-1, 4, 1000}) EXPECT_EQ(takeSteps(index), EC::InvalidArg);

  const int64_t january = clock.seconds;
  // The first award taken in February finds January's count and steps cleared: 1 day and not 4,
  // and step 0 due again.
  clock.seconds = UnixTimestamp::FromDateTime(DateTime(2030, 2, 1, 9));
  EXPECT_EQ(take(1).ErrorCode, EC::Success);
  EXPECT_EQ(me->SignedinDays(), 1);
  EXPECT_FALSE(me->GetAccSignedinAwardState(0));
  clock.seconds = january;
}

// The days of the month before the account was made went by without it: they cannot be made up, until the next month.
TEST_F(BoxesAndAwards, TheSignInMakesUpNoDayBeforeTheAccountWasMade) {
  const auto take = [this](int32_t day) {
    return Ask<TakeSignedinAwardRspMsg>(TakeSignedinAwardReqMsg{day}).ErrorCode;
  };
  // Ten minutes before midnight: the rule goes by the calendar day, so day 3 can still be made up
  // and day 2 cannot.
  me->CreateTimestamp.Set(UnixTimestamp::FromDateTime(DateTime(2030, 1, 3, 23, 50)));
  // Enough for both days, so that their refusal is not for want of diamonds.
  me->Diamond.Set(100);
  for (const int32_t day : {1, 2}) EXPECT_EQ(take(day), EC::InvalidArg) << day;
  EXPECT_EQ(me->Diamond(), 100) << "nothing charged";
  EXPECT_EQ(take(3), EC::Success) << "the day it was made, missed";
  EXPECT_EQ(take(5), EC::Success);
  EXPECT_EQ(me->SignedinDays(), 2);

  const int64_t january = clock.seconds;
  // On the 2nd, day 1 is a missed day again, but now one that the account was there for. What is
  // left of the 100 diamonds pays for it.
  clock.seconds = UnixTimestamp::FromDateTime(DateTime(2030, 2, 2, 9));
  EXPECT_EQ(take(1), EC::Success) << "a month later";
  clock.seconds = january;
}

// A day's offer opens at the first visit; one bag bought while it lasts is drawn at once, and the offer goes with its
// buff.
TEST_F(BoxesAndAwards, ALuckyBagBoughtDuringItsOfferIsDrawnAtOnceAndTheOfferEndsWithItsBuff) {
  // Entering in the constructor was the first visit, so the offer is already open. The pointer is
  // kept to read its end further down, and outlasts the buff's removal.
  const auto offer = me->Buffs.Find("KoiBuff");
  ASSERT_TRUE(offer);
  EXPECT_FALSE(offer->IsExpired());
  const int32_t diamonds = me->Diamond();
  const auto order = Ask<AddPayOrderRspMsg>(AddPayOrderReqMsg{1, "", "BuyKoi", "", PayChannel::Undefined});
  ASSERT_EQ(order.ErrorCode, EC::Success);
  EXPECT_EQ(Ask<ConfirmPayOrderRspMsg>(ConfirmPayOrderReqMsg{1, "", order.RawResult, PayChannel::Undefined}).ErrorCode,
            EC::Success);
  // Confirming the order was enough: the draw needs no request of its own, and its prize is
  // already among the diamonds.
  const auto prizes = connection->Received<NotifyKoiDrawAwardMsg>();
  ASSERT_EQ(prizes.size(), 1);
  EXPECT_GE(prizes[0].Amount, 10);
  EXPECT_EQ(me->Diamond(), diamonds + prizes[0].Amount);
  EXPECT_EQ(Ask<AddPayOrderRspMsg>(AddPayOrderReqMsg{1, "", "BuyKoi", "", PayChannel::Undefined}).ErrorCode,
            EC::InvalidArg)
      << "one bag an offer";
  const auto winners = Ask<GetKoiDrawRecordRspMsg>(GetKoiDrawRecordReqMsg{}).Records;
  ASSERT_FALSE(winners.empty());
  EXPECT_EQ(winners[0]->UserId, userId) << "the newest first";
  EXPECT_EQ(winners[0]->Amount, prizes[0].Amount);

  const int64_t now = clock.seconds;
  // One second past the end makes the buff expired; the pass after it lets the timers run that
  // take it away.
  clock.seconds = offer->ExpiredTimestamp() + 1;
  time->Pass(1000);
  EXPECT_FALSE(me->Buffs.ContainsKey("KoiBuff"));
  EXPECT_EQ(Ask<AddPayOrderRspMsg>(AddPayOrderReqMsg{1, "", "BuyKoi", "", PayChannel::Undefined}).ErrorCode,
            EC::InvalidArg)
      << "no offer";
  clock.seconds = now;
}

// A member's daily and weekly awards are each taken once, until the membership's renewal makes them due again.
TEST_F(BoxesAndAwards, AVipsDailyAndWeeklyAwardsAreEachTakenOnce) {
  // The membership runs on, and both awards are marked as due by hand, so the test needs no
  // purchase.
  me->VipExpiredTimestamp.Set(clock.seconds + 7 * 24 * 3600);
  me->HasVipDailyAward.Set(true);
  me->HasVipWeeklyAward.Set(true);
  const int32_t diamonds = me->Diamond(), coins = me->Coin();

  EXPECT_EQ(Ask<TakeVipDailyAwardRspMsg>(TakeVipDailyAwardReqMsg{}).ErrorCode, EC::Success);
  EXPECT_EQ(Ask<TakeVipDailyAwardRspMsg>(TakeVipDailyAwardReqMsg{}).ErrorCode, EC::InvalidOperation) << "twice";
  EXPECT_EQ(me->Diamond(), diamonds + 5) << "the first level's day";
  EXPECT_FALSE(me->HasVipDailyAward());

  EXPECT_EQ(Ask<TakeVipWeeklyAwardRspMsg>(TakeVipWeeklyAwardReqMsg{}).ErrorCode, EC::Success);
  EXPECT_EQ(Ask<TakeVipWeeklyAwardRspMsg>(TakeVipWeeklyAwardReqMsg{}).ErrorCode, EC::InvalidOperation) << "twice";
  // Counted from before both awards, so the 500 also shows that the day's brought no coins.
  EXPECT_EQ(me->Coin(), coins + 500) << "the first level's week";
  EXPECT_FALSE(me->HasVipWeeklyAward());
  EXPECT_EQ(me->Diamond(), diamonds + 5) << "the week brings no day's award";
}

}  // namespace
}  // namespace server
