#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/MapSelector.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/screens/award/AwardTexts.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/award/UIBigAwardView.h"
#include "client/screens/friend/FriendRows.h"
#include "client/screens/lobby/LobbyTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "common/timers/ServerTimestamp.h"
#include "models/data/Map.h"
#include "models/fight/props/Buff.h"
#include "models/play/FightMatchRound.h"
#include "models/player/Player.h"
#include "models/player/PlayerInfo.h"
#include "support/client/ViewTest.h"
#include "views/Award.h"
#include "views/Lobby.h"
#include "views/PlayerSpace.h"
#include "views/Shop.h"

namespace client {
namespace {

class SharedWidgetsTest : public support::ViewTest {
 protected:
  ~SharedWidgetsTest() override { FightMatchManager::Instance().Round = nullptr; }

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

TEST_F(SharedWidgetsTest, EndlessPowerReplacesTheBarUntilItExpires) {
  const auto buff = New<Buff>();
  buff->DefineName.Set("UnlimitPowerBuff");
  buff->ExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 1);
  SignIn();
  player->Buffs.Add("UnlimitPowerBuff", buff);
  const auto bar = Instantiate("Views/Widgets/SliderPower")->Find("m_Power");
  EXPECT_FALSE(bar->ActiveSelf());
  driver.Advance(3);
  EXPECT_TRUE(bar->ActiveSelf());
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

TEST_F(SharedWidgetsTest, AwardsOfOneKindShareACell) {
  UIAwardView::ShowAwardView(std::vector<std::string>{"Award_Coin_200", "Award_Diamond_5", "Award_Coin_300"},
                             Language::GetAward());
  Settle();
  const auto cells = UIViewManager::GetView(views::UIAwardView)->GetComponentsInChildren<UIAwardItem>();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->GetNode().Find("m_labCount")->GetComponentInChildren<Label>()->Text(), "500");
  EXPECT_EQ(Text("m_buttonText"), Language::TakeIt());
  const float cellsMiddle =
      (cells.front()->GetNode().WorldRect().Min.x + cells.back()->GetNode().WorldRect().Max.x) / 2;
  EXPECT_NEAR(cellsMiddle, driver.Get("UIAwardView/title").WorldRect().Center().x, 1)
      << "a short row stays in the middle";
  Photograph(views::UIAwardView);
}

TEST_F(SharedWidgetsTest, TheMatchingViewSeatsThoseWhoHaveBeenFound) {
  const auto group = New<FightMatchGroup>();
  for (const std::string role : {"Fox", "Panda", "Bunny", "Frog"}) {
    const auto member = New<FightMatchMember>();
    member->Info = New<PlayerInfo>();
    member->Info->NickName = "Quick " + role;
    member->Info->Fashion = "Fashion_" + role;
    group->Members.push_back(member);
  }
  const auto round = New<FightMatchRound>();
  round->MapName = MapSelector::Select(GameMode::Fun, "3V3", PropsModeOption::Have)->Name;
  round->MaxTotalMemberCount = 6;
  round->Teams.push_back(New<FightMatchTeam>());
  round->Teams[0]->Groups.push_back(group);
  FightMatchManager::Instance().Round = round;

  Open(views::UIMatchingView);
  EXPECT_EQ(Text("m_labCount"), "4/6");
  Photograph(views::UIMatchingView);

  FightMatchManager::Instance().OnNotifyMatchFail(FightMatchManager::Instance());
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIMatchingView));
  EXPECT_THAT(toasts, testing::ElementsAre(Language::MatchFail()));
}

TEST_F(SharedWidgetsTest, TheSmallDialogsOpen) {
  for (const client::ViewName& name :
       {views::UIComplainView, views::UIGiftCodeView, views::UIAdTakeFreePointView, views::UIUnlockAchievementView}) {
    UIBaseView& view = Open(name);
    Photograph(name);
    view.Close();
    Settle();
  }
  UIBigAwardView::ShowAwardView({"Award_Coin_200", "Award_Diamond_5"}, false, "");
  Settle();
  Photograph(views::UIBigAwardView);
}

}  // namespace
}  // namespace client
