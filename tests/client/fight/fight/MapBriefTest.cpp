#include <nlohmann/json.hpp>

#include "client/fight/fight/RestoredBattle.h"
#include "client/ui/Views.h"
#include "common/config/FolderConfigLoader.h"
#include "support/models/ShippedTables.h"
#include "views/Fight.h"

namespace client {
namespace {

// The shipped boards, and one of them again with no difficulty.
std::string WithAnUnratedBoard() {
  auto boards = nlohmann::json::parse(common::MergeJsonFolder(support::ConfigFolder() / "LineGridFileDefines"));
  auto unrated = boards.at("Board_Picnic");
  unrated["Difficulty"] = "Undefined";
  boards["Board_Unrated"] = unrated;
  return boards.dump();
}

struct MapBrief : RestoredBattle {
  MapBrief() : RestoredBattle({{"LineGridFileDefines.json", WithAnUnratedBoard()}}) {}

  std::string Text(const std::string& label) const {
    const std::string path = "UILinePVPFightView/_mapBriefInfo/" + label;
    return Showing(path) ? driver.Get<Label>(path).Text() : "(hidden)";
  }
};

// At a classic fight's opening, 1.5 s into the deal, the brief says who chose the board: nobody, a player of the fight
// by his name, or one who is not in it by his number; a VIP level only for a chooser who has one.
TEST_F(MapBrief, SaysWhoChoseTheBoardAndHowHardItIs) {
  struct Case {
    std::string Board;
    int32_t Chooser;
    bool IsVip;
    std::string Title, Vip, Difficulty;
  };
  for (const auto& [board, chooser, isVip, title, vip, difficulty] :
       std::vector<Case>{{"Board_Picnic", 0, true, "You play on", "(hidden)", "Beginner"},
                         {"Board_Picnic", Rival, true, "Thanks to Rex, you play on", "VIP 3", "Beginner"},
                         {"Board_Picnic", Rival, false, "Thanks to Rex, you play on", "(hidden)", "Beginner"},
                         {"Board_Picnic", 777, false, "Thanks to 777, you play on", "(hidden)", "Beginner"},
                         {"Board_Unrated", 0, false, "You play on", "(hidden)", ""}}) {
    SCOPED_TRACE(Format("{0}, chosen by {1}", board, chooser));
    Begin("Map_Fun_Solo", views::UILinePVPFightView, 120'000, [&](PVPRestoreFightSyncData& data) {
      data.StateId = PVPFightStateId::WaitClientReportStandbyState;
      data.LineGridName = board;
      data.GridChooserId = chooser;
      data.ChooserIsVip = isVip;
      data.ChooserVipGrowth = 300;
      data.PieceCount = 4;
    });
    EXPECT_FALSE(Showing("UILinePVPFightView/_mapBriefInfo"));
    Pass(1000);
    ASSERT_TRUE(Showing("UILinePVPFightView/_mapBriefInfo"));
    EXPECT_EQ(Text("_title"), title);
    EXPECT_EQ(Text("_vipTitle"), vip);
    EXPECT_EQ(Text("_difficulty"), difficulty);
    EXPECT_EQ(Text("_peiceCount"), "4");
    if (chooser == Rival && isVip) Photograph("MapBrief");
    server.Deliver(NotifyQuitFightMsg{"Map_Fun_Solo"});
    UIViewManager::HidAllView();
    Settle();
  }
}

}  // namespace
}  // namespace client
