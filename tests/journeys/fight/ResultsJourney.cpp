/*
 * Plays whole matches through the client's views and checks what each results screen shows, where
 * its buttons lead and what remains of the fight afterwards. The base fixture starts a match,
 * clears the board and walks from view to view, and each test follows the road of one kind of
 * match. Two derived fixtures hand patched config tables to the base constructor, so the changes
 * are in place before a test body runs. Steps depend on their order, since a click needs the view
 * that an earlier step opened.
 */
#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/ContestManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/screens/lobby/GameModes.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "common/config/DefineManager.h"
#include "journeys/support/FightJourney.h"
#include "models/account/PlayerInfo.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/fight/context/PVPFightContext.h"
#include "views/Fight.h"
#include "views/Lobby.h"
#include "views/PlayerSpace.h"
#include "views/Room.h"
#include "views/Settlement.h"

namespace client {
namespace {

struct ResultsJourney : support::FightJourney {
  using FightJourney::FightJourney;

  void Win(const std::string& map) {
    StartMatch(map);
    ClearBoard();
  }

  // The driver advances between the view's arrival and the picture, so that the picture does not
  // catch the view's first moment.
  void LookAt(const std::string& view) {
    AwaitView(view);
    driver->Advance(1.2);
    Photograph(view);
  }

  // Fits only views that have a "continue" node. It does not wait for what comes next, so the
  // caller must await the following view.
  void GoOnFrom(const std::string& view) {
    LookAt(view);
    Click(view + "/continue");
  }

  // Each player's name, and the face on the head beside it, in the view.
  std::map<std::string, std::string> FacesIn(const std::string& view) const {
    // Keyed by name, so two players of the same name would leave a single entry, and the size
    // counts distinct names.
    std::map<std::string, std::string> faces;
    for (const auto& head : driver->Get(view).GetComponentsInChildren<HeadIcon>()) {
      // The name is looked for under the head's parent, so a head and its label must share that
      // card.
      const Ref<Node> card = head->GetNode().Parent();
      if (!card->GetComponentInChildren<NicknameLabel>()) continue;  // a head without a name, such as a marker
      const auto name = card->GetComponentInChildren<NicknameLabel>()->GetComponentInChildren<Label>()->Text();
      faces[name] = head->GetNode().Find("systemHeadIcon")->GetComponent<Image>()->Sprite().Name;
    }
    return faces;
  }

  // Checks at once, without waiting, so call it after an AwaitClosed on the last results view.
  void ExpectTheFightIsGone() {
    EXPECT_FALSE(FightManager::Instance().Controller());
    for (const client::ViewName& view : {views::UILinePVPFightView, views::UIFunModePersonalFightResultView,
                                         views::UISoloModeFightResultView, views::UICompetitionPersonalFightResultView})
      EXPECT_FALSE(UIViewManager::ViewIsShow(view)) << view.Text();
  }
};

TEST_F(ResultsJourney, ACasualWinIsDoubledByAnAdAndKeptOverARestart) {
  Play();
  // The balance before the match is the base for the sum checked after the restart.
  const int64_t coins = Me().Coin();
  StartMatch("Map_Fun_Solo");
  // In the fight every player shows the head icon that they chose; its results show the role that they wear, as on
  // the matching screen.
  std::map<std::string, std::string> heads, roles;
  // Both maps are filled while the fight is running, and roles is kept for the results screen that
  // follows it.
  for (const auto& [side, context] : Fight().Contexts()) {
    const PlayerInfo& player = *context.As<PVPFightContext>()->PlayerInfo;
    heads[player.NickName] = DefineManager::Instance().GetDefine<HeadIconDefine>(player.HeadIcon)->Icon;
    roles[player.NickName] = DefineManager::Instance().GetDefine<DisguiseDefine>(player.Fashion)->Icon;
  }
  EXPECT_EQ(FacesIn(views::UILinePVPFightView), heads);
  ClearBoard();
  AwaitView(views::UISoloModeMVPSettlementView);
  std::map<std::string, std::string> others = FacesIn(views::UISoloModeMVPSettlementView);
  // One head fewer than there are players: a match of four shows three here.
  EXPECT_EQ(others.size(), roles.size() - 1);
  // A name that is not among the players makes roles[name] an empty string, so an unexpected head
  // fails the comparison too.
  for (const auto& [name, face] : others) EXPECT_EQ(face, roles[name]) << name;
  GoOnFrom(views::UISoloModeMVPSettlementView);
  LookAt(views::UITakePVPDropPointView);
  // Read before the offer is taken, so this is the undoubled amount: with 30 here, the result must
  // show +60 and the balance must rise by 60.
  const int32_t dropped = std::stoi(driver->Get<Label>("UITakePVPDropPointView/_pointAmount").Text());
  // No "continue" is clicked afterwards, as taking the offer itself leads on to the personal
  // result.
  Click("UITakePVPDropPointView/offer");

  LookAt(views::UIFunModePersonalFightResultView);
  EXPECT_TRUE(driver->Shows(Format("+{0}", 2 * dropped), "_fightResultDropPoint"));
  Click("allPlayers");
  LookAt(views::UISoloModeFightResultView);
  Click("_nextTableBtn");
  driver->Advance(1.2);
  Photograph("UISoloModeFightResultView-honours");
  Click("UISoloModeFightResultView/lobby");
  AwaitClosed(views::UISoloModeFightResultView);
  ExpectTheFightIsGone();

  Exit();
  Play();
  // With nothing dropped, the sum below would hold even if no coins were paid.
  EXPECT_GT(dropped, 0);
  EXPECT_EQ(Me().Coin(), coins + 2 * dropped);
}

// A robot's head on the results opens its card, for the server answers a robot's profile as any other.
TEST_F(ResultsJourney, ARivalsHeadOnTheResultsOpensTheirCard) {
  Play();
  Win("Map_Fun_Solo");
  AwaitView(views::UISoloModeMVPSettlementView);
  Node& head = driver->Get("UISoloModeMVPSettlementView/_othersHonorsParent/_playerHeadIcon");
  // The name is taken from the results before the click, to be compared with the card that opens.
  const std::string name =
      head.Parent()->GetComponentInChildren<NicknameLabel>()->GetComponentInChildren<Label>()->Text();
  driver->Click(head);
  AwaitView(views::UIPlayerInfoView);
  AwaitText(name, "UIPlayerInfoView/m_card");
  Photograph("UIPlayerInfoView-robot");
  Click("UIPlayerInfoView/close");
  AwaitClosed(views::UIPlayerInfoView);
  GoOnFrom(views::UISoloModeMVPSettlementView);
  AwaitView(views::UITakePVPDropPointView);
}

TEST_F(ResultsJourney, ATeamFightLeadsOnToAnotherFightAndItsResults) {
  Play();
  Win("Map_Fun_3V3_Props");
  GoOnFrom(views::UITeamModeMVPSettlementView);
  Click("UITakePVPDropPointView/continue");
  Click("allPlayers");
  LookAt(views::UITeamModeFightResultView);
  Click("UITeamModeFightResultView/again");
  // The button is on the table of all players, but the view awaited is the personal card from
  // which the table was opened.
  AwaitClosed(views::UIFunModePersonalFightResultView);

  AwaitBattle();
  // Playing again after the 3V3 map leads to the solo one, so the results awaited below are the
  // solo kind.
  EXPECT_EQ(Fight().Map()->Name, "Map_Fun_Solo_Props");
  ClearBoard();
  AwaitView(views::UISoloModeMVPSettlementView);
}

TEST_F(ResultsJourney, ARankedWinFillsTheStars) {
  Play();
  Win("Map_Competition_Solo_Props");
  GoOnFrom(views::UIRankScoreFightResultView);
  // Waits for the button and not just its view, so that the picture and the click come once it is
  // there.
  AwaitNode("UIRankDivisionFightResultView/continue");
  GoOnFrom(views::UIRankDivisionFightResultView);
  Click("UISoloModeMVPSettlementView/continue");
  Click("UITakePVPDropPointView/continue");
  LookAt(views::UICompetitionPersonalFightResultView);
  // The gain is compared with the player's whole DivisionExp, which agrees only if the profile had
  // none before this match.
  EXPECT_TRUE(driver->Shows(Format("+{0}", Me().DivisionExp()), "UICompetitionPersonalFightResultView/_score"));
  Click("UICompetitionPersonalFightResultView/lobby");
  AwaitClosed(views::UICompetitionPersonalFightResultView);
  ExpectTheFightIsGone();
}

TEST_F(ResultsJourney, AnEarlyFinisherInARoomMayWatchPlayAgainOrGoBackToTheRoom) {
  Play();
  GameModes::CreateRoom("Solo", "", GameMode::Room, PropsModeOption::NotHave);
  AwaitView(views::UIRoomView);
  Click("UIRoomView/m_labStart");
  // The order matters: "again" must bring the battle that the second pass awaits, while "room"
  // ends the loop back in the room.
  for (const char* wayOn : {"again", "room"}) {
    AwaitBattle();
    ClearBoard();
    AwaitView(views::UIFunModePersonalFightResultView);
    Click("allPlayers");
    AwaitNode("spectateBtn");
    AwaitText(Language::Battling(), views::UISoloModeFightResultView);
    Photograph("UISoloModeFightResultView-early");
    Click(Format("UISoloModeFightResultView/{0}", wayOn));
    AwaitClosed(views::UISoloModeFightResultView);
  }
  AwaitView(views::UIRoomView);
  ExpectTheFightIsGone();
}

struct ContestResultsJourney : ResultsJourney {
  ContestResultsJourney() : ResultsJourney(BriskContests()) {}

  // Static, because it supplies the base constructor's argument before the object is built.
  static std::map<std::string, std::string> BriskContests() {
    auto tables = support::BriskFights();
    support::Patch(tables, "Misc.json", R"({"ContestReadyTime": 1, "NextRoundContestDelayTime": 2})");
    support::Patch(tables, "Server/SocialTuning.json", R"({"ContestJoinInterval": 1, "ContestHintDuration": 1})");
    return tables;
  }
};

TEST_F(ContestResultsJourney, EachRoundEndsInItsResultAndTheLastLeadsToTheLobby) {
  Play();
  ContestManager::Instance().RegisterContest("Contest_Clover");
  for (int round = 1; round <= 2; ++round) {
    // In the second round this waits for the first round's result to go, which LookAt could
    // otherwise take for the new one.
    AwaitClosed(views::ContestFightResultView);
    AwaitBattle(views::LineContestFightView);
    ClearBoard();
    LookAt(views::ContestFightResultView);
    AwaitText("You win!", views::ContestFightResultView);
  }
  Await([] { return ContestManager::Instance().IsOver; }, "the contest's end");
  AwaitView(views::ContestObsoletedView);
  AwaitClosed(views::ContestFightResultView);
  Click("ContestObsoletedView/lobby");
  AwaitView(views::UILobbyView);
}

// The week has less left to give than the doubled coins: both screens show what the balance rises by.
struct WeeksEndJourney : ResultsJourney {
  // Used for both the patched table and the expected texts, so the two cannot drift apart. It must
  // stay below twice the drop.
  static constexpr int32_t WeeklyLimit = 45;
  WeeksEndJourney() : ResultsJourney(NearTheLimit()) {}

  static std::map<std::string, std::string> NearTheLimit() {
    auto tables = support::BriskFights();
    // The doubled braces are the formatter's escapes, giving {"WeeklyPointLimit": 45}.
    support::Patch(tables, "Server/FightTuning.json", Format(R"({{"WeeklyPointLimit": {0}}})", WeeklyLimit));
    return tables;
  }
};

TEST_F(WeeksEndJourney, DoubledCoinsStopAtTheWeeksLimit) {
  Play();
  const int64_t coins = Me().Coin();
  StartMatch("Map_Fun_Solo");
  ClearBoard();
  GoOnFrom(views::UISoloModeMVPSettlementView);
  LookAt(views::UITakePVPDropPointView);
  const int32_t dropped = std::stoi(driver->Get<Label>("UITakePVPDropPointView/_pointAmount").Text());
  // Stops the test if the limit would not bite. A drop of 30 doubles to 60, of which only 45 may
  // be paid.
  ASSERT_GT(2 * dropped, WeeklyLimit);
  Click("UITakePVPDropPointView/offer");
  AwaitText(std::to_string(WeeklyLimit), "UITakePVPDropPointView/_pointAmount");

  LookAt(views::UIFunModePersonalFightResultView);
  EXPECT_TRUE(driver->Shows(Format("+{0}", WeeklyLimit), "_fightResultDropPoint"));
  EXPECT_TRUE(driver->Shows(Format("({0}/{0})", WeeklyLimit), "_fightResultDropPoint"));
  Click("UIFunModePersonalFightResultView/lobby");
  AwaitView(views::UILobbyView);
  // Polls for the balance, which need not have arrived by the time the lobby shows.
  Await([&] { return Me().Coin() == coins + WeeklyLimit; }, "the coins");
}

}  // namespace
}  // namespace client
