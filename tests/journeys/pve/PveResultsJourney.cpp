#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "client/fight/fight/props/PropsItems.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/screens/pvemap/PveResultViews.h"
#include "client/ui/settings/PlayerSettings.h"
#include "client/ui/text/Language.h"
#include "journeys/support/FightJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/fight/FightStateId.h"
#include "views/Fight.h"
#include "views/Lobby.h"
#include "views/PVEMap.h"

namespace client {
namespace {

namespace State = PVEFightStateId;

const client::ViewName& FightView = views::UILinePVEFightV2View;

// Levels played on their own screen, from the map to what follows their result.
class PveResultsJourney : public support::FightJourney {
 protected:
  explicit PveResultsJourney(std::map<std::string, std::string> overrides = {}) : FightJourney(WithBrisk(overrides)) {}

  static std::map<std::string, std::string> WithBrisk(std::map<std::string, std::string> overrides) {
    overrides.merge(support::BriskFights());
    return overrides;
  }

  // From the map's first level to the start of its battle; the story is told at the first start only.
  void PlayFirstLevel() {
    Open(views::UIChoosePVEMapView);
    Click("section0");
    driver->ClickText("1", "_UiChoosePveLevel");
    StartFromPreview();
  }

  void StartFromPreview() {
    AwaitView(views::UIPveLevelAwardPreviewView);
    Click("_normalStartGameBtn");
    if (!PlayerSettings::Contains(PlayerSettings::Settings().PlayedStoryLine, "Story_OrchardWelcome")) {
      AwaitView(views::UIStoryLineView);
      driver->Advance(1);  // a story takes no taps at first
      Click("UIStoryLineView/skip");
    }
    AwaitView(FightView);
    AwaitState(State::ChuZhiState);
  }
};

TEST_F(PveResultsJourney, APassedLevelBuysPropsDoublesItsDropsAndLeadsToTheNext) {
  Play();
  PlayFirstLevel();

  // A used-up props is bought on the spot, and its button counts it.
  BasePropsItem& wand = ButtonOf("MagicStick");
  ASSERT_EQ(wand.Skill()->SkillData()->MaxCanFireCount(), 0);
  driver->Click(&wand);
  AwaitView(views::UIBuyPvePropsInFightingView);
  Photograph(views::UIBuyPvePropsInFightingView);
  Click("UIBuyPvePropsInFightingView/buy");
  AwaitClosed(views::UIBuyPvePropsInFightingView);
  EXPECT_EQ(wand.Skill()->SkillData()->MaxCanFireCount(), 1);
  EXPECT_EQ(wand.GetNode().Get("firings").AsInt(), 1);

  Shared<PVEModeFightResult> result;
  FightManager::Instance().OnNotifyPVEFightSettleMsg.Add(this, [&](const auto& settled) { result = settled; });
  ClearBoard();
  AwaitView(views::UIPVEPassLevelV2View);
  ASSERT_TRUE(result && result->IsWin);
  AwaitView(views::UISubsystemUnlockProgressView);  // the first level counts towards a feature
  AwaitText("1/3", views::UISubsystemUnlockProgressView);
  Shut(views::UISubsystemUnlockProgressView);

  const int32_t coins = Me().Coin(), dropped = result->AwardDrops.at(0)->IntValue;
  Click("UIPVEPassLevelV2View/double");  // the video pays at once
  Await([&] { return result->AwardDrops.at(0)->IntValue == 2 * dropped; }, "the doubled drops");
  AwaitText(std::to_string(2 * dropped), "UIPVEPassLevelV2View/_awardList");
  driver->Advance(2);  // the other drops land and count up
  Photograph(views::UIPVEPassLevelV2View);

  Click("UIPVEPassLevelV2View/next");
  AwaitView(views::UIPveLevelAwardPreviewView);
  AwaitText("Round the rocks");
  AwaitClosed(views::UIPVEPassLevelV2View);
  AwaitClosed(FightView);
  Await([&] { return Me().Coin() == coins + 2 * dropped; }, "the coins");

  // The map's level buttons show what the level earned.
  Photograph("UIPveLevelAwardPreviewView-next");  // once its opening has played, it takes the close
  Shut(views::UIPveLevelAwardPreviewView);
  Click("section0");
  AwaitNode("_UiChoosePveLevel");
  Photograph("UIChoosePVEMapView-passed");
  EXPECT_EQ(driver->Get("_pveMapItems").Children().at(0)->Get("stars").AsInt(), result->Stars);
}

// A level that is over before it starts, and whose revive is only on offer.
struct LostLevelJourney : PveResultsJourney {
  LostLevelJourney() : PveResultsJourney(support::ShortFirstLevel(50)) {}

  void GiveUp() {
    AwaitView(views::UIPVEBuyRebornDialogView);
    Click("giveUp");
    AwaitView(views::UIPVEFailToPassLevelView);
  }
};

TEST_F(LostLevelJourney, ALostLevelIsRetriedAndThenLeft) {
  Play();
  PlayFirstLevel();
  GiveUp();
  Photograph(views::UIPVEFailToPassLevelView);

  Click("UIPVEFailToPassLevelView/retry");
  AwaitText(Language::PVEUsePropsBobbleHint());
  StartFromPreview();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIPVEFailToPassLevelView));  // it went as the level started

  GiveUp();
  Click("UIPVEFailToPassLevelView/home");
  AwaitClosed(views::UIPVEFailToPassLevelView);
  AwaitClosed(FightView);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIChoosePVEMapView));
  EXPECT_FALSE(FightManager::Instance().Controller());
}

}  // namespace
}  // namespace client
