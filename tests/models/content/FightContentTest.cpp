/*
 * Checks the tables that a fight draws on: skills, buffs, honours, score tiers and contests. Each
 * test walks one or two tables and follows their names to schemes, props, maps, awards and
 * pictures. The score tiers are also added up from row to row, so there the order of the rows
 * matters.
 */
#include "models/content/ContentCheck.h"
#include "models/data/Map.h"
#include "models/economy/AwardDefine.h"
#include "models/economy/props/PropsSkillDefine.h"
#include "models/fight/props/Buff.h"
#include "models/fight/results/Honors.h"
#include "models/play/ContestDefine.h"
#include "models/play/RoomScheme.h"
#include "models/progression/ScoreManager.h"

namespace models {
namespace {

TEST_F(Content, SkillsAndBuffsHaveTheirPictures) {
  for (const auto& skill : All<PropsSkillDefine>()) {
    SCOPED_TRACE(skill->Name);
    // Two truths are compared, so it holds both ways: a passive skill must have no entity type,
    // and any other skill must have one.
    EXPECT_EQ(skill->EntityType.empty(), skill->SkillType == PropsSkillType::Passive);
    ExpectSprite("SpriteAtlas/Props", skill->Icon);
    // Only a skill that lasts needs a picture for its buff.
    if (skill->Duration > 0) ExpectSprite("SpriteAtlas/Props", skill->BuffIcon);
  }
  for (const auto& buff : All<BuffDefine>()) ExpectSprite(buff->SpriteAtlas, buff->Icon);
}

TEST_F(Content, HonoursNameRealSchemesPropsAndPictures) {
  for (const auto& honor : All<PVPHonorDefine>()) {
    SCOPED_TRACE(honor->Name);
    for (const auto& scheme : honor->RoomSchemes) EXPECT_TRUE(RoomSchemeManager::Instance().GetSchemeByName(scheme));
    ExpectDefines<Define>(honor->PropsNames);
    for (const HonorLevel& level : honor->Levels) {
      // Addresses are compared, so the loop must take each level by reference. If two levels had
      // the number 2, the lookup could give only one of them, and the other would fail.
      EXPECT_EQ(honor->FindLevel(level.Level), &level) << "Two levels have one number.";
      ExpectSprite(level.SpriteAtlas, level.Icon);
      ExpectSprite(level.SpriteAtlas, level.Background);
    }
  }
  for (const auto& honor : LastStandModeHonor::Table()) ExpectSprite(honor.SpriteAtlas, honor.Icon);
}

TEST_F(Content, ScoreTiersFollowOneAnotherWithoutAGap) {
  const auto& scores = ScoreManager::Instance();
  // The sum of all earlier UpScore values. With steps of 100 and 150, the tiers must start at 0,
  // 100 and 250.
  int32_t threshold = 0;
  for (int32_t level = 0; const auto& tier : scores.ScoreTable) {
    EXPECT_EQ(tier->ScoreLevel, level++);
    EXPECT_EQ(tier->ThresholdScore, threshold);
    threshold += tier->UpScore;
    ExpectSprite(tier->SpriteAtlas, tier->Icon);
  }
  // Once the sums above agree, this adds that no tier but the last may have an UpScore of zero or
  // less, and that the table is not empty.
  ExpectAscending(scores.ScoreTable, &ScoreItem::ThresholdScore);
}

TEST_F(Content, ContestsNameAContestMapAndRealAwards) {
  for (const auto& contest : All<ContestDefine>()) {
    SCOPED_TRACE(contest->Name);
    EXPECT_EQ(contest->Map()->GameMode, GameMode::Contest);
    for (const auto& scheme : contest->AwardSchemes) EXPECT_TRUE(scheme.AwardDefine()) << scheme.Award;
  }
}

}  // namespace
}  // namespace models
