#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "client/screens/pve/PveResultViews.h"
#include "client/ui/text/Language.h"
#include "journeys/support/FightJourney.h"
#include "models/data/PVEChapterManager.h"
#include "models/fight/FightStateId.h"

namespace client {
namespace {

namespace State = PVEFightStateId;

// Plays a level through its controller, and ends on its result view as the level's own screen would.
class PveResultsJourney : public support::FightJourney {
 protected:
  explicit PveResultsJourney(std::map<std::string, std::string> overrides = {}) : FightJourney(WithBrisk(overrides)) {}

  static std::map<std::string, std::string> WithBrisk(std::map<std::string, std::string> overrides) {
    overrides.merge(support::BriskFights());
    // A passed level also counts towards the contests, whose progress would open over the result.
    overrides.emplace("MissionDefines.json", R"({"Unlock_Contests": {"State": "Taken"}})");
    return overrides;
  }

  static PVEFightController& Level() { return *FightManager::Instance().Controller().As<PVEFightController>(); }

  void StartLevel(const std::string& mapName) {
    FightManager::Instance().OnNotifyStartFight.Clear();
    ASSERT_EQ(FightManager::Instance().StartFight(mapName, {}, {}), 0);
    EnterLevel();
  }

  // Does what the level's screen does once the level has started.
  void EnterLevel() {
    FightManager::Instance().OnNotifyPVEFightSettleMsg.Add(
        this, [this](const Shared<PVEModeFightResult>& result) { m_result = result; });
    m_result.Reset();
    Await([] { return FightManager::Instance().Controller().As<PVEFightController>() != nullptr; }, "the level");
    m_level = Level().Map()->PVELevel();
    Level().ReportReady();
    Await([] { return Level().FightDataIsInited(); }, "the snapshot");
    Level().ReportStandby();
    AwaitState(State::ReadyBattleState);
    Level().ReportReadyEnd();
    AwaitState(State::ChuZhiState);
  }

  void LinkAPair() {
    LineGrid::PairList moves;
    Await([&] { return m_result || Level().MyLineGrid()->DetectConnectCellPair(1, &moves); }, "a move");
    if (m_result) return;
    const Shared<LineCell> end = moves[0].EndCell;
    const int32_t hitPoints = end->HP();
    Level().ConnectLineCell(*moves[0].StartCell, *end);
    Await([&] { return end->HP() != hitPoints || m_result || Level().StateId() != State::ChuZhiState; }, "a link");
  }

  // What the level's screen does with the settlement.
  template <class View>
  View& ShowResult() {
    Await([this] { return static_cast<bool>(m_result); }, "the settlement");
    View& view = *UIViewManager::ShowView<View>();
    view.RefreshData(m_level, m_result);
    AwaitView(View::VIEW_NAME);
    return view;
  }

  Shared<PVELevel> m_level;
  Shared<PVEModeFightResult> m_result;
};

TEST_F(PveResultsJourney, APassedLevelBuysPropsDoublesItsDropsAndLeadsToTheNext) {
  Play();
  StartLevel("Map_Orchard01");

  // A used-up props is bought on the spot, while the clock stands.
  const auto wand = DefineManager::Instance().GetDefine<PropsDefine>("MagicStickProps");
  const auto wandSkill = std::ranges::find_if(
      Level().MyPropsSkills(), [&](const auto& entry) { return entry.second->Define()->Name == wand->Skill; });
  ASSERT_NE(wandSkill, Level().MyPropsSkills().end());
  const auto wandStatus = wandSkill->second->SkillData();
  const int32_t uses = wandStatus->MaxCanFireCount();
  UIViewManager::ShowView("UIBuyPvePropsInFightingView")->CustomObjectAction(wand);
  AwaitState(State::BuyPropsPause);
  Photograph("UIBuyPvePropsInFightingView");
  Click("UIBuyPvePropsInFightingView/buy");
  AwaitClosed("UIBuyPvePropsInFightingView");
  AwaitState(State::ChuZhiState);
  EXPECT_EQ(wandStatus->MaxCanFireCount(), uses + 1);

  while (!m_result) LinkAPair();
  ShowResult<UIPVEPassLevelV2View>();
  ASSERT_TRUE(m_result->IsWin);
  const int32_t coins = Me().Coin(), dropped = m_result->AwardDrops.at(0)->IntValue;
  Click("UIPVEPassLevelV2View/double");  // the video pays at once
  Await([&] { return m_result->AwardDrops.at(0)->IntValue == 2 * dropped; }, "the doubled drops");
  AwaitText(std::to_string(2 * dropped), "UIPVEPassLevelV2View/_awardList");
  driver->Advance(2);  // the other drops land and count up
  Photograph("UIPVEPassLevelV2View");

  Click("UIPVEPassLevelV2View/next");
  AwaitView(UIPveLevelAwardPreviewView::VIEW_NAME);
  AwaitText("Round the rocks");
  EXPECT_FALSE(UIViewManager::ViewIsShow(UIPVEPassLevelV2View::VIEW_NAME));
  Await([&] { return Me().Coin() == coins + 2 * dropped; }, "the coins");
}

// A level of five seconds, whose revive is offered for a moment only.
struct LostLevelJourney : PveResultsJourney {
  LostLevelJourney()
      : PveResultsJourney({{"PVELevels.json", R"([{"Name": "Orchard01", "ChapterName": "Orchard",
                                                   "MapName": "Map_Orchard01", "ChuZhiDurationMs": 5000,
                                                   "Targets": ["Target_Orchard01_Face02"]}])"},
                           {"Server/LevelTuning.json", R"({"ReviveOffer": 500})"}}) {}
};

TEST_F(LostLevelJourney, ALostLevelIsRetriedAndThenLeft) {
  Play();
  StartLevel("Map_Orchard01");
  ShowResult<UIPVEFailToPassLevelView>();
  EXPECT_FALSE(m_result->IsWin);
  Photograph(UIPVEFailToPassLevelView::VIEW_NAME);

  Click("UIPVEFailToPassLevelView/retry");
  AwaitView(UIPveLevelAwardPreviewView::VIEW_NAME);
  AwaitText("First links");
  Click("_normalStartGameBtn");
  AwaitView("UIStoryLineView");
  driver->Advance(1);  // a story takes no taps at first
  Click("UIStoryLineView/skip");
  AwaitClosed(UIPVEFailToPassLevelView::VIEW_NAME);  // as the next try starts
  EnterLevel();

  ShowResult<UIPVEFailToPassLevelView>();
  Click("UIPVEFailToPassLevelView/home");
  AwaitClosed(UIPVEFailToPassLevelView::VIEW_NAME);
  EXPECT_FALSE(FightManager::Instance().Controller());
}

}  // namespace
}  // namespace client
