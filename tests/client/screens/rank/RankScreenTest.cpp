#include <gmock/gmock.h>
#include <set>

#include "client/screens/rank/RankRows.h"
#include "client/screens/rank/UIRankView.h"
#include "client/ui/Views.h"
#include "common/timers/ServerTimestamp.h"
#include "engine/services/DataFolders.h"
#include "engine/services/StoredSettings.h"
#include "models/general/EC.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/progression/RaceMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Rank.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t Ash = 201, Birch = 202, Cedar = 203, Dahlia = 204;

template <class Row>
Shared<Row> RowOf(int32_t userId, const std::string& name, int32_t place) {
  auto row = New<Row>();
  row->UserId = userId;
  row->NickName = name;
  row->Place = place;
  return row;
}

Shared<PassRank> NoLevel(Shared<PassRank> row) {
  row->ChapterIndex = row->LevelIndex = -1;
  return row;
}

struct RankScreen : support::ScreenTest {
  // Four players on the score board; the own row is off it.
  GetScoreRanksRspMsg ScoreBoard(ScoreRankType type = ScoreRankType::ThisWeek) {
    List<Shared<ScoreRank>> rows = CheckedVector<Shared<ScoreRank>>();
    int32_t place = 0;
    for (const auto& [id, name] : {std::pair{Ash, "Ash"}, {Birch, "Birch"}, {Cedar, "Cedar"}, {Dahlia, "Dahlia"}}) {
      rows.push_back(RowOf<ScoreRank>(id, name, ++place));
      rows.back()->Score = 5000 - 100 * place;
    }
    return {.Type = type, .Ranks = rows, .MyRank = RowOf<ScoreRank>(Me, "Me", 0), .ChangeTag = 7};
  }

  // The text of each shown row's field, in the list's order.
  std::vector<std::string> Column(std::string_view page, std::string_view field) const {
    std::map<int, std::string> rows;
    for (const auto& row : driver.Get(page).GetComponentsInChildren<UIRankItem>())
      if (row->GetNode().ActiveInHierarchy() && row->ItemIndex >= 0)
        rows[row->ItemIndex] = TextOf(row->GetNode(), field);
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (auto& [index, text] : rows) texts.push_back(std::move(text));
    return texts;
  }
  static std::string TextOf(const Node& node, std::string_view field) {
    const auto found = node.Find(field);
    return found ? found->GetComponentInChildren<Label>()->Text() : "";
  }
  template <class Row>
  void ClickRow(std::string_view list, int index) {
    const auto rows = driver.Get(list).GetComponentsInChildren<Row>();
    const auto row = std::ranges::find_if(rows, [index](const auto& each) { return each->ItemIndex == index; });
    ASSERT_NE(row, rows.end());
    (*row)->OnClickItem();
    driver.Step();
  }
};

// Opening lands on this week's scores; the first row is chosen and shown beside the list, the places show medals for
// the first three and a number beyond them, and the own row, off the board, shows no place.
TEST_F(RankScreen, ItOpensOnTheScoreBoardWithTheFirstRowChosen) {
  Open(views::UIRankView);
  EXPECT_EQ(server.LastSent<GetScoreRanksReqMsg>().Type, ScoreRankType::ThisWeek);
  EXPECT_TRUE(driver.Get<Toggle>("UIRankView/m_ScorePage/togWeek").IsOn());
  EXPECT_TRUE(IsWaiting());

  Deliver(ScoreBoard());
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(Column("UIRankView/m_ScorePage/m_rankList", "m_labNickName"),
              ElementsAre("Ash", "Birch", "Cedar", "Dahlia"));
  EXPECT_THAT(Column("UIRankView/m_ScorePage/m_rankList", "m_Text"), ElementsAre("1", "2", "3", "4"));
  EXPECT_TRUE(Showing("UIRankView/sidePanel"));
  EXPECT_TRUE(Shows("Ash", "UIRankView/m_labActiveNickName"));
  EXPECT_TRUE(Shows(Language::GetText("NoRankData"), "UIRankView/m_ScorePage/m_MyRankScoreItem/m_Text"));
  EXPECT_FALSE(Showing("UIRankView/m_ScorePage/empty"));

  ClickRow<UIRankScoreItem>("UIRankView/m_ScorePage/m_rankList", 1);
  EXPECT_TRUE(Shows("Birch", "UIRankView/m_labActiveNickName"));
  ClickRow<UIRankScoreItem>("UIRankView/m_ScorePage/m_rankList", 0);

  Click("UIRankView/space");
  EXPECT_TRUE(Showing("UIPlayerSpaceView"));
  EXPECT_FALSE(driver.Get("UIPlayerSpaceView").Get("own").AsBool());
  EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, Ash);
}

// Before any row is chosen, the space button opens the player's own space.
TEST_F(RankScreen, TheSpaceButtonOpensTheOwnSpaceWhileNoRowIsChosen) {
  Open(views::UIRankView);
  Deliver(GetScoreRanksRspMsg{.Type = ScoreRankType::ThisWeek,
                              .Ranks = CheckedVector<Shared<ScoreRank>>(),
                              .MyRank = RowOf<ScoreRank>(Me, "Me", 0),
                              .ChangeTag = 2});
  EXPECT_TRUE(Showing("UIRankView/m_ScorePage/empty"));
  Click("UIRankView/space");
  EXPECT_TRUE(Showing("UIPlayerSpaceView"));
  EXPECT_TRUE(driver.Get("UIPlayerSpaceView").Get("own").AsBool());
}

// Pages and list types each ask for their list with the cached tag; an answer redraws the type that it names, so the
// last answer wins whatever is switched on.
TEST_F(RankScreen, PagesAndTypesAskForTheirListsAndEachAnswerDrawsItsOwn) {
  Open(views::UIRankView);
  Deliver(ScoreBoard());
  Click("UIRankView/m_ScorePage/togTop");
  const auto top = server.LastSent<GetScoreRanksReqMsg>();
  EXPECT_EQ(top.Type, ScoreRankType::Top);
  EXPECT_EQ(top.ChangeTag, 0);
  Deliver(ScoreBoard(ScoreRankType::Top));
  Click("UIRankView/m_ScorePage/togWeek");
  EXPECT_EQ(server.LastSent<GetScoreRanksReqMsg>().ChangeTag, 7);  // this week's board is cached

  auto topBoard = ScoreBoard(ScoreRankType::Top);
  topBoard.Ranks.resize(1);
  topBoard.Ranks[0]->NickName = "Elm";
  topBoard.ChangeTag = 8;
  Deliver(topBoard);  // a late answer of the other type
  EXPECT_THAT(Column("UIRankView/m_ScorePage/m_rankList", "m_labNickName"), ElementsAre("Elm"));

  Click("UIRankView/toglDivision");
  EXPECT_EQ(server.LastSent<GetDivisionRanksReqMsg>().Type, DivisionRankType::ThisSeason);
  Deliver(GetDivisionRanksRspMsg{.Type = DivisionRankType::ThisSeason, .ChangeTag = 1});
  Click("UIRankView/m_DivPage/togLastSeason");
  EXPECT_EQ(server.LastSent<GetDivisionRanksReqMsg>().Type, DivisionRankType::LastSeason);
  Deliver(GetDivisionRanksRspMsg{.Type = DivisionRankType::LastSeason, .ChangeTag = 1});

  Click("UIRankView/toglPVEPass");
  EXPECT_EQ(server.LastSent<GetPassRanksReqMsg>().Type, PassRankType::ThisWeek);
  Deliver(GetPassRanksRspMsg{.Type = PassRankType::ThisWeek, .ChangeTag = 1});
  Click("UIRankView/toglPVEStar");
  EXPECT_EQ(server.LastSent<GetStarRanksReqMsg>().Type, StarRankType::ThisWeek);
  Deliver(GetStarRanksRspMsg{.Type = StarRankType::ThisWeek, .ChangeTag = 1});
  Click("UIRankView/ToWhole");
  EXPECT_EQ(server.LastSent<GetLineGridRaceRanksReqMsg>().Type, LineGridRaceRankType::ThisWeek);
}

// A refusal keeps the list and tells why; an empty board says so, and a place below 0 is no place.
TEST_F(RankScreen, RefusedAndEmptyAnswers) {
  Open(views::UIRankView);
  Deliver(ScoreBoard());
  Click("UIRankView/m_ScorePage/togTop");
  Deliver(GetScoreRanksRspMsg{.ErrorCode = EC::InvalidArg, .Type = ScoreRankType::Top});
  EXPECT_FALSE(toasts.empty());
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(Column("UIRankView/m_ScorePage/m_rankList", "m_labNickName"),
              ElementsAre("Ash", "Birch", "Cedar", "Dahlia"));

  Click("UIRankView/toglPVEStar");
  Deliver(GetStarRanksRspMsg{.Type = StarRankType::ThisWeek,
                             .Ranks = CheckedVector<Shared<StarRank>>(),
                             .MyRank = RowOf<StarRank>(Me, "Me", -3),
                             .ChangeTag = 4});
  EXPECT_TRUE(Showing("UIRankView/m_StarPage/empty"));
  EXPECT_TRUE(Shows(Language::GetText("NoRankData"), "UIRankView/m_StarPage/MMyRankPvePassItem/m_Text"));

  Click("UIRankView/m_StarPage/box");
  EXPECT_TRUE(Shows(Language::GetText("RankPVEStarAwardHint")));
}

// The board picker's details land on that board's times among everyone; a row there shows its player only when it is
// clicked, and a time below 0 is no time.
TEST_F(RankScreen, JumpingToOneBoardChoosesItAndRowsShowTheirPlayerOnAClick) {
  RankPages::ShowPage("ToSingle", "Board_Heart");  // as the board picker does, with the view closed
  Settle();
  EXPECT_THAT(server.Sent<GetScoreRanksReqMsg>(), IsEmpty());
  const auto asked = server.LastSent<GetSingleLineGridRaceRanksReqMsg>();
  EXPECT_EQ(asked.Type, SingleLineGridRaceRankType::All);
  EXPECT_EQ(asked.DefineName, "Board_Heart");
  EXPECT_TRUE(driver.Get<Toggle>("UIRankView/ToSingle").IsOn());
  EXPECT_TRUE(Shows("Heart", "UIRankView/m_SinglePage/m_ddMaps"));

  List<Shared<SingleLineGridRaceRank>> rows = CheckedVector<Shared<SingleLineGridRaceRank>>();
  rows.push_back(RowOf<SingleLineGridRaceRank>(Ash, "Ash", 1));
  rows.push_back(RowOf<SingleLineGridRaceRank>(Birch, "Birch", 2));
  rows[0]->Duration = 41'250;
  rows[1]->Duration = 52'000;
  auto mine = RowOf<SingleLineGridRaceRank>(Me, "Me", 0);
  mine->Duration = -1;
  Deliver(GetSingleLineGridRaceRanksRspMsg{
      .Type = SingleLineGridRaceRankType::All, .DefineName = "Board_Heart", .Ranks = rows, .MyRank = mine});
  EXPECT_THAT(Column("UIRankView/m_SinglePage/m_rankList", "m_labNickName"), ElementsAre("Ash", "Birch"));
  EXPECT_TRUE(Showing("UIRankView/m_SinglePage/m_item"));
  EXPECT_TRUE(Shows(Language::GetText("NoRecord"), "UIRankView/m_SinglePage/m_item/m_labSpeed"));
  EXPECT_FALSE(Showing("UIRankView/sidePanel"));
  EXPECT_TRUE(Showing("UIRankView/boardPanel"));

  ClickRow<UIRankSingleItem>("UIRankView/m_SinglePage/m_rankList", 1);
  EXPECT_TRUE(Showing("UIRankView/sidePanel"));
  EXPECT_TRUE(Shows("Birch", "UIRankView/m_labActiveNickName"));
}

// A board that is not on the list leaves the first one chosen.
TEST_F(RankScreen, JumpingToAnUnknownBoardKeepsTheFirst) {
  RankPages::ShowPage("ToSingle", "Board_Nowhere");
  Settle();
  EXPECT_TRUE(driver.Get<Toggle>("UIRankView/ToSingle").IsOn());
  EXPECT_EQ(driver.Get<Dropdown>("UIRankView/m_SinglePage/m_ddMaps").Value(), 0);
  EXPECT_EQ(server.Sent<GetSingleLineGridRaceRanksReqMsg>().size(), 1u);
}

// Beside this season's own place, an arrow tells how far it moved since this device last showed one: the first place
// compares with none, a place that stayed and no place at all hide it, another list's place neither shows nor counts,
// and the place last shown outlives a restart of the game.
TEST_F(RankScreen, TheOwnRowsArrowTellsHowFarThisSeasonsPlaceMovedSinceTheDeviceLastShowedIt) {
  constexpr const char* Arrow = "UIRankView/m_DivPage/m_PlaceArrow";
  constexpr const char* Down = "Art/Standing/PlaceDown.svg";
  constexpr const char* Up = "Art/Standing/PlaceUp.svg";
  int64_t tag = 0;
  const auto deliver = [&](DivisionRankType type, int32_t place) {
    Deliver(GetDivisionRanksRspMsg{.Type = type,
                                   .Ranks = CheckedVector<Shared<DivisionRank>>(),
                                   .MyRank = RowOf<DivisionRank>(Me, "Me", place),
                                   .ChangeTag = ++tag});
  };
  const auto expectArrow = [&](const char* sprite, const std::string& text) {
    ASSERT_TRUE(Showing(Arrow));
    EXPECT_EQ(driver.Get<Image>(Format("{0}/m_Arrow", Arrow)).Sprite().Name, sprite);
    EXPECT_TRUE(Shows(text, Format("{0}/m_Text", Arrow)));
  };
  struct Shown {
    DivisionRankType Type;
    int32_t Place;
    const char* Sprite;  // none: the arrow is hidden
    const char* Text;
  };
  constexpr auto Season = DivisionRankType::ThisSeason;
  constexpr Shown Places[] = {
      {Season, 7, Down, "7"},    // nothing shown on this device before: from 0
      {Season, 7, nullptr, ""},  // the same place
      {Season, 3, Up, "4"},     {DivisionRankType::LastSeason, 12, nullptr, ""},
      {Season, 5, Down, "2"},    // from 3: the last season's place was not kept
      {Season, 0, nullptr, ""},  // off the board
      {Season, 4, Down, "4"},    // from none
  };

  Open(views::UIRankView);
  Deliver(ScoreBoard());
  Click("UIRankView/toglDivision");
  EXPECT_FALSE(Showing(Arrow)) << "before the answer";
  for (const Shown& shown : Places) {
    SCOPED_TRACE(Format("place {0} of list {1}", shown.Place, static_cast<int32_t>(shown.Type)));
    deliver(shown.Type, shown.Place);
    if (shown.Sprite) {
      expectArrow(shown.Sprite, shown.Text);
    } else {
      EXPECT_FALSE(Showing(Arrow));
    }
  }

  Shut("UIRankView");
  engine::DataFolders::SetPersistent(profile.Path() / "elsewhere");  // the stored settings are read again
  engine::DataFolders::SetPersistent(profile.Path());
  EXPECT_EQ(engine::StoredSettings::GetInt("m_DivisionPlace"), 4) << "kept with the device's settings";
  Open(views::UIRankView);
  Deliver(ScoreBoard());
  Click("UIRankView/toglDivision");
  EXPECT_FALSE(Showing(Arrow)) << "the last opening's arrow stayed";
  deliver(Season, 1);
  expectArrow(Up, "3");
}

// Every page, with rows, in the gallery.
TEST_F(RankScreen, Pictures) {
  Open(views::UIRankView);
  Deliver(ScoreBoard());
  Photograph("UIRankView-score");
  Click("UIRankView/toglDivision");
  List<Shared<DivisionRank>> divisions = CheckedVector<Shared<DivisionRank>>();
  for (int32_t i = 1; i <= 5; ++i) {
    // A long name that goes on in another script is cut before it, not to one of its letters.
    divisions.push_back(RowOf<DivisionRank>(200 + i, i == 2 ? "Lina🌙ليلى القمر المنير" : Format("Player {0}", i), i));
    divisions.back()->DivisionExp = 900 - 120 * i;
    divisions.back()->WinRate = 70.0f - 5 * i;
  }
  Deliver(GetDivisionRanksRspMsg{.Type = DivisionRankType::ThisSeason,
                                 .Ranks = divisions,
                                 .MyRank = RowOf<DivisionRank>(Me, "Me", 6),
                                 .ChangeTag = 3});
  ASSERT_TRUE(Showing("UIRankView/m_DivPage/m_PlaceArrow"));
  Photograph("UIRankView-division");
  std::set<float> columns;  // where each shown row's division starts, the own row's too
  for (const auto& row : driver.Get("UIRankView").GetComponentsInChildren<UIRankItem>())
    if (row->GetNode().ActiveInHierarchy()) columns.insert(row->GetNode().Find("m_divsionIcon")->WorldRect().Min.x);
  EXPECT_EQ(columns.size(), 1u) << "a long name pushed its row's division aside";
  Click("UIRankView/toglPVEPass");
  List<Shared<PassRank>> passes = CheckedVector<Shared<PassRank>>();
  passes.push_back(RowOf<PassRank>(Ash, "Ash", 1));
  passes.back()->ChapterIndex = 0;
  passes.back()->LevelIndex = 2;
  Deliver(GetPassRanksRspMsg{.Type = PassRankType::ThisWeek,
                             .Ranks = passes,
                             .MyRank = NoLevel(RowOf<PassRank>(Me, "Me", 0)),
                             .ChangeTag = 3});
  Photograph("UIRankView-pass");
  Click("UIRankView/toglPVEStar");
  List<Shared<StarRank>> stars = CheckedVector<Shared<StarRank>>();
  stars.push_back(RowOf<StarRank>(Ash, "Ash", 1));
  stars.back()->Star = 42;
  Deliver(GetStarRanksRspMsg{
      .Type = StarRankType::ThisWeek, .Ranks = stars, .MyRank = RowOf<StarRank>(Me, "Me", 0), .ChangeTag = 3});
  Photograph("UIRankView-star");
  Click("UIRankView/ToWhole");
  List<Shared<LineGridRace>> races = CheckedVector<Shared<LineGridRace>>();
  for (const std::string board : {"Board_Heart", "Board_Picnic"}) {
    auto race = New<LineGridRace>();
    race->UserId = Ash;
    race->NickName = "Ash";
    race->DefineName = board;
    race->Duration = 61'500;
    races.push_back(race);
  }
  Deliver(GetLineGridRaceRanksRspMsg{.Type = LineGridRaceRankType::ThisWeek, .Ranks = races, .ChangeTag = 3});
  Photograph("UIRankView-whole");
  Click("UIRankView/ToSingle");
  Deliver(GetSingleLineGridRaceRanksRspMsg{.Type = SingleLineGridRaceRankType::All,
                                           .DefineName = server.LastSent<GetSingleLineGridRaceRanksReqMsg>().DefineName,
                                           .Ranks = CheckedVector<Shared<SingleLineGridRaceRank>>(),
                                           .MyRank = RowOf<SingleLineGridRaceRank>(Me, "Me", 0)});
  Photograph("UIRankView-single-empty");
}

// A name that the row has room for is shown whole: at 1600x900, "MistyBadger" was cut beside an empty stretch of row.
TEST_F(RankScreen, ANameThatTheRowHasRoomForIsNotCut) {
  driver.Resize(1600, 900);
  Open(views::UIRankView);
  auto scores = ScoreBoard();
  scores.Ranks[1]->NickName = "MistyBadger";
  Deliver(scores);
  const auto shown = [&](std::string_view page) {
    std::vector<std::string> names;
    for (const auto& row : driver.Get(page).GetComponentsInChildren<UIRankItem>())
      if (row->ItemIndex == 1) names.push_back(row->GetNode().Find("_nicknameLabel")->Get("shown").AsText());
    return names;
  };
  EXPECT_THAT(shown("UIRankView/m_ScorePage/m_rankList"), ElementsAre("MistyBadger"));

  Click("UIRankView/toglDivision");
  List<Shared<DivisionRank>> divisions = CheckedVector<Shared<DivisionRank>>();
  divisions.push_back(RowOf<DivisionRank>(Ash, "Ash", 1));
  divisions.push_back(RowOf<DivisionRank>(Birch, "MistyBadger", 2));
  Deliver(GetDivisionRanksRspMsg{.Type = DivisionRankType::ThisSeason, .Ranks = divisions, .ChangeTag = 1});
  EXPECT_THAT(shown("UIRankView/m_DivPage/m_rankList"), ElementsAre("MistyBadger"));
}

// The own row of a VIP carries his badge beside his name: a name of a usual length still shows whole beside it.
TEST_F(RankScreen, TheOwnRowShowsAVipsNameWholeBesideTheBadge) {
  const auto vip = [](RankedPlayer& row) {
    row.NickName = "LivelyRobin";
    row.VipExpiredTimestamp = ServerTimestamp::Instance().Now() + 86400;
    row.VipGrowth = 10;
  };
  driver.Resize(1600, 900);
  Open(views::UIRankView);
  auto scores = ScoreBoard();
  vip(*scores.MyRank);
  Deliver(scores);
  const auto own = [&](std::string_view row) {
    const Node& name = driver.Get(Format("{0}/_nicknameLabel", row));
    EXPECT_TRUE(driver.Get(Format("{0}/m_VIPIcon", row)).ActiveInHierarchy()) << row;
    return name.Get("shown").AsText();
  };
  EXPECT_EQ(own("UIRankView/m_ScorePage/m_MyRankScoreItem"), "LivelyRobin");
  Photograph("UIRankView-score-own-vip");

  Click("UIRankView/toglDivision");
  List<Shared<DivisionRank>> divisions = CheckedVector<Shared<DivisionRank>>();
  divisions.push_back(RowOf<DivisionRank>(Ash, "Ash", 1));
  const auto mine = RowOf<DivisionRank>(Me, "LivelyRobin", 0);
  vip(*mine);
  Deliver(
      GetDivisionRanksRspMsg{.Type = DivisionRankType::ThisSeason, .Ranks = divisions, .MyRank = mine, .ChangeTag = 1});
  EXPECT_EQ(own("UIRankView/m_DivPage/m_MyRankDivisionItem"), "LivelyRobin");
  Photograph("UIRankView-division-own-vip");
  driver.Resize(1280, 720);
}

// The help opens on the topic that it is given.
TEST_F(RankScreen, TheHelpOpensOnItsTopic) {
  auto& help = *UIViewManager::ShowView(views::UIRankHelpView);
  help.CustomAction("togStar");
  Settle();
  EXPECT_TRUE(driver.Get<Toggle>("UIRankHelpView/togStar").IsOn());
  EXPECT_FALSE(driver.Get<Toggle>("UIRankHelpView/togPass").IsOn());
  EXPECT_TRUE(Showing("UIRankHelpView/starText"));
  Photograph("UIRankHelpView");
}

}  // namespace
}  // namespace client
