/*
 * Puts a single mission row on the screen without a list around it and checks what it draws, when
 * it redraws and what a press does. The fixture binds the row to a record that the player's
 * standing also holds, so the tests steer both drawing and press by setting that one record's
 * State. The label follows only on a Refresh or when the row's own second is up.
 */
#include <gmock/gmock.h>

#include "appcore/App.h"
#include "client/screens/mission/MissionTexts.h"
#include "client/screens/mission/UINoviceMissionItem.h"
#include "client/ui/Views.h"
#include "models/account/PlayerStanding.h"
#include "models/general/EC.h"
#include "serialisation/progression/MissionMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Award.h"
#include "views/Lobby.h"

namespace client {
namespace {

using enum MissionState;

struct NoviceMissionItemTest : support::ScreenTest {
  NoviceMissionItemTest() {
    // Takes the player's own Daily_Play record if there is one and adds one otherwise, since a
    // press looks at the player's record. Setting Unlocked afterwards gives both cases the same
    // start.
    if (!(record = standing->MissionRecords.Find("Daily_Play"))) {
      record = New<MissionRecord>();
      record->DefineName.Set("Daily_Play");
      standing->MissionRecords.Add("Daily_Play", record);
    }
    record->State.Set(Unlocked);
    row = Instantiate(UINoviceMissionItem::RES_NAME);
    row->Set("width", 720);  // as wide as a list would make it
    row->SetPosition({0, 0});
    row->GetComponent<UINoviceMissionItem>()->Refresh(record);
    driver.Step();
  }

  std::string State() const { return row->Find("m_MissionState")->GetComponent<Label>()->Text(); }
  Color StateColour() const { return driver.Get("UINoviceMissionItem/m_MissionState").Get("color").AsColor(); }
  SpriteRef Badge() const { return driver.Get<Image>("UINoviceMissionItem/badge").Sprite(); }

  Shared<MissionRecord> record;
  Ref<Node> row;
};

TEST_F(NoviceMissionItemTest, ARowShowsItsMissionAndItsStatesWayOn) {
  EXPECT_TRUE(Shows("Warm Up", "UINoviceMissionItem"));
  EXPECT_TRUE(Shows("Play 3 matches to the end.", "UINoviceMissionItem"));
  EXPECT_EQ(State(), Language::GoToRightNow());
  const SpriteRef toDo = Badge();
  Photograph("UINoviceMissionItem");

  record->State.Set(Finished);
  row->GetComponent<UINoviceMissionItem>()->Refresh(record);
  EXPECT_EQ(State(), Language::TakeAward());
  EXPECT_NE(Badge(), toDo);
  const Color finished = StateColour();
  Photograph("UINoviceMissionItem-finished");

  record->State.Set(Taken);
  row->GetComponent<UINoviceMissionItem>()->Refresh(record);
  EXPECT_EQ(State(), "");
  EXPECT_NE(StateColour(), finished);
  EXPECT_EQ(Badge(), ParseSprite("🎁")) << "a taken mission keeps the look it had";
}

// The row redraws from its record once a second while it shows, and not while it is hidden or after the exit began.
TEST_F(NoviceMissionItemTest, ItRedrawsItselfEverySecondWhileItShows) {
  // The two waits straddle the one-second mark: 500 ms is short of it, and 1100 ms in all is past
  // it.
  record->State.Set(Finished);
  Pass(500);
  EXPECT_EQ(State(), Language::GoToRightNow()) << "not before the second is up";
  Pass(600);
  EXPECT_EQ(State(), Language::TakeAward());

  // Three seconds hidden change nothing, though the record is Unlocked again; once the row is
  // shown, 1100 ms is enough for the label to catch up.
  row->SetActive(false);
  record->State.Set(Unlocked);
  Pass(3000);
  EXPECT_EQ(State(), Language::TakeAward());
  row->SetActive(true);
  Pass(1100);
  EXPECT_EQ(State(), Language::GoToRightNow());

  // The test raises the exit event itself. From then on the row has to keep its last text, though
  // it still shows and the record says Finished.
  App::Instance().OnBeforeExit(App::Instance());
  record->State.Set(Finished);
  Pass(3000);
  EXPECT_EQ(State(), Language::GoToRightNow());
}

// A press acts on the player's record as it is now: a mission to do leads to its view, a finished one is claimed, and
// any other does nothing.
TEST_F(NoviceMissionItemTest, APressGoesToTheMissionOrClaimsIt) {
  Open("UINoviceMissionItem/m_btnTake", views::UIChooseFightModeView);
  UIViewManager::HidView(views::UIChooseFightModeView);
  Settle();

  // The press comes straight after the change, with no redraw in between, so it has to go by the
  // record and not by the label.
  record->State.Set(Finished);
  Click("UINoviceMissionItem/m_btnTake");
  const auto claim = server.LastSent<TakeMissionAwardReqMsg>();
  EXPECT_EQ(claim.DefineName, "Daily_Play");
  EXPECT_EQ(claim.AwardIndex, -1);
  EXPECT_TRUE(IsWaiting());
  Deliver(TakeMissionAwardRspMsg{EC::Success, "Daily_Play", -1});
  Settle();
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  UIViewManager::HidView(views::UIAwardView);
  Settle();

  record->State.Set(Taken);
  Pass(1000);
  EXPECT_FALSE(driver.Get<Button>("UINoviceMissionItem/m_btnTake").IsInteractable()) << "a press would do nothing";
}

}  // namespace
}  // namespace client
