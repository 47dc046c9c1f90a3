/*
 * Holds the tables of awards, goods, drops, props, VIP levels, divisions and missions against one
 * another: a name used in one must be defined, a picture must be in its atlas, and thresholds must
 * rise. The fixture sets the tables up before a test body runs, and the bodies only read them,
 * through All or through a manager's own table. ExpectDefine and ExpectAscending report without
 * stopping, so one run can list several bad rows. An empty name passes ExpectDefine, which is why
 * optional references need no guard here.
 */
#include "common/config/ConfigManager.h"
#include "models/content/ContentCheck.h"
#include "models/economy/Goods.h"
#include "models/economy/SignedinAward.h"
#include "models/economy/VipLevelManager.h"
#include "models/economy/drops/Box.h"
#include "models/economy/drops/DropManager.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/economy/props/PropsPackageDrawing.h"
#include "models/economy/props/PropsSkillDefine.h"
#include "models/fight/props/Buff.h"
#include "models/progression/Achievement.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/DivisionSeason.h"
#include "models/progression/Mission.h"

namespace models {
namespace {

constexpr const char* CommonAtlas = "SpriteAtlas/Common";

TEST_F(Content, AwardsGoodsAndDropsNameWhatExists) {
  for (const auto& award : All<AwardDefine>()) {
    // Asked for as a plain Define, so the check leaves open what kind of thing an award gives.
    ExpectDefine<Define>(award->ItemName);
    ExpectSprite(award->SpriteAtlas, award->Icon);
    ExpectSprite(award->BigIconAtlas, award->BigIcon);
  }
  for (const auto& goods : All<GoodsDefine>()) {
    ExpectDefine<Define>(goods->ItemName);
    ExpectDefines<AwardDefine>(goods->ExtraAwards);
    ExpectSprite(goods->SpriteAtlas, goods->Icon);
  }
  for (const auto& entry : StockShop::Table()) {
    for (const auto& limit : entry.second->ItemLimits) ExpectDefine<Define>(limit.ItemName);
  }
  for (const auto& drop : All<DropDefine>()) {
    for (const DropScheme& scheme : drop->Schemes) {
      ExpectDefines<Define>(scheme.Values);
      // Equal bounds pass and give a fixed amount, as 4 to 4 gives 4; only a reversed pair such as
      // 5 to 3 fails.
      EXPECT_TRUE(scheme.MinValue <= scheme.MaxValue && scheme.MinCount <= scheme.MaxCount) << drop->Name;
    }
  }
}

TEST_F(Content, BoxesHaveAwardsAndPictures) {
  for (const auto& box : All<BoxDefine>()) {
    EXPECT_FALSE(box->Awards.empty()) << box->Name;
    ExpectDefines<BoxAwardDefine>(box->Awards);
    ExpectSprite(CommonAtlas, box->Icon);
  }
  for (const auto& award : All<BoxAwardDefine>()) {
    ExpectDefine<Define>(award->ItemName);
    ExpectSprite(award->SpriteAtlas, award->Icon);
  }
  // The preview is a bare list of award names in a file of its own, so it is read as configuration
  // and not through All.
  ExpectDefines<AwardDefine>(*ConfigManager::Instance().Get<List<std::string>>("BoxAwardPreviewTable.json"));
}

TEST_F(Content, PropsHaveTheirSkillsAndCardsOneForEveryLevel) {
  for (const auto& props : All<PropsDefine>()) {
    ExpectDefine<PropsSkillDefine>(props->Skill);
    ExpectDefines<BuffDefine>(props->Buffs);
    ExpectSprite(props->IconAtlas, props->Icon);
  }
  for (const auto& card : All<PropsCardDefine>()) {
    EXPECT_GE(card->MaxLevel(), 2) << card->Name << ": at its first level a card that is made is at its top";
    // Levels count from 1 and the top one is included: a card whose MaxLevel is 3 needs a skill
    // for 1, 2 and 3.
    for (int32_t level = 1; level <= card->MaxLevel(); ++level) EXPECT_TRUE(card->GetPropsSkillDefineByLevel(level));
    ExpectSprite("SpriteAtlas/PropsCard", card->Icon);
    ExpectSprite("SpriteAtlas/PropsCard", card->PreviewImage);
  }
  for (const char* slot : {"Add", "Lock"}) ExpectSprite("SpriteAtlas/PropsCard", slot);
  for (const auto& fragment : All<PropsCardFragmentDefine>()) {
    ExpectDefine<PropsCardDefine>(fragment->ComposedCard);
    ExpectSprite("SpriteAtlas/Props", fragment->Icon);
  }
  for (const auto& entry : PropsPackageDrawing::Table()) ExpectDefine<PropsDefine>(entry.second->UseProps);
  // One condition for each slot, so a change of SlotCount needs a matching change in the table.
  EXPECT_EQ(PropsCardSlotUnlockCondition::Table().Count(), PropsCardSuit::SlotCount);
}

TEST_F(Content, VipLevelsAscendAndEveryDayHasAnAward) {
  const auto& levels = VipLevelManager::Instance().Table;
  // The comparison is strict, so two levels with one threshold fail, and so does an empty table.
  ExpectAscending(levels, &VipLevelItem::ThresholdGrowth);
  EXPECT_EQ(VipUpPreviewItem::Table().size(), levels.size());
  for (const auto& level : levels) {
    ExpectDefines<AwardDefine>(level->DailyAwards);
    ExpectDefines<AwardDefine>(level->WeeklyAwards);
    for (const auto& privilege : level->BasePrivileges) ExpectSprite(privilege->IconAtlas, privilege->Icon);
  }
  // A leap year, so the walk takes in 366 days with 29 February among them, and the second
  // argument reaches 29, 30 and 31 at the ends of months.
  for (DateTime day(2028, 1, 1); day.Year() == 2028; day = day.AddDays(1))
    EXPECT_TRUE(SignedinAward::OfDay(day, day.Day())->AwardDefine());
  ExpectAscending(AccSignedinAward::Table(), &AccSignedinAward::Days);
  for (const auto& step : AccSignedinAward::Table()) ExpectDefines<AwardDefine>(step->Awards);
}

TEST_F(Content, TheLadderAscendsAndSeasonsFollowWithoutAGap) {
  const DivisionManager& ladder = DivisionManager::Instance();
  ExpectAscending(ladder.DivisionTable, &DivisionItem::ThresholdExp);
  for (const auto& rung : ladder.DivisionTable) ExpectSprite("SpriteAtlas/Division", rung->Icon);
  // Both lists hold one entry more than the highest division's number: a MaxDivision of 5 calls
  // for six names and six sets of closing awards.
  EXPECT_EQ(ladder.DivisionNames.Count(), ladder.MaxDivision() + 1);
  EXPECT_EQ(DivisionSeason::CloseAwards().Count(), ladder.MaxDivision() + 1);
  for (const auto& awards : DivisionSeason::CloseAwards()) ExpectDefines<AwardDefine>(awards);

  const auto seasons = DivisionSeason::LoadTable();
  // The first season is measured from its own opening, and each later one from the end of the
  // season before it, so the rows must stand in order of time.
  DateTime next = seasons[0]->OpenDateRange.MinValue;
  for (const auto& season : seasons) {
    SCOPED_TRACE(season->Name);
    EXPECT_TRUE(season->Map());
    EXPECT_EQ(season->StateAt(next), DivisionSeasonState::TodayOpened);
    // MaxValue is the last open day, so the season ends a day after it. With a MaxValue of 31
    // January at midnight, this season must still be open at 23:59:59 that day, and the next one
    // must be open at midnight on 1 February.
    next = season->OpenDateRange.MaxValue.AddDays(1);
    EXPECT_EQ(season->StateAt(next.AddSeconds(-1)), DivisionSeasonState::TodayOpened);
    ExpectAscending(season->PointAwards, &DivisionSeasonPointAward::Point);
    for (const auto& step : season->PointAwards) ExpectDefines<AwardDefine>(step->Awards);
  }
}

TEST_F(Content, MissionsAndAchievementsNameWhatExists) {
  for (const auto& mission : All<MissionDefine>()) {
    ExpectDefines<AwardDefine>(mission->Awards);
    ExpectDefines<MissionDefine>(mission->NextMissions);
    ExpectDefine<ActivityDefine>(mission->Activity);
    ExpectDefine<GoodsDefine>(mission->GoodsName);
    if (!mission->AwardIcon.empty()) ExpectSprite(mission->SpriteAtlas, mission->AwardIcon);
  }
  // The daily and the weekly track are checked apart, since each starts its points anew; joined in
  // one list they would not ascend.
  for (const auto& track : {MissionPointAward::DailyTable(), MissionPointAward::WeeklyTable()}) {
    ExpectAscending(track, &MissionPointAward::Point);
    for (const auto& chest : track) ExpectDefines<AwardDefine>(chest->Awards);
  }
  for (const auto& activity : All<ActivityDefine>()) ExpectSprite("SpriteAtlas/Active", activity->Image);
  for (const auto& achievement : All<AchievementDefine>()) {
    ExpectDefines<AwardDefine>(achievement->Awards);
    // An achievement without a parent has an empty name here and passes.
    ExpectDefine<AchievementDefine>(achievement->ParentAchievement);
  }
}

}  // namespace
}  // namespace models
