/*
 * Checks how props and remarks behave in a fight: which team a prop is aimed at, how long an
 * effect's icon stays, and what effects, prop buttons, the scrolling strip and the hint board
 * show. The target rule runs on plain team data, without a view. The other tests run on a
 * ViewTest, whose driver moves time on by hand, so the seconds and frames given to it decide what
 * each check sees. Two tests walk the skill defines in DefineManager instead of a fixed list, so a
 * skill added to the table is covered too.
 */
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/messages/FightSystemMsgBoard.h"
#include "client/fight/fight/props/EffectDurations.h"
#include "client/fight/fight/props/PropsTarget.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "common/config/DefineManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "support/client/ViewTest.h"

namespace client {
namespace {

TEST(PropsTarget, IsTheNeighbourOrTheNearestTeam) {
  struct Case {
    std::vector<int32_t> Cleared;  // by union; the player's is 0
    std::optional<int32_t> Target;
  };
  // The distance in pieces cleared decides, whether the other team is ahead or behind: from 50,
  // the team at 53 is 3 away and beats the one at 46, which is 4 away. At 54 and 46 both are 4
  // away, and team 2, the one behind, is expected. A player without any other team gets no target.
  for (const auto& [cleared, target] : std::vector<Case>{
           {{50, 10, 40}, 2}, {{5, 60, 40}, 2}, {{50, 53, 46}, 1}, {{50, 54, 46}, 2}, {{0, 0}, 1}, {{9}, {}}}) {
    std::map<int32_t, Shared<FightTeam>> teams;
    for (int32_t side = 0; side < std::ssize(cleared); ++side) {
      const auto& team = teams[side] = New<FightTeam>();
      team->Union.Set(side);
      team->InitialTotalDestroyablePieceCount.Set(100);
      team->TotalDestroyedPieceCount.Set(cleared[side]);
    }
    EXPECT_EQ(ChooseTargetUnion(teams, 0), target) << testing::PrintToString(cleared);
  }
}

using FightRemarks = support::ViewTest;

TEST_F(FightRemarks, TwoFreezesOnOnePlayerAddUp) {
  PropsSkillDefine freeze;
  freeze.Duration = 3000;
  EffectDurationManager durations;
  // Each freeze lasts 3 s and the second comes 1 s into the first, so together they run to 6 s.
  // The look at 5.8 s tells adding up from starting over, which would have ended at 4 s; at 6.2 s
  // the icon is gone.
  durations.AddSkillEffectDuration(7, freeze);
  driver.Advance(1);
  durations.AddSkillEffectDuration(7, freeze);
  driver.Advance(4.8);
  EXPECT_EQ(durations.IconsOf(7).size(), 1U);
  EXPECT_TRUE(durations.IconsOf(8).empty());
  driver.Advance(0.4);
  EXPECT_TRUE(durations.IconsOf(7).empty());
}

TEST_F(FightRemarks, EverySkillEffectPlaysAndFreesItself) {
  std::set<std::string> paths;
  for (const auto& skill : DefineManager::Instance().GetDefines<PropsSkillDefine>())
    paths.insert({skill->FireEffect, skill->HitEffect, skill->IAttackPlayerEffect, skill->IHitPlayerEffect});
  // A skill that lacks one of the four effects leaves an empty path in the set, and there is
  // nothing to allocate for it.
  paths.erase("");
  std::vector<Ref<Node>> effects;
  for (const std::string& path : paths) {
    // Five to a row, so that the effects stand apart in the photograph: place 6 goes to column 1
    // of row 1, at x -240 and y 0.
    const int place = static_cast<int>(effects.size()), column = place % 5, row = place / 5;
    effects.push_back(SceneObjectPool::Allocate(path));
    effects.back()->SetPosition({column * 240.f - 480, 220 - row * 220.f});
  }
  ASSERT_FALSE(effects.empty());
  driver.Advance(0.35);
  driver.Photograph("SkillEffects");
  // The test releases nothing itself: 2.35 s after the start each effect must have switched itself
  // off, so one that loops or runs longer fails here by its name.
  driver.Advance(2);
  for (const auto& effect : effects) EXPECT_FALSE(effect->ActiveSelf()) << effect->Name();
}

// The longest names are the cards' and the adventure's props, on the buttons of both kinds of fight.
TEST_F(FightRemarks, EveryPropNameShowsWholeOnItsButton) {
  std::map<std::string, std::string> icons;
  for (const auto& skill : DefineManager::Instance().GetDefines<PropsSkillDefine>())
    icons.emplace(skill->DisplayName, skill->Icon);
  // Guards the test itself: without the long names in the table, the check below would prove
  // little.
  ASSERT_THAT(icons, testing::Contains(testing::Key("Cross Rocket")));
  std::vector<Ref<Node>> buttons;
  for (const auto& [name, icon] : icons) {
    const int place = static_cast<int>(buttons.size()), column = place % 8, row = place / 8;
    // The two templates alternate, PVE at even places and PVP at odd ones. The map is sorted by
    // name, so a new skill can move the names after it to the other kind of button.
    buttons.push_back(SceneObjectPool::Allocate(place % 2 ? "Views/Fight/PVPPropsItem" : "Views/Fight/PVEPropsItem"));
    buttons.back()->SetPosition({column * 110.f - 385, 150 - row * 110.f});
    buttons.back()
        ->Find("propsIcon")
        ->GetComponent<Image>()
        ->SetSprite(SpriteAtlasHelper::GetSprite("SpriteAtlas/Props", icon));
    const Ref<Node> label = buttons.back()->Find("_skillName");
    label->GetComponent<Label>()->SetText(name);
    driver.Step();
    EXPECT_FALSE(label->Get("truncated").AsBool()) << name;
  }
  driver.Advance(0.3);
  driver.Photograph("PropsButtons");
}

TEST_F(FightRemarks, AnAdventuresPropsScrollWhileAnArrowIsHeld) {
  driver.Build(R"(Item { anchors.centerIn: parent; width: 400; height: 80
    Script { type: "PvePropsOperationPnl"; set: ({ _scrollSpeed: 0.1 }) }
    ScrollView { id: _scrollRect; anchors.fill: parent; horizontal: true
      Row { id: skillParent; spacing: 12; Repeater { model: 9; Rectangle { width: 80; height: 80 } } } }
    RoundButton { id: back; x: -60; pressAction: "OnPressScrollBack"; releaseAction: "OnReleaseScroll" }
    RoundButton { id: on; x: 410; pressAction: "OnPressScrollOn"; releaseAction: "OnReleaseScroll" } })");
  auto& strip = driver.Get<ScrollView>("_scrollRect");
  const auto centre = [&](const char* path) {
    const Rect rect = driver.Get(path).WorldRect();
    return (rect.Min + rect.Max) / 2;
  };
  driver.Press(centre("on"));
  driver.Step(3);
  const float held = strip.NormalizedPosition().x;
  // Three frames at a speed of 0.1 make about 0.3 of the whole way, and the tolerance allows one
  // frame more or fewer.
  EXPECT_NEAR(held, 0.3, 0.11);
  driver.Release();
  driver.Step(3);
  EXPECT_EQ(strip.NormalizedPosition().x, held) << "it stops when let go";
  driver.Press(centre("on"));
  // Twenty frames would make 2.0, so this also shows that the position stops at its end, 1, and on
  // the way back at 0.
  driver.Step(20);
  EXPECT_FLOAT_EQ(strip.NormalizedPosition().x, 1);
  driver.Release();
  driver.Press(centre("back"));
  driver.Step(20);
  driver.Release();
  EXPECT_FLOAT_EQ(strip.NormalizedPosition().x, 0);
}

TEST_F(FightRemarks, WaitingHintsAreShownByUrgency) {
  Instantiate("Views/Fight/Pieces/HintBoard")->GetComponent<FightSystemMsgBoard>()->Init();
  // The board is idle when this hint comes and shows it at once. The later ones wait, and the kill
  // then goes before the combo, although it was posted after it.
  FightSystemMsgHandlersManager::PostHint("first", MsgContentType::UseProps);
  FightSystemMsgHandlersManager::PostHint("combo", MsgContentType::Combo);
  FightSystemMsgHandlersManager::PostBehavior("bubble", MsgContentType::None, 7);
  FightSystemMsgHandlersManager::PostHint("kill", MsgContentType::Kill);
  for (const char* text : {"first", "kill", "combo"}) {
    EXPECT_TRUE(driver.Shows(text)) << text;
    driver.Advance(1.6);
  }
  EXPECT_FALSE(driver.Find("HintBoard"));
}

}  // namespace
}  // namespace client
