/*
 * Walks the board, map, level and chapter tables and checks that the names in them lead to
 * something: a define, a sprite in an atlas, a room scheme, a story or a spawner. The tests run on
 * the Content fixture, whose TearDown also fails a test for logged errors and for unknown JSON
 * members met while loading. Layouts get a closer look through ExpectPlayableLayout, which checks
 * their shape and whether the pieces can be paired off.
 */
#include "common/config/ConfigManager.h"
#include "models/board/LineGridConfig.h"
#include "models/board/PveLineCellSpawner.h"
#include "models/content/ContentCheck.h"
#include "models/cosmetics/Disguise.h"
#include "models/data/MapManager.h"
#include "models/data/NamedTable.h"
#include "models/data/boards/ChessboardDefine.h"
#include "models/data/boards/LineCardDefine.h"
#include "models/data/boards/LineCellDefine.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/data/boards/LineGridRangeManager.h"
#include "models/data/pve/ChapterCover.h"
#include "models/data/pve/ChapterElement.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PVEHelp.h"
#include "models/data/pve/PveLevelPassTarget.h"
#include "models/data/pve/Storyline.h"
#include "models/economy/AwardDefine.h"
#include "models/economy/drops/DropManager.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsSkillDefine.h"
#include "models/general/Misc.h"
#include "models/play/RoomScheme.h"

namespace models {
namespace {

void ExpectPlayableLayout(const LineGridConfig& layout) {
  std::map<std::string, int> counts;
  for (int32_t row = 0; row < layout.RowCount; ++row) {
    for (int32_t col = 0; col < layout.ColCount; ++col) {
      const LineCellConfig* cell = layout.GetCellData(row, col);
      // A missing cell ends the check of this layout only, because the assertion returns from this
      // function and the caller goes on with the next one.
      ASSERT_TRUE(cell);
      // Empty cells are counted as well, so their kind needs a define too.
      ++counts[cell->DefineName];
      // The outer ring must be empty so that a link can run round the pieces. On a layout of 10
      // rows and 8 columns, rows 0 and 9 and columns 0 and 7 stay free.
      const bool inRing = row == 0 || col == 0 || row == layout.RowCount - 1 || col == layout.ColCount - 1;
      EXPECT_TRUE(!inRing || cell->DefineName == EmptyCellDefineName) << "paths need the outer ring";
    }
  }
  for (const auto& [kind, count] : counts) {
    const auto define = DefineManager::Instance().GetDefine<LineCellDefine>(kind);
    ASSERT_TRUE(define) << kind;
    // Pieces are linked in twos, so an odd count of a kind would leave one behind: 6 passes, 7
    // does not. Kinds whose ConnectMethod is None do not link and may come in any number.
    EXPECT_TRUE(define->ConnectMethod == LineCellConnectMethod::None || count % 2 == 0) << "an odd number of " << kind;
  }

  // A layout without a tide adds no points here. The list is a separate one, so appending the
  // river paths leaves the layout as it is.
  std::vector<LinePoint> terrain = layout.Tide.value_or(TideData()).Points;
  for (const RiverPath& river : layout.Rivers) terrain.insert(terrain.end(), river.Path.begin(), river.Path.end());
  for (const LinePoint point : terrain) EXPECT_TRUE(layout.GetCellData(point.Row, point.Col));
}

TEST_F(Content, CellKindsAreNamedByNumberAndEveryFaceHasItsPictures) {
  for (const auto& kind : All<LineCellDefine>()) {
    // The name of a kind is its PieceType number in decimal, with Empty as the one exception.
    EXPECT_EQ(kind->Name, kind->PieceType == PieceType::Empty ? EmptyCellDefineName
                                                              : std::to_string(static_cast<int>(kind->PieceType)));
    for (const auto& state : kind->States) ExpectDefine<LineCardDefine>(state.CardDefineName);
    ExpectDefines<LineCellDefine>({kind->RebornDefineName, kind->SpawnDefineName, kind->DestroyAfterClear});
    ExpectDefines<PropsSkillDefine>(kind->DropSkills);
  }
  for (const auto& card : All<LineCardDefine>()) {
    ExpectSprite(card->SpriteAtlas, card->Icon);
    if (!card->Bgp.empty()) ExpectSprite("SpriteAtlas/CellBackgrounds", card->Bgp);
    // A face can be drawn from several atlases, so its icon must be in its own, in the PVE atlas
    // and in that of each disguise set for cell faces. Other cards are finished here.
    if (!card->Name.starts_with("Face")) continue;
    ExpectSprite(Misc::Get()->PVESpriteAtlas, card->Icon);
    for (const auto& set : All<DisguiseDefine>()) {
      if (set->Type == DisguiseType::LineCellFace) ExpectSprite(set->CellSpriteAtlas, card->Icon);
    }
  }
}

TEST_F(Content, BoardsHaveRulesAndLayoutsThatCanBeDealt) {
  for (const auto& rules : All<ChessboardDefine>()) {
    EXPECT_FALSE(rules->LineCards.empty()) << rules->Name;
    ExpectDefines<LineCardDefine>(rules->LineCards);
    ExpectDefines<LineCellDefine>({rules->LastStandPreAttackCellDefineName, rules->LastStandAttackCellDefineName});
    ExpectDefines<PropsSkillDefine>(rules->AdditionalSkills);
    for (const auto& drops : {rules->AssistSkills, rules->AttackSkills}) {
      for (const auto& drop : drops) ExpectDefine<PropsSkillDefine>(drop.PropsSkillName);
    }
  }
  for (const auto& board : All<LineGridFileDefine>()) {
    SCOPED_TRACE(board->Name);
    EXPECT_TRUE(board->ChessboardDefine());
    EXPECT_FALSE(board->FileNames.empty());
    // A preview is required only of boards that name a game mode.
    if (!board->GameModes.empty()) ExpectSprite("SpriteAtlas/Boards", board->PreviewImage);
    for (const auto& scheme : board->Schemes) EXPECT_TRUE(RoomSchemeManager::Instance().GetSchemeByName(scheme));
    for (const auto& file : board->FileNames)
      ExpectPlayableLayout(*ConfigManager::Instance().Create<LineGridConfig>(file));
  }
  const auto& ranges = LineGridRangeManager::Instance().Ranges();
  ExpectAscending(ranges, &LineGridRange::Score);
  for (const auto& range : ranges) ExpectDefines<LineGridFileDefine>(range->LineGridFiles);
}

TEST_F(Content, EveryMapHasBoardsThatServeItsModeAndScheme) {
  for (const auto& [name, map] : MapManager::Instance().Maps()) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(map->LineGridFile.empty());
    ExpectDefines<LineGridFileDefine>(map->LineGridFile);
    if (map->GameType == GameType::PVE) {
      // The link between map and level has to hold both ways. The scheme and mode checks below are
      // skipped for PVE maps.
      EXPECT_EQ(map->PVELevel()->Map, map);
      continue;
    }
    const auto scheme = RoomSchemeManager::Instance().GetSchemeByName(map->RoomScheme);
    // One member per team means no team mode, two or more mean team mode.
    EXPECT_EQ(map->IsTeamMode, scheme->MemberCountPerTeam > 1);
    for (const std::string& boardName : map->LineGridFile) {
      const auto board = DefineManager::Instance().GetDefine<LineGridFileDefine>(boardName);
      EXPECT_TRUE(board->GameModes.Contains(map->GameMode) && board->Schemes.Contains(map->RoomScheme)) << boardName;
    }
  }
}

TEST_F(Content, LevelsNameWhatExists) {
  for (const auto& level : PVEChapterManager::Instance().Levels()) {
    SCOPED_TRACE(level->Name);
    EXPECT_TRUE(level->Chapter && level->Map);
    // A value may equal the one before it but not fall below it: 30, 60, 60, 90 passes, while 60,
    // 30, 60, 90 does not.
    const std::vector times{level->Star1Score, level->Star2Score, level->Star3Score, level->ChuZhiDurationMs};
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    ExpectDefine<DropDefine>(level->DropName);
    ExpectDefine<PropsDefine>(level->AdPropsAward);
    ExpectDefines<PropsDefine>(level->TeachingProps);
    for (const auto& story : {level->StartStoryLineName, level->MiddleStoryLineName, level->EndStoryLineName}) {
      EXPECT_TRUE(story.empty() || StorylineManager::Instance().GetStorylineByName(story)) << story;
    }
    for (const auto& spawner : level->SpawnerNames)
      EXPECT_TRUE(PveLineCellSpawnerManager::Instance().CreateCellSpawner(spawner));

    const auto targets = PveLevelPassTargetManager::Instance().GetPassTargets(*level);
    // Equal sizes show that no target was dropped between the level and the manager's list.
    EXPECT_EQ(targets.size(), level->Targets.size());
    for (const auto& target : targets) {
      ExpectDefine<LineCellDefine>(target->CellDefineName);
      ExpectDefine<LineCardDefine>(target->CardDefineName);
    }
  }
  // The table is read directly here, so spawners that no level names are checked as well.
  for (const auto& [name, spawner] : LoadNamedTable<PveLineCellSpawnerConfig>("PveLineCellSpawners.json")) {
    ExpectDefines<LineCardDefine>(spawner->LineCards);
    for (const auto& item : spawner->Cells) {
      ExpectDefine<LineCellDefine>(item.CellDefineName);
      ExpectDefine<LineCardDefine>(item.CardDefineName);
    }
  }
}

TEST_F(Content, ChaptersStoriesAndHelpHaveTheirPictures) {
  for (const auto& chapter : PVEChapterManager::Instance().Chapters()) {
    EXPECT_FALSE(chapter->Levels.empty()) << chapter->Name;
    ExpectDefine<ChapterCoverDefine>(chapter->ChapterCover);
  }
  for (const auto& cover : All<ChapterCoverDefine>()) ExpectDefines<AwardDefine>(cover->Awards);
  for (const auto& element : All<ChapterElementDefine>()) {
    ExpectDefine<ChapterCoverDefine>(element->Cover);
    ExpectSprite("SpriteAtlas/Props", element->Image);
  }
  for (const auto& [name, story] : LoadNamedTable<Storyline>("StoryLines.json")) {
    for (const auto& snippet : story->Snippets) {
      // A snippet may go without a portrait or a big image, and the atlas matters only once a
      // picture is named.
      if (!snippet.SpeakerPortrait.empty()) ExpectSprite(snippet.SpeakerAtlas, snippet.SpeakerPortrait);
      if (!snippet.BigImage.empty()) ExpectSprite(snippet.BigImageAtlas, snippet.BigImage);
    }
  }
  auto& config = ConfigManager::Instance();
  for (const auto& guide : *config.Get<List<LineCellFieldGuide>>("LineCellFieldGuides.json"))
    ExpectSprite(guide.SpriteAtlas, guide.Icon);
  for (const auto& tutorial : *config.Get<List<PVETutorial>>("PVETutorials.json"))
    ExpectSprite(tutorial.SpriteAtlas, tutorial.Icon);
}

}  // namespace
}  // namespace models
