#include <gmock/gmock.h>

#include "appcore/live/LiveController.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/screens/share/ShareTexts.h"
#include "client/screens/share/UICropScreenView.h"
#include "client/ui/Views.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "engine/services/FileDialogs.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "support/client/QrReader.h"
#include "support/client/ScreenTest.h"
#include "views/Lobby.h"
#include "views/Notice.h"
#include "views/Share.h"

namespace client {
namespace {

constexpr const char* Link = "https://twinpath.test/join?c={0}";
constexpr const char* Mission = "ShareActivityMission1";

// The crop view over the lobby, with a mission that a share would count for.
struct ShareScreen : support::ScreenTest {
  ShareScreen() {
    LiveController::Instance().ClientConfig.ShareUrl = Link;
    player->MissionRecords.GetValue(Mission)->State.Set(MissionState::Unlocked);
    FileDialogs::SetChooser([](const FileDialogs::Request&) { return std::nullopt; });
  }
  ~ShareScreen() override { FileDialogs::SetChooser({}); }

  void Crop() {
    UICropScreenView::ShowCropScreenView("Race me!", Mission);
    Settle();
  }
  std::filesystem::path Saved() const { return DataFolders::Persistent() / UICropScreenView::FileName; }
};

TEST_F(ShareScreen, TheSavedCardCarriesAQrCodeOfThePlayersLink) {
  Open(views::UILobbyView);
  Crop();
  EXPECT_TRUE(Showing("UICropScreenView/m_pnlPreview"));
  EXPECT_FALSE(Showing("UICropScreenView/m_pnlFrame"));
  EXPECT_TRUE(Shows("Race me!"));
  Pass(500);
  Photograph("UICropScreenView");

  Click("UICropScreenView/save");
  const auto file = ReadFile(Saved());
  ASSERT_TRUE(file);
  const auto picture = Picture::Decode(AsBytes(*file));
  std::filesystem::copy_file(Saved(), "/tmp/mail-gallery/saved.jpg", std::filesystem::copy_options::overwrite_existing);
  const auto text = support::ReadQrCode(picture);
  ASSERT_TRUE(text);
  EXPECT_THAT(*text, testing::StartsWith("https://twinpath.test/join?c="));
  EXPECT_GT(text->size(), std::string(Link).size());

  std::filesystem::remove(Saved());
  std::filesystem::create_directory(Saved());  // now it cannot be written
  Click("UICropScreenView/share");
  EXPECT_THAT(toasts, testing::Contains(Language::SaveFailed()));
}

TEST_F(ShareScreen, AFloatingBarStaysOutOfThePictureAndComesBackAfter) {
  Open(views::UILobbyView);
  UIGameNoticeShowView::Show(1, "A notice that floats above all");
  Settle();
  EXPECT_TRUE(Showing("UISystemBroadcastView/megaphone"));
  Crop();
  EXPECT_FALSE(Showing("UISystemBroadcastView/megaphone"));
  Shut("UICropScreenView");
  EXPECT_TRUE(Showing("UISystemBroadcastView/megaphone"));
}

}  // namespace
}  // namespace client
