#include <gmock/gmock.h>

#include <limits>

#include "appcore/account/PlayerManager.h"
#include "client/screens/friend/FriendRows.h"
#include "client/ui/Views.h"
#include "client/widgets/player/Avatar.h"
#include "client/widgets/player/HeadIcon.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/PlayerInfo.h"
#include "models/fight/props/Buff.h"
#include "models/player/Player.h"
#include "support/client/ViewTest.h"
#include "support/engine/TestBundle.h"

namespace client {
namespace {

class SharedWidgetsTest : public support::ViewTest {
 protected:
  static Shared<Player> WithCoins(int32_t coins) {
    auto record = New<Player>();
    record->Coin.Set(coins);
    return record;
  }

  std::string Text(std::string_view path) { return driver.Get<Label>(path).Text(); }
};

TEST_F(SharedWidgetsTest, ABalanceFollowsThePlayerAlsoWhenTheRecordIsReplaced) {
  SignIn(WithCoins(5));
  const auto first = PlayerManager::MyPlayer();
  Instantiate("Views/Widgets/CoinLabel");
  first->Coin.Set(6);
  EXPECT_EQ(Text("CoinLabel"), "6");

  SignIn(WithCoins(70));
  first->Coin.Set(8);
  EXPECT_EQ(Text("CoinLabel"), "70");
}

// Whatever the server sends, a balance reads no less than nothing, and the largest fits its place: shortened, as
// players read large numbers, once it would not fit in full. The power's figure stays clear of its "Full".
TEST_F(SharedWidgetsTest, ABalanceReadsNoLessThanNothingAndTheLargestFitsItsPlace) {
  SignIn();
  Instantiate("Views/Widgets/CoinLabel")->SetPosition({-200, 0});
  Instantiate("Views/Widgets/DiamondLabel")->SetPosition({0, 0});
  Instantiate("Views/Widgets/SliderPower")->SetPosition({200, 0});
  const auto fits = [&](std::string_view path) { return !driver.Get<Label>(path).GetNode().Get("truncated").AsBool(); };
  for (const auto& [amount, shown] : {std::pair{std::numeric_limits<int32_t>::min(), "0"},
                                      {-1, "0"},
                                      {0, "0"},
                                      {99'999, "99999"},
                                      {100'000, "100K"},
                                      {1'239'999, "1.23M"},
                                      {12'000'000, "12M"},
                                      {std::numeric_limits<int32_t>::max(), "2.14B"}}) {
    SCOPED_TRACE(amount);
    player->Coin.Set(amount);
    player->Diamond.Set(amount);
    player->Power.Set(amount);
    driver.Step();
    EXPECT_EQ(Text("CoinLabel"), shown);
    EXPECT_EQ(Text("DiamondLabel"), shown);
    EXPECT_EQ(Text("_Label"), shown);
    EXPECT_TRUE(fits("CoinLabel") && fits("DiamondLabel") && fits("_Label"));
    const Node& figure = driver.Get<Label>("_Label").GetNode();
    EXPECT_LE(figure.Get("x").AsNumber() + figure.Get("paintedWidth").AsNumber(),
              driver.Get<Label>("_labTime").GetNode().Get("x").AsNumber());
  }
  driver.Photograph("Balances-largest");
}

// A portrait shows its fashion's whole figure, or only its head where the layout asks for the small picture.
TEST_F(SharedWidgetsTest, APortraitShowsTheBigPictureOrTheIconAsItsLayoutAsks) {
  const auto bundle = support::MountTestBundle({{"Test/Portraits.qml", R"(import Kit
      import "../Views/Widgets"
      Row {
          RolePortrait { objectName: "big"; size: 120 }
          RolePortrait { objectName: "small"; size: 120; big: false }
      })"}});
  const auto portraits = Instantiate("Test/Portraits");
  for (const auto& [portrait, sprite] : {std::pair{"big", "FoxFull"}, {"small", "FoxHead"}}) {
    SCOPED_TRACE(portrait);
    portraits->Find(portrait)->GetComponent<Avatar>()->Refresh("Fashion_Fox");
    EXPECT_EQ(portraits->Find(portrait)->Find("_imgAvatar")->GetComponent<Image>()->Sprite().Name, sprite);
  }
}

TEST_F(SharedWidgetsTest, EndlessPowerReplacesTheBarUntilItExpires) {
  const auto buff = New<Buff>();
  buff->DefineName.Set("UnlimitPowerBuff");
  buff->ExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 1);
  SignIn();
  player->Buffs.Add("UnlimitPowerBuff", buff);
  const auto power = Instantiate("Views/Widgets/SliderPower");
  const auto bar = power->Find("m_Power");
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_FALSE(power->Find("m_labCountDown")->GetComponentInChildren<Label>()->Text().empty())
      << "the buff's time left";
  driver.Advance(3);
  EXPECT_TRUE(bar->ActiveSelf());
}

// The time to the next point of power counts down by itself, and stops once the power is full.
TEST_F(SharedWidgetsTest, ThePowersCountDownTicksUntilThePowerIsFull) {
  SignIn();
  player->Power.Set(1);
  player->RestorePowerExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 5);
  Instantiate("Views/Widgets/SliderPower");
  EXPECT_EQ(Text("_labTime"), "00:00:05");
  driver.Advance(2);
  EXPECT_EQ(Text("_labTime"), "00:00:03");
  player->Power.Set(player->GetMaxRestorePower());
  EXPECT_NE(Text("_labTime"), "00:00:03");
  const std::string full = Text("_labTime");
  driver.Advance(2);
  EXPECT_EQ(Text("_labTime"), full);
}

// When someone was last seen is said of a friend who is away, not of someone who asks to be one.
TEST_F(SharedWidgetsTest, OnlyAFriendIsSaidToHaveBeenLastSeen) {
  SignIn();
  const auto row = Instantiate("Views/Friend/FriendItem")->GetComponent<UIFriendItem>();
  const auto entry = New<Friend>();
  const auto info = New<PlayerInfo>();
  info->UserId = 7;
  info->DaysAgoLogin = 2;
  entry->Info.Set(info);
  for (const auto& [state, said] : {std::pair(FriendState::Normal, true), std::pair(FriendState::ExpectAdd, false)}) {
    entry->State.Set(state);
    row->Refresh(entry, 0);
    EXPECT_EQ(Text("_time"), said ? Language::AgoDay(2) : "") << static_cast<int>(state);
  }
}

TEST_F(SharedWidgetsTest, AReusedHeadKeepsNothingOfThePlayerBefore) {
  const auto head = Instantiate("Views/Widgets/HeadIcon")->GetComponent<HeadIcon>();
  const auto frame = [&] { return driver.Get<Image>("headFrame").Sprite(); };
  head->Refresh(1, "Fox", "Frame_Classic");
  const SpriteRef classic = frame();
  for (const char* setting : {"", "Frame_FromTheFuture"}) {
    head->Refresh(1, "Fox", "Frame_Royal");
    EXPECT_FALSE(frame() == classic);
    head->Refresh(2, "Fox", setting);
    EXPECT_TRUE(frame() == classic) << setting;
  }
}

TEST_F(SharedWidgetsTest, AHeadTakesPressesOnItsDiscAndNotInTheCornersOfItsSquare) {
  const auto node = Instantiate("Views/Widgets/HeadIcon");
  node->Set("canClick", true);
  int clicks = 0;
  node->GetComponent<HeadIcon>()->OnClickEvent.Add(this, [&](HeadIcon&) { ++clicks; });
  driver.Step();
  const Rect square = node->WorldRect();
  driver.ClickAt(square.Min + Vec2{4, 4});
  driver.ClickAt({square.Max.x - 4, square.Min.y + 4});
  EXPECT_EQ(clicks, 0);
  driver.ClickAt((square.Min + square.Max) / 2);
  EXPECT_EQ(clicks, 1);
}

// A custom room's bar holds the season, four cards and its rules in its corner, as wide as here beside the way back;
// the screen's title reads whole beside them, smaller if it must.
TEST_F(SharedWidgetsTest, AScreensTitleReadsWholeBesideAFullCorner) {
  driver.Build(
      R"(Screen { title: "Custom room"; closeAction: ""; corner: [ Item { implicitWidth: 1020; implicitHeight: 40 } ] })");
  driver.Step();
  const Node& title = driver.Get("title");
  EXPECT_EQ(title.GetComponent<Label>()->Text(), "Custom room");
  EXPECT_FALSE(title.Get("truncated").AsBool());
}

}  // namespace
}  // namespace client
