/*
 * Plays a solo match to its result, saves the result's picture and reads its QR code back from the
 * file, then shares it and checks the reward. The fixture answers the save dialog, so the picture
 * lands in a temporary folder where the test can open it.
 */
#include <gmock/gmock.h>

#include "client/screens/share/UICropScreenView.h"
#include "client/ui/Views.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "engine/services/FileDialogs.h"
#include "journeys/support/FightJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"
#include "support/client/QrReader.h"
#include "views/Award.h"
#include "views/Settlement.h"
#include "views/Share.h"

namespace client {
namespace {

struct ShareJourney : support::FightJourney {
  ShareJourney() {
    FileDialogs::SetChooser([this](const FileDialogs::Request&) { return std::optional(chosen.Path() / "mine.jpg"); });
  }
  // The chooser holds this fixture's pointer, so it is cleared here, before the folder it names is
  // destroyed.
  ~ShareJourney() override { FileDialogs::SetChooser({}); }

  support::TemporaryFolder chosen;
};

TEST_F(ShareJourney, AResultIsSavedWithACodeThatScansAndItsSharePaysWhatItsButtonPromised) {
  Play();
  StartMatch("Map_Fun_Solo");
  ClearBoard();
  Click("UISoloModeMVPSettlementView/continue");
  Click("UITakePVPDropPointView/continue");
  AwaitView(views::UIFunModePersonalFightResultView);
  Open("UIFunModePersonalFightResultView/shareResult", views::UICropScreenView);
  AwaitNode("UICropScreenView/m_pnlPreview");

  Click("UICropScreenView/save");
  AwaitToast("Saved");
  // Read only after the toast, which tells that the save is over.
  const auto saved = ReadFile(chosen.Path() / "mine.jpg");
  ASSERT_TRUE(saved);
  const auto link = support::ReadQrCode(Picture::Decode(AsBytes(*saved)));
  ASSERT_TRUE(link);
  EXPECT_THAT(*link, testing::StartsWith(server.Url("https") + "/share?code="));

  // A reference, so the check after the share reads this same record, now moved from Unlocked to
  // Taken.
  const auto& mission = *Me().MissionRecords.GetValue("ShareActivityMission1");
  EXPECT_EQ(mission.State(), MissionState::Unlocked);
  const int32_t diamonds = Me().Diamond();
  Click("UICropScreenView/share");
  AwaitView(views::UIAwardView);
  EXPECT_EQ(mission.State(), MissionState::Taken);
  EXPECT_EQ(Me().Diamond(), diamonds + 20);
}

}  // namespace
}  // namespace client
