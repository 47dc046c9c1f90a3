/*
 * Checks the photo album of the player space: which photos it lists, and what deleting, liking and
 * adding do. Photos are put into the player's own standing or delivered as a server's answer, and
 * the tests compare the thumbnails, toasts and requests that follow. Picture files are written
 * beforehand to the paths that ImageController gives, so the album finds them locally. Numbers
 * derived from a photo's id make it recognisable on screen.
 */
#include <gmock/gmock.h>

#include "appcore/managers/social/ImageController.h"
#include "client/screens/playerspace/PhotoPage.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/ui/Views.h"
#include "common/util/Files.h"
#include "engine/services/FileDialogs.h"
#include "engine/services/Picture.h"
#include "models/account/PlayerStanding.h"
#include "models/general/Misc.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/social/PhotoMessages.h"
#include "support/client/ScreenTest.h"
#include "support/common/Folders.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t Ash = 201;

// Everything follows from the id: photo 3 gets SyncId 8003, an image name of 3 padded to 32
// digits, and 3 likes. A like count read from a label therefore tells which photo is shown, and
// two calls with one id give the same image name.
Shared<Photo> MakePhoto(int64_t id, ImageState state = ImageState::Reviewed) {
  auto photo = New<Photo>();
  photo->SyncId.Set(8000 + id);
  photo->Id.Set(id);
  photo->ImageName.Set(Format("{0:D32}", id));
  photo->ImageState.Set(state);
  photo->LikeCount.Set(static_cast<int32_t>(id));
  return photo;
}

struct Album : support::ScreenTest {
  // The chooser is set statically and would outlive the test that installed it.
  ~Album() override { FileDialogs::SetChooser(nullptr); }

  void OpenAlbum(int32_t userId) {
    PlayerCards::ShowSpace(userId, "togPhoto");
    Settle();
  }
  // The photos that the thumbnails show, in order; 0 for the slot that adds one.
  std::vector<int64_t> Shown() const {
    std::vector<int64_t> ids;
    for (const auto& item : driver.Get("UIPlayerSpaceView/m_ItemRoot").GetComponentsInChildren<UIPhotoItem>())
      if (item->GetNode().ActiveInHierarchy()) ids.push_back(item->GetPhoto() ? item->GetPhoto()->Id() : 0);
    return ids;
  }
  // Clicks the toggle of the thumbnail holding that photo. The add slot has no photo and is passed
  // over; if no thumbnail matches, nothing is clicked.
  void Choose(int64_t id) {
    for (const auto& item : driver.Get("UIPlayerSpaceView/m_ItemRoot").GetComponentsInChildren<UIPhotoItem>()) {
      if (item->GetPhoto() && item->GetPhoto()->Id() == id) driver.Click(item->GetToggle().GetNode());
    }
    Settle();
  }
  // The picture is at hand, as if downloaded before.
  static void Cached(const std::string& name, std::string_view bytes) {
    WriteFileAtomically(ImageController::Instance().GetImagePath(name), bytes);
  }
  // A photo whose picture and thumbnail are at hand.
  static Shared<Photo> Pictured(int64_t id, ImageState state = ImageState::Reviewed) {
    auto photo = MakePhoto(id, state);
    // One small picture of a single colour serves as both the full image and the thumbnail.
    const Bytes jpeg = Picture::FromPixels(8, 8, [](int, int) { return Color{0.9f, 0.5f, 0.2f, 1}; }).EncodeJpeg();
    Cached(photo->ImageName(), AsText(jpeg));
    // The thumbnail is stored under a name of its own, derived from the image name, so it needs a
    // second file.
    Cached(ImageController::GetSmallImageName(photo->ImageName()), AsText(jpeg));
    return photo;
  }
};

// Delete takes the photo chosen when it is pressed, though a new photo rebuilds the album before the answer.
TEST_F(Album, TheOwnAlbumDeletesThePhotoThatWasChosen) {
  for (const int64_t id : {1, 2}) standing->Photos.Add(id, Pictured(id));
  OpenAlbum(Me);
  EXPECT_THAT(Shown(), ElementsAre(0, 2, 1));
  Photograph("UIPlayerSpaceView-Album");
  // Photo 1 is not the newest, so the request at the end can't be right merely because the album
  // selects the newest by itself.
  Choose(1);
  Click("UIPlayerSpaceView/delete");
  standing->Photos.Add(3, Pictured(3));
  // No step lies between the Add and this reading, so the change itself has to rebuild the list.
  EXPECT_THAT(Shown(), ElementsAre(0, 3, 2, 1));
  EXPECT_EQ(driver.Get<Label>("UIPlayerSpaceView/m_labLike1").Text(), "3");  // the newest is shown
  Answer();
  // The view now shows photo 3, yet the request carries the id that was chosen when delete was
  // pressed.
  EXPECT_EQ(server.LastSent<RemovePhotoReqMsg>().PhotoId, 1);
}

TEST_F(Album, ThePhotoWornAsTheHeadIsNotDeleted) {
  standing->Photos.Add(1, Pictured(1));
  // A worn photo is recorded as a colon followed by its image name. The name depends on the id
  // alone, so this fresh photo 1 matches the one in the album.
  standing->HeadIcon.Set(":" + MakePhoto(1)->ImageName());
  OpenAlbum(Me);
  Click("UIPlayerSpaceView/delete");
  EXPECT_THAT(toasts, ElementsAre(Language::PhotoUsedByHeadIcon()));
  EXPECT_FALSE(Showing("UIConfirmDialogView"));
}

// Another's album lists only reviewed photos; a picture that does not decode leaves the placeholder, and says so.
TEST_F(Album, AnotherPlayersAlbumShowsReviewedPhotosToLike) {
  // Pictured writes two good files, then the full image is overwritten with text. The thumbnail
  // still decodes, so the one toast expected below comes from the full picture.
  Cached(Pictured(3)->ImageName(), "not a picture");
  OpenAlbum(Ash);
  Deliver(GetPlayerInfoRspMsg{0, New<PlayerInfo>(PlayerInfo{.UserId = Ash, .NickName = "Ash"})});
  EXPECT_EQ(server.LastSent<GetPhotosReqMsg>().UserId, Ash);
  Dictionary<int64_t, Shared<Photo>> photos = OrderedMap<int64_t, Shared<Photo>>{};
  photos.Add(1, MakePhoto(1, ImageState::Complained));
  photos.Add(2, MakePhoto(2, ImageState::Unreview));
  photos.Add(3, MakePhoto(3));
  Deliver(GetPhotosRspMsg{0, photos});
  EXPECT_THAT(Shown(), ElementsAre(3));
  EXPECT_TRUE(Showing("UIPlayerSpaceView/m_imgDemo"));
  EXPECT_FALSE(Showing("UIPlayerSpaceView/m_imgRawImage"));
  EXPECT_THAT(toasts, ElementsAre(Language::LoadImageFail()));

  Click("UIPlayerSpaceView/like");
  EXPECT_EQ(server.LastSent<LikePhotoReqMsg>().PhotoId, 3);
  Deliver(LikePhotoRspMsg{0, Ash, 3});
  // The photo arrived with 3 likes, and the answer to the like raises the count to 4 without the
  // photo being sent again.
  EXPECT_EQ(driver.Get<Label>("UIPlayerSpaceView/m_labLike2").Text(), "4");
}

// What the add slot refuses before anything is sent.
TEST_F(Album, TheAddSlotRefusesAFullAlbumAndATooLargePicture) {
  const support::TemporaryFolder folder;
  const std::filesystem::path big = folder.Path() / "big.png";
  // 4 << 20 is 4,194,304 bytes. The content is no picture either, so the toast shows that the size
  // is judged before the content.
  WriteFileAtomically(big, std::string(4 << 20, 'x'));
  FileDialogs::SetChooser([chosen = big.string()](const auto&) { return std::filesystem::path(chosen); });
  OpenAlbum(Me);
  Click("UIPlayerSpaceView/m_btnAdd");
  driver.Step(2);
  EXPECT_THAT(toasts, ElementsAre(Language::FileTooBig()));

  // Fills the album exactly to its limit, so the next press is refused for the count. The first
  // toast is still in the list, hence the look at the last one.
  for (int64_t id = 1; id <= Misc::Get()->MaxPhotoCount; ++id) standing->Photos.Add(id, Pictured(id));
  Click("UIPlayerSpaceView/m_btnAdd");
  EXPECT_EQ(toasts.back(), Language::TooMuchPhoto());
  // Nothing was forgotten in between, so this covers both refusals.
  EXPECT_THAT(server.SentNames(), IsEmpty());
}

}  // namespace
}  // namespace client
