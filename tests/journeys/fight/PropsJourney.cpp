/*
 * Fires props by key and by click, plays a last stand to its outcome, and checks when the fight's
 * hot keys are heard. The fixtures patch the rules so that the wanted skills are present or the
 * spawner runs early. A firing is confirmed by the server, so the tests press or click first and
 * then wait for a cool-down, an event or an emptied slot before they look at effects.
 */
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/LastStandFightController.h"
#include "client/fight/fight/props/BasePropsOperationPnl.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "journeys/support/FightJourney.h"
#include "views/Fight.h"
#include "views/Settlement.h"

namespace client {
namespace {

// Starts from the brisk fight's overrides for the board and lays the rules over them; Patch edits
// the map in place.
std::map<std::string, std::string> WithRules(const std::string& board, const std::string& rules) {
  auto overrides = support::BriskFights(board);
  support::Patch(overrides, "ChessboardDefines.json", rules);
  return overrides;
}

struct PropsJourney : support::FightJourney {
  PropsJourney()
      : FightJourney(WithRules("Board_Maze", R"({"Rules_Hard": {"AdditionalSkills": [
      "WuDi_1", "ZhaDan_1", "JingQueDaJi_1", "DongJie_1"]}})")) {}

  // Takes a running cool-down as the sign of a firing, so the item must not be cooling already, or
  // this returns at once.
  void AwaitFired(BasePropsItem& item) {
    Await([&] { return item.GetNode().Get("cooling").AsNumber() > 0; }, "a cool-down", 10);
  }
};

TEST_F(PropsJourney, PropsAreFiredByKeyAtACellAndAtARival) {
  Play();
  StartMatch("Map_Fun_Solo_Props");
  const int32_t pieces = Fight().MyLineGrid()->DestroyableCellsCount();

  BasePropsItem& first = driver->Get<BasePropsItem>("skillOperationPnl");
  EXPECT_LT(first.GetNode().Position().y, -250) << "the buttons lie below the board";
  // The fired skill's sound: from its button when the server lets it fire, and again from its effect when it hits.
  const std::string hitSound = first.Skill()->Define()->HitSound;
  int sounded = 0;
  Subscriptions listening;
  AudioSource::OnPlayed().Add(&listening, [&](const AudioClip& clip, float volume) {
    // Both sides are compared as float, because the played volume arrives in that precision.
    if (clip.Path == hitSound && volume == static_cast<float>(CustomConfig::SoundVolume())) ++sounded;
  });
  driver->PressKey(Key::Digit1);
  AwaitFired(first);
  Await([&] { return sounded == 2; }, "the sound of the button and of the effect", 5);
  listening.Clear();
  // The first skill is still cooling here. The toast is expected without any wait, so the refusal
  // cannot depend on a later answer.
  const size_t toastCount = toasts.size();
  driver->PressKey(Key::Digit1);
  EXPECT_EQ(toasts.size(), toastCount + 1) << "a second firing is refused at once";

  // A second click gives the choice up.
  BasePropsItem& bullseye = ButtonOf("JingQueDaJi_1");
  // The first click opens the choice, the second drops it, and the third opens it again for the
  // tap that follows.
  for (const bool choosing : {true, false, true}) {
    driver->Click(&bullseye);
    EXPECT_EQ(driver->Shows("Pick a target"), choosing);
  }
  Tap(*FindMove()->StartCell);
  AwaitFired(bullseye);
  EXPECT_LT(Fight().MyLineGrid()->DestroyableCellsCount(), pieces);
  EXPECT_TRUE(driver->Find("JingQueDaJi"));

  // With the automatic choice off, the skill waits for the click on a rival's status.
  CustomConfig::AutoChooseTargetPlayer.Set(false);
  BasePropsItem& freeze = ButtonOf("DongJie_1");
  driver->Click(&freeze);
  driver->Click("PlayerStatus");
  AwaitFired(freeze);
  AwaitText("You got me!");
  EXPECT_TRUE(driver->Get("PlayerStatus/_parent").GetComponentInChildren<Image>()) << "the rival is marked as frozen";
  driver->Advance(0.25);
  driver->Photograph("UILinePVPFightView-props");
  // Fetches the buttons and the label anew on each call, since a resize moves them. Six are
  // expected: the four skills that the fixture adds and two that the fight has without them.
  const auto clearOfTheTools = [&] {
    const auto buttons = driver->Get("skillOperationPnl").GetComponentsInChildren<BasePropsItem>();
    EXPECT_EQ(buttons.size(), 6U);
    const float tools = driver->Get("_speedLabel").WorldRect().Min.x;
    for (const auto& button : buttons)
      EXPECT_LE(button->GetNode().WorldRect().Max.x, tools) << button->Skill()->Define()->Name;
  };
  clearOfTheTools();
  driver->Resize(1024, 768);
  clearOfTheTools();
  driver->Photograph("UILinePVPFightView-props-4by3");
  driver->Resize(1280, 720);
  // Lets the freeze run out, after which the mark on the rival must be gone.
  driver->Advance(3);
  EXPECT_FALSE(driver->Get("PlayerStatus/_parent").GetComponentInChildren<Image>());
}

struct AllSkillsJourney : support::FightJourney {
  AllSkillsJourney()
      : FightJourney(WithRules("Board_Maze", R"({"Rules_Hard": {"AdditionalSkills": [
      "WuDi_1", "LuoPan_1", "TongHua_1", "ZhaDan_1", "ZhiNanZhen_1", "ChongLie_1", "KongJianTunShi_1", "JingQueDaJi_1",
      "ChuiZi", "ShiZiPao", "ZhaYao", "MagicStick", "ZhangAi_1", "MengYan_1", "DongJie_1"]}})")) {}
};

TEST_F(AllSkillsJourney, EachShowsItsOwnEffect) {
  Play();
  StartMatch("Map_Fun_Solo_Props");
  const auto buttons = SkillButtons();
  // Stops the test if any of the 15 listed skills could be lacking; a shorter list would otherwise
  // pass the loop unnoticed.
  ASSERT_GE(buttons.size(), 15U);
  for (const auto& button : buttons) {
    const PropsSkillDefine& define = *button->Skill()->Define();
    SCOPED_TRACE(define.Name);
    // An earlier skill may leave the board without a move for a moment, and the tap below
    // dereferences FindMove.
    Await([&] { return FindMove().has_value(); }, "a move", 10);
    Subscriptions scope;
    bool isFired = false;
    // Subscribed before the click, so that a firing that follows at once is not missed.
    button->Skill()->OnFireEvent.Add(&scope, [&] { isFired = true; });
    button->OnClick();  // so many buttons do not fit on the screen
    // Only some skills ask for a target; the others are fired by the click alone.
    if (driver->Shows("Pick a target")) Tap(*FindMove()->StartCell);
    Await([&] { return isFired; }, "the firing", 10);
    EXPECT_TRUE(driver->Find("Missile"));
    // Attack skills and those without a hit effect are left out; for the rest, the effect's node
    // bears the icon's name.
    if (define.Category != LastStandSkillCategory::Attack && !define.HitEffect.empty()) {
      EXPECT_TRUE(driver->Find(define.Icon));
    }
    if (define.Icon == "ZhiNanZhen" || define.Icon == "LuoPan") AwaitNode("HintLine");
    // Lets this skill's nodes go, so that the next search for a missile cannot find an old one.
    driver->Advance(2);
  }
}

struct LastStandJourney : support::FightJourney {
  LastStandJourney()
      : FightJourney(WithRules("", R"({"Rules_LastStand": {"EnableLastStandModeSpawnerTime": 12000,
      "RandomSkillStartTime": 1,
      "LastStandModeSpawner": [{"FightingPlayersMaxPercent": 1, "ReadyDuration": 50, "SpawnSpeed": 600, "SpawnTimes": 12}]}})")) {
  }
};

TEST_F(LastStandJourney, ItIsPlayedUntilTheBoardsFill) {
  Play();
  StartMatch("Map_LastStand", views::UILastStandFightView);
  const auto fight = FightManager::Instance().Controller().As<LastStandFightController>();
  EXPECT_TRUE(driver->Shows("12 of 12 left"));
  Click("bully");
  // Reads the mode from the fight's own context, not from the button, so the change has to have
  // reached the model.
  Await([&] { return fight->MyLastStandContext()->AttackMode() == LastStandAttackMode::Bully; }, "the new mode", 10);

  // The attack slot has the second key. Its skill needs no target, and is gone once it is fired.
  AwaitNode("attack/PVPPropsItem");
  driver->PressKey(Key::Digit2);
  Await([&] { return !driver->Find("attack/PVPPropsItem"); }, "an empty slot", 10);
  EXPECT_TRUE(driver->Find("Missile"));

  for (int links = 0; links < 5; ++links) LinkPair();
  AwaitNode("PFBLastStandBullet");
  driver->Advance(0.2);
  driver->Photograph(views::UILastStandFightView);

  AwaitNode("_dangerEffect");
  // Either outcome will do, because the play is not steered towards a win.
  Await([&] { return driver->Find("_winEffect") || driver->Find("_loseEffect"); }, "the outcome");
  Photograph("UILastStandFightView-end");
  AwaitClosed(views::UILastStandFightView);
  AwaitView(views::UIRankScoreFightResultView);
}

struct HotKeysJourney : support::FightJourney {
  HotKeysJourney() : FightJourney(support::BriskFights("Board_Islands")) {}

  int32_t Subfield() { return Fight().MyContext()->SubfieldIndex(); }
  // Waits on the fight's index, so it proves a switch only when another sub-field was active
  // before.
  void Switch(Key key, int32_t index) {
    driver->PressKey(key);
    Await([&] { return Subfield() == index; }, Format("sub-field {0}", index), 10);
  }
};

TEST_F(HotKeysJourney, KeysWorkWithAndWithoutPropsButNotWhileThePlayerTypes) {
  Play();
  // Both maps run in one client, and the Escape at the end of each pass clears the way for the
  // next match.
  for (const std::string map : {"Map_Fun_Solo", "Map_Fun_Solo_Props"}) {
    SCOPED_TRACE(map);
    StartMatch(map);
    const bool hasProps = Fight().Map()->IsPropsMode;
    EXPECT_EQ(hasProps, !Fight().MyPropsSkills().empty());
    Switch(Key::W, 1);
    driver->PressKey(Key::E);  // this board has no third sub-field
    // Nothing is expected to happen, so time must pass for a wrong switch to show itself.
    driver->Advance(0.5);
    EXPECT_EQ(Subfield(), 1);

    // A text field on the fight's screen keeps the keys while it is edited.
    const Ref<Node> field = &driver->Build("TextField { objectName: \"notes\" }");
    field->SetParent(&UIViewManager::GetView(views::UILinePVPFightView)->GetNode());
    driver->Get<TextField>("notes").Focus();
    driver->Step();
    // Without the focus, the keys below would reach the fight and the checks would say nothing
    // about typing.
    ASSERT_TRUE(driver->Get<TextField>("notes").IsFocused());
    Subscriptions scope;
    int firings = 0;
    // On the map without props this loop is empty and the count stays 0.
    for (const auto& [id, skill] : Fight().MyPropsSkills()) skill->OnFireEvent.Add(&scope, [&] { ++firings; });
    // Unguarded, Q would go back to sub-field 0 and the digits would fire skills; index 1 and no
    // firings show that the field kept them.
    for (const Key key : {Key::Q, Key::Digit1, Key::Digit2}) driver->PressKey(key);
    driver->Advance(0.5);
    EXPECT_EQ(Subfield(), 1);
    EXPECT_EQ(firings, 0);
    // The field must be gone, and a step taken, before the keys are tried on the fight again.
    field->Destroy();
    driver->Step();

    Switch(Key::Q, 0);
    if (hasProps) {
      driver->PressKey(Key::Digit1);
      // The handlers are still attached, so exactly 1 also shows that no key typed earlier fired
      // late.
      Await([&] { return firings == 1; }, "the first skill", 10);
    }
    Escape();
  }
}

}  // namespace
}  // namespace client
