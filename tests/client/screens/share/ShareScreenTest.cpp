/*
 * Follows a share from its card to the saved picture, then checks the crop area on its own. A
 * division or family card opens the crop view shortly after itself and then closes, while other
 * tests open the crop view directly through the fixture. Saving writes a picture to a fixed file,
 * which is decoded again so that its QR code can be read back. The fixture sets the share link and
 * unlocks the mission before any view opens.
 */
#include <gmock/gmock.h>

#include "appcore/live/LiveController.h"
#include "appcore/managers/social/FamilyManager.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/screens/share/Crop.h"
#include "client/screens/share/ShareTexts.h"
#include "client/screens/share/UICropScreenView.h"
#include "client/ui/Views.h"
#include "client/widgets/player/Avatar.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "engine/services/FileDialogs.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"
#include "models/social/family/Family.h"
#include "models/social/family/FamilyListing.h"
#include "models/social/family/FamilyMember.h"
#include "support/client/QrReader.h"
#include "support/client/ScreenTest.h"
#include "views/Lobby.h"
#include "views/Notice.h"
#include "views/Share.h"

namespace client {
namespace {

// The {0} is where the player's own code goes.
constexpr const char* Link = "https://twinpath.test/join?c={0}";
constexpr const char* Mission = "ShareActivityMission1";

// The crop view over the lobby, with a mission that a share would count for.
struct ShareScreen : support::ScreenTest {
  ShareScreen() {
    LiveController::Instance().ClientConfig.ShareUrl = Link;
    standing->MissionRecords.GetValue(Mission)->State.Set(MissionState::Unlocked);
    // A chooser that returns no choice keeps a test from waiting on a file dialog. It is set
    // statically, so the destructor has to take it away again.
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
  // Both ASSERTs guard a dereference: without a file, or without a readable code in it, the lines
  // after them have nothing to work on.
  const auto file = ReadFile(Saved());
  ASSERT_TRUE(file);
  const auto picture = Picture::Decode(AsBytes(*file));
  const auto text = support::ReadQrCode(picture);
  ASSERT_TRUE(text);
  EXPECT_THAT(*text, testing::StartsWith("https://twinpath.test/join?c="));
  // The prefix alone would also match an unfilled link. The placeholder is three characters long,
  // so a longer text means that a code of at least four characters took its place.
  EXPECT_GT(text->size(), std::string(Link).size());

  // Share writes the same file as save. A directory under that name makes the write fail without
  // relying on file permissions, and the old file has to go first to free the name.
  std::filesystem::remove(Saved());
  std::filesystem::create_directory(Saved());  // now it cannot be written
  Click("UICropScreenView/share");
  EXPECT_THAT(toasts, testing::Contains(Language::SaveFailed()));
}

TEST_F(ShareScreen, AFloatingBarStaysOutOfThePictureAndComesBackAfter) {
  Open(views::UILobbyView);
  UIGameNoticeShowView::Show(1, "A notice that floats above all");
  Settle();
  // Checked before the crop view opens, so that its absence afterwards can only come from the crop
  // view.
  EXPECT_TRUE(Showing("UISystemBroadcastView/megaphone"));
  Crop();
  EXPECT_FALSE(Showing("UISystemBroadcastView/megaphone"));
  Shut("UICropScreenView");
  EXPECT_TRUE(Showing("UISystemBroadcastView/megaphone"));
}

TEST_F(ShareScreen, ACardOpensTheCropViewAMomentAfterItOpensAndThenGoes) {
  UIViewManager::ShowView(views::UIDivisionShareView);
  // The checks bracket the delay: a few steps are too soon for the crop view, and after the next
  // wait it is open. The card is photographed there, before the longer wait in which it closes.
  driver.Step(6);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UICropScreenView));
  Pass(300);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UICropScreenView));
  Photograph("UIDivisionShareView");  // inside the crop view's picture
  Pass(1000);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIDivisionShareView));
  EXPECT_TRUE(Shows(Language::ShareDivisionContent()));
}

// The card has a portrait for each member that a family can hold, and hides those that nobody fills.
TEST_F(ShareScreen, TheFamilyCardShowsEveryMemberOfAFullFamily) {
  auto family = New<Family>();
  family->SyncId.Set(9001);
  family->Name.Set("Maples");
  FamilyManager::Instance().SetMyFamily(family);
  // Adds 1 for each portrait that is active together with its parents, so hidden ones add nothing.
  const auto shown = [this] {
    int count = 0;
    for (const auto& portrait : driver.Get("UIFamilyShareView").GetComponentsInChildren<Avatar>(true))
      count += portrait->GetNode().ActiveInHierarchy();
    return count;
  };
  // The family grows between passes: the first adds 301 and 302, and the second starts at 301
  // again but skips those two because they are found. Odd ids wear the fox and even ids the panda.
  for (const int32_t members : {2, FamilySearchResult::MaxMemberCount}) {
    SCOPED_TRACE(members);
    for (int32_t id = 301; id < 301 + members; ++id) {
      if (family->FamilyMembers.Find(id)) continue;
      auto member = New<FamilyMember>();
      member->SyncId.Set(id);
      member->UserId.Set(id);
      member->Fashion.Set(id % 2 ? "Role_Fox" : "Role_Panda");
      family->FamilyMembers.Add(id, member);
    }
    Open(views::UIFamilyShareView);
    EXPECT_EQ(shown(), members);
    if (members == FamilySearchResult::MaxMemberCount) Photograph("UIFamilyShareView");
    Pass(300);
    EXPECT_TRUE(Shows(Language::ShareFamilyContent("Maples")));
    Pass(1000);
    // The card has closed by itself, but the crop view that it opened has not, and would still lie
    // over the next pass.
    Shut("UICropScreenView");
  }
  FamilyManager::Instance().SetMyFamily(nullptr);
}

// The crop area keeps its shape between its bounds of scale, and never leaves the frame.
TEST_F(ShareScreen, TheCropAreaZoomsAndMovesWithinItsBounds) {
  Node& frame = driver.Build(R"(Item { width: 1000; height: 600
    Rectangle { id: area; anchors.centerIn: parent
      Script { type: "CropAreaCtrler"; set: ({ _moveRect: area, _boundsRect: area.parent, _minScale: 0.5, _maxScale: 1 }) } }
  })");
  driver.Step();
  CropAreaCtrler& area = *frame.GetComponentInChildren<CropAreaCtrler>();
  Node& rect = area.GetNode();
  // Gives the area's size at scale 1. Zooming far out stops at 0.5, hence 400 by 200, and zooming
  // far in stops at 1, hence 800 by 400.
  area.Init(800, 400);
  area.Zoom(-0.9f);
  EXPECT_FLOAT_EQ(rect.Size().x, 400);
  EXPECT_FLOAT_EQ(rect.Size().y, 200);
  area.Zoom(5);
  EXPECT_FLOAT_EQ(rect.Size().x, 800);
  // At full size the frame leaves 1000 - 800 = 200 across and 600 - 400 = 200 down, half on each
  // side, so either offset from the centre stops at 100.
  area.Move(500, -500);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -100);
}

// Wherever the crop view opens, its area starts within the screen, and zooming and moving keep it there.
TEST_F(ShareScreen, TheCropViewsAreaStaysOnEveryScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {800, 450}, {2560, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    // The size is set before the views open, so that the area's starting place is worked out for
    // this screen.
    driver.Resize(width, height);
    Open(views::UILobbyView);
    Crop();
    Node& view = driver.Get("UICropScreenView");
    CropAreaCtrler& controller = *view.GetComponentInChildren<CropAreaCtrler>(true);
    Node& area = controller.GetNode();
    const Vec2 bounds = view.GetComponentInChildren<CropTextureHandler>(true)->GetNode().Size();
    // Positions are offsets from the centre, so an area may move by half the room that it leaves.
    // The 0.01 absorbs float rounding.
    const auto within = [&] {
      const Vec2 size = area.Size(), at = area.AnchoredPosition();
      return size.x > 0 && size.y > 0 && size.x <= bounds.x + 0.01f && size.y <= bounds.y + 0.01f &&
             std::abs(at.x) <= (bounds.x - size.x) / 2 + 0.01f && std::abs(at.y) <= (bounds.y - size.y) / 2 + 0.01f;
    };
    EXPECT_TRUE(within());
    if (width == 1024) Photograph("UICropScreenView-4x3");
    const float shape = area.Size().x / area.Size().y;
    controller.Zoom(5);
    EXPECT_TRUE(within());
    controller.Move(5000, -5000);
    EXPECT_TRUE(within());
    // The smallest area has the most room to move, so this pushes it towards the corner opposite
    // the first move.
    controller.Zoom(-0.99f);
    controller.Move(-5000, 5000);
    EXPECT_TRUE(within());
    EXPECT_NEAR(area.Size().x / area.Size().y, shape, 0.01f);
    Shut("UICropScreenView");
  }
  driver.Resize(1280, 720);
}

}  // namespace
}  // namespace client
