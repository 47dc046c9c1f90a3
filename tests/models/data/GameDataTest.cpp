/*
 * Tests how maps, guides, levels, board ranges and the cell spawner turn their configuration into
 * objects. Most tests give ShippedTables a few small JSON files and then ask the manager
 * singletons, so the tables object must be made before the first question and must live to the end
 * of the test. The rows are picked to show edge cases: wrong order, missing parents, double
 * numbers and unknown names.
 */
#include <gmock/gmock.h>

#include "models/board/PveLineCellSpawner.h"
#include "models/data/Guide.h"
#include "models/data/MapManager.h"
#include "models/data/boards/LineGridRangeManager.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PVELevelRecord.h"
#include "models/data/pve/PveLevelPassTarget.h"
#include "support/common/LogCapture.h"
#include "support/models/ShippedTables.h"

namespace models {
namespace {

using testing::ElementsAre;
using Files = std::map<std::string, std::string>;

// A map takes over what its parent holds at that moment. Early comes before B has inherited from
// A, so it gets B's own Bgm and grid but no title, and the mode stays Fun. Late comes after, and
// so has A's title and mode too. The null Title in B does not erase the inherited one, the key
// wins over a Name member, and Base is left out, as it gets the type Map from nowhere.
TEST(Maps, InheritInFileOrder) {
  const support::ShippedTables tables(Files{{"Maps.json", R"({
      "Early": {"Type": "Map", "Extend": "B"},
      "A": {"Type": "Map", "Name": "other", "Title": "a", "GameMode": 1, "LineGridFile": ["x", "y"]},
      "B": {"Extend": "A", "Title": null, "Bgm": "b", "LineGridFile": ["z"]},
      "Base": {"Extend": "nothing", "Title": "no map"},
      "Late": {"Extend": "B"}})"}});
  std::vector<std::string> maps;
  for (const auto& [name, map] : MapManager::Instance().Maps()) {
    maps.push_back(Format("{0} {1}{2} {3} {4}", map->Name, map->Title, map->Bgm, EnumName(map->GameMode),
                          map->LineGridFile.back()));
  }
  EXPECT_THAT(maps, ElementsAre("Early b Fun z", "A a Competition y", "B ab Competition z", "Late ab Competition z"));
}

TEST(Guides, KeepTheFileOrderAndFollowTheirStepsByNumber) {
  const support::ShippedTables tables(Files{{"Guide.json", R"({
      "Second": {"Steps": [{"StepIndex": 4, "LastStepIndex": 3}]},
      "First": {"MissionName": "m", "Steps": [
        {"StepIndex": 2, "LastStepIndex": 1, "NextStepIndex": -1, "Text": "last"},
        {"StepIndex": 1, "LastStepIndex": -1, "NextStepIndex": 2, "Type": "ClickButton", "Text": "first"},
        {"StepIndex": 2, "LastStepIndex": 1, "NextStepIndex": 3, "Text": "again"},
        {"StepIndex": 3, "LastStepIndex": 2, "NextStepIndex": -1, "Text": "after the last"}]}})"}});
  const GuideModel& guides = GuideModel::Instance();
  std::vector<std::string> names;
  for (const auto& [name, guide] : guides.Guides()) names.push_back(name);
  // The file order is the reverse of the alphabetical one, so a sorted container would fail here.
  EXPECT_THAT(names, ElementsAre("Second", "First"));
  EXPECT_FALSE(guides.GetGuide("Third"));
  EXPECT_FALSE(GuideModel::FirstStep(*guides.GetGuide("Second")));  // so it never begins

  const Guide& guide = *guides.GetGuide("First");
  EXPECT_EQ(guide.MissionName, "m");
  EXPECT_FALSE(guide.CompleteAtStart);
  const auto first = GuideModel::FirstStep(guide);
  EXPECT_EQ(std::tuple(first->Text, first->Type), std::tuple("first", GuideStepItemType::ClickButton));
  const auto second = GuideModel::NextStep(guide, *first);
  // Two steps have the number 2, and the earlier one in the file is taken. It has no Type, which
  // makes it a hint.
  EXPECT_EQ(std::tuple(second->Text, second->Type), std::tuple("last", GuideStepItemType::HintText));
  EXPECT_FALSE(GuideModel::NextStep(guide, *second));  // the guide is complete, whatever follows
  EXPECT_FALSE(GuideModel::GetStep(guide, 7));
}

// The levels stand in the file as a1, b1, stray, a2. Next and Index stay within a chapter, so a2
// follows a1 and has index 1; the absolute links run through the whole file, so a2 follows stray
// and has index 3.
TEST(Levels, AreChainedWithinTheirChapterAndAcrossAll) {
  const support::ShippedTables tables(
      Files{{"PVEChapters.json", R"([{"Name": "A"}, {"Name": "B"}])"},
            {"PVELevels.json", R"([{"Name": "a1", "ChapterName": "A", "Targets": ["t", "unknown"]},
          {"Name": "b1", "ChapterName": "B"}, {"Name": "stray"}, {"Name": "a2", "ChapterName": "A"}])"},
            {"PveLevelsPassTargets.json", R"({"t": {"Amount": 4}})"}});
  const auto level = [](const char* name) { return PVEChapterManager::Instance().GetLevelByName(name); };
  EXPECT_EQ(level("a1")->Next, level("a2"));
  EXPECT_EQ(level("a1")->AbsoluteNext, level("b1"));
  EXPECT_EQ(level("a2")->AbsolutePrior, level("stray"));
  EXPECT_EQ(std::pair(level("a2")->Index, level("a2")->AbsoluteIndex), std::pair(1, 3));
  EXPECT_EQ(level("b1")->Chapter->Prior, level("a1")->Chapter);
  EXPECT_FALSE(level("b1")->Prior || level("stray")->Chapter);

  // Listens from here on, so that only the lookup of the targets can be heard.
  const support::LogCapture log;
  EXPECT_EQ(PveLevelPassTargetManager::Instance().GetPassTargets(*level("a1")).at(0)->Name, "t");
  // The unknown target is left out with one warning that names the level, and the known one is
  // still returned.
  EXPECT_THAT(log.Warnings(), ElementsAre("Not Found a1's Pass Condition!"));
}

TEST(Levels, StarsOnlyRise) {
  PVELevelRecord record;
  std::vector<std::string> heard;
  record.PropertyChanged.Add(&record,
                             [&](std::string_view name) { heard.push_back(Format("{0} {1}", name, record.Star())); });
  // Only 2 and 3 raise the record. The 1 and the 0 are lower and the second 2 is equal, so these
  // three are ignored and announce nothing.
  for (const int32_t stars : {2, 1, 2, 3, 0}) record.Star.Set(stars);
  record.UserId.Set(1);
  // A change of UserId also changes DbHashCode, which is announced first. Both lines show 3, as
  // the final 0 was not taken.
  EXPECT_THAT(heard, ElementsAre("Star 2", "Star 3", "DbHashCode 3", "UserId 3"));
}

TEST(BoardRanges, UnlockAtTheirOwnScore) {
  const support::ShippedTables tables(Files{{"LineGridRanges.json", R"([{"Score": 0}, {"Score": 1000}])"}});
  const auto& ranges = LineGridRangeManager::Instance();
  // Below the lowest score there is no range at all, while a score that equals a range's own
  // already unlocks it.
  EXPECT_FALSE(ranges.GetUnlockedRange(-5));
  EXPECT_EQ(ranges.GetUnlockedRange(999)->Score, 0);
  EXPECT_EQ(ranges.GetUnlockedRange(1000)->Score, 1000);
}

// A bag holds as many cells as the counts add up to, here 2 + 1 + 1 = 4, and is filled anew once
// it is empty. The order within a bag is free. A cell 1 without a card of its own gets one from
// the list of cards, while cell 2 stays without.
TEST(CellSpawner, EveryBagHasTheConfiguredMix) {
  PveLineCellSpawner spawner(New<PveLineCellSpawnerConfig>(
      PveLineCellSpawnerConfig{"", {{"1", "", 2}, {"1", "own", 1}, {"2", "", 1}}, {"drawn"}}));
  for (int bag = 0; bag < 5; ++bag) {
    std::vector<std::string> cells;
    for (int draw = 0; draw < 4; ++draw) {
      const auto cell = spawner.Draw();
      cells.push_back(cell.CellDefineName + cell.CardDefineName);
    }
    EXPECT_THAT(cells, testing::UnorderedElementsAre("1drawn", "1drawn", "1own", "2"));
  }
  // With no cells configured there is nothing to fill a bag with, and this ends in an exception.
  EXPECT_THROW(PveLineCellSpawner(New<PveLineCellSpawnerConfig>()).Draw(), std::out_of_range);
}

}  // namespace
}  // namespace models
