/*
 * Tests the tutorial logic against a fake host that holds the player's stored choices and notes
 * each request to the screens. A guide moves on by two kinds of input: steps reported as being on
 * screen, and calls such as GoToNextStep or Skip. The cases feed these in various orders, together
 * with changes of mission state, and compare the current step with what the host was asked to
 * show, store, open and close. Init stands for the sign-in, and some cases report steps before it.
 * The manager is reached through its singleton, so cases that loop stop and start it between
 * rounds.
 */
#include <gmock/gmock.h>

#include "appcore/live/LiveController.h"
#include "appcore/managers/progression/GuideManager.h"
#include "models/account/PlayerStanding.h"
#include "support/appcore/ManagerTest.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The player's stored choices and the screens, as the manager sees them.
class FakeHost : public IGuideHost {
 public:
  bool IsStored(const std::string& guide) const override { return std::ranges::count(stored, guide) > 0; }
  // Returns false for a guide already stored and leaves the list alone, so a duplicate would never
  // appear in it.
  bool AddStored(const std::string& guide) override {
    if (IsStored(guide)) return false;
    stored.push_back(guide);
    return true;
  }
  std::string StoredCurrentGuide() const override { return current; }
  void SetStoredCurrentGuide(const std::string& guide) override { current = guide; }
  bool IsOldHand() const override { return oldHand; }
  void Save() override { ++saves; }

  void ShowStep(const Shared<GuideStepItem>& item) override {
    shown.push_back(Format("{0}:{1}", item->Name, item->StepIndex));
  }
  void CloseGuideView() override { ++closes; }
  void OpenView(const std::string& view) override { opened.push_back(view); }
  // Closed views go into the same list as opened ones, marked with a minus, and so does the
  // finished report. One comparison therefore checks their order as well.
  void CloseView(const std::string& view) override { opened.push_back("-" + view); }
  void ReportFinished() override { opened.push_back("finished"); }

  std::vector<std::string> stored, shown, opened;
  std::string current;
  bool oldHand = false;
  int saves = 0, closes = 0;
};

// Steps form a chain through LastStepIndex and NextStepIndex, with -1 at both ends. Tour depends
// on a mission, After and Lobby each wait for another guide, Veteran can be passed over for an old
// hand, and Named starts at index 1 instead of 0. A change to one entry can upset several cases,
// since they share the table.
constexpr const char* Table = R"({
  "Tour": {"MissionName": "Guide_M_2_13", "CompleteOnMissionFinish": true, "Steps": [
    {"StepIndex": 0, "LastStepIndex": -1, "NextStepIndex": 1, "Type": "HintText", "Text": "a"},
    {"StepIndex": 1, "LastStepIndex": 0, "NextStepIndex": 2, "Type": "HintText", "Text": "b"},
    {"StepIndex": 2, "LastStepIndex": 1, "NextStepIndex": -1, "Type": "ClickButton", "Text": "c"}]},
  "Intro": {"Steps": [{"StepIndex": 0, "LastStepIndex": -1, "NextStepIndex": -1, "Type": "HintText"}]},
  "After": {"PreGuideName": "Intro", "Steps": [{"StepIndex": 0, "LastStepIndex": -1, "NextStepIndex": -1}]},
  "Veteran": {"OldHandSkip": true, "Steps": [{"StepIndex": 0, "LastStepIndex": -1, "NextStepIndex": -1}]},
  "Default_Disguise1": {"Steps": [{"StepIndex": 1, "LastStepIndex": -1, "NextStepIndex": -1}]},
  "Lobby": {"PreGuideName": "Default_Disguise1", "Steps": [{"StepIndex": 0, "LastStepIndex": -1, "NextStepIndex": -1}]},
  "Named": {"RestoreView": "UITakeDefaultRoleView", "Steps": [
    {"StepIndex": 1, "LastStepIndex": -1, "NextStepIndex": 2, "DelaySecond": -1},
    {"StepIndex": 2, "LastStepIndex": 1, "NextStepIndex": -1}]}
})";

class GuideManagerTest : public support::ManagerTest {
 protected:
  GuideManagerTest() : ManagerTest({{"Guide.json", Table}}) {
    // The host is in place before the manager starts, so the manager finds it from its first call
    // on.
    GuideManager::InstallHost(host);
    Start<GuideManager>();
  }

  ~GuideManagerTest() override {
    // The host and the client configuration are reached through statics and would carry over into
    // the next case.
    GuideManager::InstallHost(nullptr);
    LiveController::Instance().ClientConfig = {};
  }

 public:  // for the cases' lambdas
  // Adds the record or changes the one that is there. A new record has its state before it enters
  // the map, so whoever watches the map sees it complete; an existing one changes in place, which
  // is how a case finishes a mission while a guide is showing.
  void Mission(const std::string& name, MissionState state) {
    auto record = standing->MissionRecords.Find(name);
    if (!record) {
      record = New<MissionRecord>();
      record->DefineName.Set(name);
      record->State.Set(state);
      standing->MissionRecords.Add(name, record);
    }
    record->State.Set(state);
  }

  static void Report(const std::string& guide, int32_t step) { Guides().ReportStep(guide, step, {}, {}); }
  static GuideManager& Guides() { return GuideManager::Instance(); }
  static std::string Current() {
    const auto& step = Guides().CurrentStep();
    return step->IsEmpty() ? "" : Format("{0}:{1}", step->Name, step->StepIndex);
  }

  Shared<FakeHost> host = New<FakeHost>();
};

TEST_F(GuideManagerTest, AGuideRunsFromItsFirstReportedStepAndWaitsForStepsNotYetOnScreen) {
  Mission("Guide_M_2_13", MissionState::Unlocked);
  Guides().Init();
  Watch(Guides().OnGuideComplete, "complete");
  // Step 1 cannot start the guide, but the report is remembered: the first GoToNextStep below
  // shows Tour:1 without a further one.
  Report("Tour", 1);
  Report("Tour", 0);
  EXPECT_THAT(host->shown, ElementsAre("Tour:0"));
  EXPECT_EQ(host->current, "Tour");

  Guides().GoToNextStep(0);
  Guides().GoToNextStep(0);  // a late click on a step already left
  EXPECT_THAT(host->shown, ElementsAre("Tour:0", "Tour:1"));
  // Step 2 has not been reported, so the view closes while step 1 stays current. The report that
  // follows is what brings step 2 up.
  Guides().GoToNextStep(1);
  EXPECT_EQ(host->closes, 1) << "the next step is not on screen yet";
  EXPECT_EQ(Current(), "Tour:1");
  Report("Tour", 2);
  EXPECT_THAT(host->shown, ElementsAre("Tour:0", "Tour:1", "Tour:2"));

  Guides().GoToNextStep();
  EXPECT_THAT(Raised(), ElementsAre("complete Tour"));
  EXPECT_EQ(Current(), "");
  EXPECT_TRUE(Guides().GuideIsComplete("Tour"));
  EXPECT_THAT(host->stored, IsEmpty()) << "a guide with a mission is stored by its mission";

  // Finishing the mission is what stores the guide, reports the finish and clears the stored
  // current guide. The earlier completion by clicks had done none of this.
  Mission("Guide_M_2_13", MissionState::Finished);
  EXPECT_THAT(host->opened, ElementsAre("finished"));
  EXPECT_THAT(host->stored, ElementsAre("Tour"));
  EXPECT_EQ(host->current, "");
  // True although Tour is the only guide stored.
  EXPECT_TRUE(Guides().AllGuidesIsComplete());
}

TEST_F(GuideManagerTest, AReportedFirstStepStartsItsGuideOnlyWhenNothingHoldsItBack) {
  struct Case {
    const char* what;
    std::function<void(GuideManagerTest&)> arrange;
    const char* guide;
    int32_t step;
  };
  // Each entry sets up one reason that must keep a reported first step from showing. Named is
  // among them because its first index is 1: a report does not start it, and the passive case
  // below has to call ShowGuide.
  const Case cases[] = {
      {"its mission is locked", [](auto& t) { t.Mission("Guide_M_2_13", MissionState::Locked); }, "Tour", 0},
      {"its mission is absent", [](auto&) {}, "Tour", 0},
      {"its mission is done", [](auto& t) { t.Mission("Guide_M_2_13", MissionState::Taken); }, "Tour", 0},
      {"its first guide is not done", [](auto&) {}, "After", 0},
      {"the player is an old hand", [](auto& t) { t.host->oldHand = true; }, "Veteran", 0},
      {"its steps begin at 1", [](auto&) {}, "Named", 1},
      {"another guide shows", [](auto&) { Guides().ShowGuide("Intro"); }, "Veteran", 0},
      {"the tutorial is switched off",
       [](auto&) { LiveController::Instance().ClientConfig.ControlSwitches["SkipGuide"] = true; }, "Intro", 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Reported ahead of Init so that Intro is on screen by the time one of the entries shows it.
    Report("Intro", 0);
    Guides().Init();
    test.arrange(*this);
    // Counted after the arrangement, since showing Intro there may itself add a step. The host's
    // list is not emptied between rounds, hence the difference.
    const size_t before = host->shown.size();
    Report(test.guide, test.step);
    EXPECT_EQ(host->shown.size() - before, size_t{0});
    // All rounds share one fixture, so the manager is restarted and the switches, the old-hand
    // flag and the mission records are put back before the next entry.
    Guides().Stop();
    Start<GuideManager>();
    LiveController::Instance().ClientConfig = {};
    host->oldHand = false;
    standing->MissionRecords.Clear();
  }
}

TEST_F(GuideManagerTest, ASkippedGuideIsOverAndLetsTheNextOneStart) {
  Guides().Init();
  Report("Intro", 0);
  Guides().Skip("Intro");
  EXPECT_EQ(Current(), "");
  EXPECT_THAT(host->stored, ElementsAre("Intro"));
  // After names Intro as its forerunner, so it can start only if skipping counted as completing.
  Report("After", 0);
  EXPECT_EQ(Current(), "After:0");

  // What one account was shown is not the next one's.
  Guides().UnInit();
  SignIn();
  // Another user id makes this a different account, for which the running After guide must not be
  // taken up again.
  standing->UserId.Set(Me + 1);
  Guides().Init();
  EXPECT_EQ(Current(), "");
}

TEST_F(GuideManagerTest, AGuideWhoseMissionFinishesWhileItShowsEnds) {
  Mission("Guide_M_2_13", MissionState::Unlocked);
  Guides().Init();
  Report("Tour", 0);
  // The count so far is noted because starting the guide may have saved already; the finish must
  // add exactly one save.
  const int saves = host->saves;
  Mission("Guide_M_2_13", MissionState::Finished);
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(host->closes, 1);
  EXPECT_EQ(host->saves, saves + 1);
  Report("Tour", 0);
  EXPECT_EQ(Current(), "") << "it does not come back";
}

TEST_F(GuideManagerTest, SignInStoresWhatMissionsFinishedAndRestoresTheRoleView) {
  Mission("Guide_M_2_13", MissionState::Taken);
  host->current = "Named";
  LiveController::Instance().ClientConfig.ControlSwitches["GuideFight"] = true;
  EXPECT_FALSE(Guides().AllGuidesIsComplete()) << "before the sign-in";
  Guides().Init();
  // The second call must change nothing: one save and one opened view are expected after both.
  Guides().Init();
  EXPECT_THAT(host->stored, ElementsAre("Tour"));
  EXPECT_EQ(host->saves, 1);
  // The stored current guide is Named, and the view opened is the RestoreView from its table
  // entry.
  EXPECT_THAT(host->opened, ElementsAre("UITakeDefaultRoleView"));
  EXPECT_TRUE(Guides().AllGuidesIsComplete()) << "the tour's mission lets every guide be skipped";
}

TEST_F(GuideManagerTest, APlayerWithARoleHasTakenTheRoleGuideSoWhatFollowsItStarts) {
  // The newcomer has to come first. The round with a role stores Default_Disguise1 in the host,
  // which both rounds share, and Lobby would then start for the newcomer as well.
  for (const std::string role : {"", "Fox"}) {
    SCOPED_TRACE(role.empty() ? "a newcomer without a role" : "a profile older than the tutorial");
    standing->Fashion.Set(role);
    Guides().Init();
    Report("Lobby", 0);
    EXPECT_EQ(Current(), role.empty() ? "" : "Lobby:0");
    EXPECT_EQ(host->IsStored("Default_Disguise1"), !role.empty());
    Guides().Stop();
    Start<GuideManager>();
  }
}

TEST_F(GuideManagerTest, APassiveStepEndsWhenTheNextOneIsOnScreen) {
  Guides().Init();
  Report("Named", 1);
  Guides().ShowGuide("Named");
  EXPECT_EQ(Current(), "Named:1");
  // No GoToNextStep is called here; the report of the following step alone ends the first one.
  Report("Named", 2);
  EXPECT_EQ(Current(), "Named:2");
  EXPECT_THAT(host->shown, ElementsAre("Named:1", "Named:2"));
}

// Passes its step by as soon as it would show.
class PassesBy : public ISkipGuide {
 public:
  SkipGuideType SkipType() const override { return SkipGuideType::Auto; }
  void Skip(GuideManager& manager, const GuideStepItem&) override { manager.GoToNextStep(); }
};

TEST_F(GuideManagerTest, AStepThatPassesItselfByIsNeverShown) {
  Guides().Init();
  Watch(Guides().OnGuideComplete, "complete");
  // The skip calls back into the manager while the step is being brought up. Intro has a single
  // step, so moving on completes it, and having no mission it is stored at once.
  Guides().ReportStep("Intro", 0, {}, {}, New<PassesBy>());
  EXPECT_THAT(host->shown, IsEmpty());
  EXPECT_THAT(Raised(), ElementsAre("complete Intro"));
  EXPECT_THAT(host->stored, ElementsAre("Intro"));
}

}  // namespace
}  // namespace appcore
