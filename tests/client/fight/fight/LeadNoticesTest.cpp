#include <set>
#include <string>

#include "appcore/fight/FightManager.h"
#include "client/fight/fight/RestoredBattle.h"
#include "views/Fight.h"

namespace client {
namespace {

using LeadNotices = RestoredBattle;

// A rival who only draws level with the leader, as each who finishes after the first does, does not take the lead: 15 s
// on, the race tells that the first to finish holds it, not the rival whose side comes first in the list.
TEST_F(LeadNotices, ARivalWhoDrawsLevelLeavesTheLeadWithTheFirstToFinish) {
  constexpr int32_t Third = Rival + 1;
  Begin("Map_Fun_Solo", views::UILinePVPFightView, 600'000, [](PVPRestoreFightSyncData& data) {
    AddPlayer(data, 3, Third, "Zed", data.Contexts.front()->OperateDeadlineTimestamp());
  });
  // What the race tells over that many milliseconds, looked at every tenth of a second.
  const auto told = [&](int milliseconds) {
    std::set<std::string> seen;
    for (int passed = 0; passed < milliseconds; passed += 100) {
      Pass(100);
      for (const char* text : {"Zed is holding on to the lead!", "Rex is holding on to the lead!",
                               "Rex storms into the lead!", "Zed storms into the lead!"})
        if (Shows(text)) seen.insert(text);
    }
    return seen;
  };
  const auto& teams = FightManager::Instance().Controller()->FightTeams();
  teams.at(3)->TotalDestroyedPieceCount.Set(4);  // Zed finishes first
  EXPECT_THAT(told(5'000), testing::IsEmpty());
  teams.at(2)->TotalDestroyedPieceCount.Set(4);  // and Rex after him
  EXPECT_THAT(told(25'000), testing::ElementsAre("Zed is holding on to the lead!"));
}

}  // namespace
}  // namespace client
