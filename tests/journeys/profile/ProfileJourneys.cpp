/*
 * Walks through the social and profile screens in two journeys, one from another player's card and
 * one in the player's own space. A second player joins the same server through a bare protocol
 * client, which sends the friend request, the likes and the photo queries that the screens or the
 * server must react to. Steps act on a screen and then wait for the player's data or a text to
 * change where the next step depends on it.
 */
#include <gmock/gmock.h>

#include "appcore/managers/social/BlockManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "client/screens/playerspace/HeadItems.h"
#include "client/screens/playerspace/PhotoPage.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/ui/Views.h"
#include "common/util/Files.h"
#include "engine/services/FileDialogs.h"
#include "engine/services/Picture.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/PlayerHeadFrameHelper.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/PhotoMessages.h"
#include "support/network/ProtocolClient.h"
#include "views/Friend.h"
#include "views/Lobby.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

// The first like earns a frame and an accessory here, so that one other player can bring both.
struct ProfileJourney : support::Journey {
  ProfileJourney()
      : Journey({{"HeadFrameDefines/Basic.json", R"({"Frame_Blossom": {"LikeCount": 1}})"},
                 {"HeadDisguiseDefines/Basic.json", R"({"HeadDisguise_Bow": {"LikeCount": 1}})"}}) {}
  // The chooser is set through a static call and is not tied to the test, so an empty one is put
  // back even when a step throws.
  ~ProfileJourney() override { FileDialogs::SetChooser({}); }

  // Clicks a node already in hand, such as a list item. It first waits until nothing covers the
  // screen, since the click could otherwise land on what lies on top, then steps once so that the
  // click is handled.
  void ClickNode(Node& node) {
    Await([] { return !IsCovered(); }, "the screen to be free");
    driver->Click(node);
    driver->Step();
  }
  // Clicks the first visible Item under `list` that `matches` accepts. Hidden items are skipped
  // before `matches` sees them, and the journey ends with an exception if none fits.
  template <class Item, class Matches>
  void ChooseItem(std::string_view list, Matches matches) {
    for (const auto& item : driver->Get(list).GetComponentsInChildren<Item>()) {
      if (item->GetNode().ActiveInHierarchy() && matches(*item)) return ClickNode(item->GetNode());
    }
    throw std::runtime_error("Nothing to choose in " + std::string(list));
  }
  // The changed text of the button is the sign that the choice has taken effect, so callers can
  // check the player's data straight after.
  void Use() {
    Click("UISetHeadIconlView/_useBtn");
    AwaitText(Language::InUsing(), "UISetHeadIconlView/_useBtnText");
  }
  // The player's single head frame value resolves to both parts, the frame and the accessory;
  // `disguise` picks which is returned.
  static std::string Worn(bool disguise) {
    const auto setting = PlayerHeadFrameHelper::GetHeadFrame(Me().HeadFrame());
    return disguise ? setting.HeadDisguise : setting.HeadFrame;
  }
};

TEST_F(ProfileJourney, FromAHeadTheCardBefriendsBlocksUnblocksReportsAndVisits) {
  Play();
  support::ProtocolClient juniper(server);
  juniper.EnterAs("Juniper");
  juniper.Ask<AddFriendRspMsg>(AddFriendReqMsg{Me().UserId()});
  AwaitNode("UILobbyView/friendBtnHint");
  Open("UILobbyView/friends", views::UIFriendView);
  AwaitText("Juniper", "UIFriendView/requestPage");
  Open("UIFriendView/requestPage/_headIcon", views::UIPlayerInfoView);
  // One toggle accepts, deletes or adds a friend according to the relation, so its label is
  // awaited to know what a click will do.
  AwaitText(Language::AcceptFriend(), "UIPlayerInfoView/m_labFriend");
  Click("UIPlayerInfoView/m_togFriend");
  AwaitText(Language::DeleteFriend(), "UIPlayerInfoView/m_labFriend");
  Photograph("UIPlayerInfoView-friend");

  const int32_t juniperId = juniper.UserId();
  Click("UIPlayerInfoView/m_togBlock");
  Await([&] { return BlockManager::IsBlocked(juniperId); }, "Juniper to be blocked");
  // The same toggle undoes the block, so the first change must have arrived before it is clicked
  // again.
  Click("UIPlayerInfoView/m_togBlock");
  Await([&] { return !BlockManager::IsBlocked(juniperId); }, "Juniper to be unblocked");

  Open("UIPlayerInfoView/report", views::UIComplainView);
  Click("UIComplainView/submit");
  AwaitClosed(views::UIComplainView);

  Click("UIPlayerInfoView/m_togFriend");
  Answer();
  AwaitText(Language::AddFriend(), "UIPlayerInfoView/m_labFriend");
  EXPECT_FALSE(FriendManager::Instance().Friends.Find(juniperId));

  Click("UIPlayerInfoView/space");
  AwaitView(views::UIPlayerSpaceView);
  AwaitText("Juniper", "UIPlayerSpaceView/m_labNickName");
  EXPECT_FALSE(driver->Find("UIPlayerSpaceView/m_btnModify"));
  Click("UIPlayerSpaceView/togHonour");
  AwaitText("0/4", "UIPlayerSpaceView/m_labCount");  // Juniper has won nothing yet
  AwaitNode("UIPlayerSpaceView/m_empty");
  EXPECT_FALSE(driver->Find("UIPlayerSpaceView/m_togRoot"));
}

TEST_F(ProfileJourney, TheOwnSpaceChangesTheProfileTheLooksAndThePhotos) {
  Play();
  Open("UILobbyView/myHead", views::UIPlayerSpaceView);
  Type("UIPlayerSpaceView/m_edtMem", "Catch me if you can");
  driver->PressKey(Key::Return);
  Await([] { return Me().Signature() == "Catch me if you can"; }, "the motto");

  Open("UIPlayerSpaceView/m_btnModify", views::UIModifyPlayerInfoView);
  Type("UIModifyPlayerInfoView/m_edtNickname", "Hazel");
  Click("UIModifyPlayerInfoView/rename");
  Answer();
  Await([] { return Me().NickName() == "Hazel"; }, "the new name");
  Click("UIModifyPlayerInfoView/male");
  Await([] { return Me().Sex() == Sex::Male; }, "the new sex");
  // The index counts from zero and the ages from one, so index 29 is age 30.
  driver->Get<Dropdown>("UIModifyPlayerInfoView/m_comboxAge").SetValue(29);
  Await([] { return Me().Age() == 30; }, "the new age");
  Photograph("UIModifyPlayerInfoView-edited");
  Shut(views::UIModifyPlayerInfoView);
  AwaitText("Hazel", "UIPlayerSpaceView/m_labNickName");

  // Another player's like brings the frame and the accessory that it earns.
  support::ProtocolClient juniper(server);
  juniper.EnterAs("Juniper");
  juniper.Ask<LikeRspMsg>(LikeReqMsg{Me().UserId()});
  Await([] { return Me().HeadFrames.ContainsKey("Frame_Blossom"); }, "the like's frame");

  Open("UIPlayerSpaceView/m_HeadIcon", views::UISetHeadIconlView);
  ChooseItem<SystemHeadIconItem>("UISetHeadIconlView/icons",
                                 [](auto& item) { return item.DefineName() == "Head_Owl"; });
  Use();
  EXPECT_EQ(Me().HeadIcon(), "Head_Owl");
  Click("UISetHeadIconlView/togHeadFrame");
  AwaitNode("UISetHeadIconlView/frameDot");
  ChooseItem<HeadDecorationItem>("UISetHeadIconlView/frames",
                                 [](auto& item) { return item.DefineName() == "Frame_Blossom"; });
  // Choosing the frame is what marks it as seen. The result of Find can be dereferenced because
  // the frame's arrival was awaited above.
  Await([] { return Me().HeadFrames.Find("Frame_Blossom")->ConfirmedUnlock(); }, "the new frame to be seen");
  Use();
  EXPECT_EQ(Worn(false), "Frame_Blossom");
  Click("UISetHeadIconlView/togHeadDisguise");
  ChooseItem<HeadDecorationItem>("UISetHeadIconlView/disguises",
                                 [](auto& item) { return item.DefineName() == "HeadDisguise_Bow"; });
  Use();
  EXPECT_EQ(Worn(true), "HeadDisguise_Bow");
  // Putting on the accessory must leave the frame in place.
  EXPECT_EQ(Worn(false), "Frame_Blossom");
  Photograph("UISetHeadIconlView-dressed");
  Shut(views::UISetHeadIconlView);

  // Two photos, each picked from a file.
  std::vector<std::filesystem::path> files;
  for (const float red : {0.9f, 0.2f}) {
    // The size is read before the push, giving photo-0.jpg and photo-1.jpg.
    files.push_back(profile.Path() / Format("photo-{0}.jpg", files.size()));
    const auto picture = Picture::FromPixels(320, 240, [red](int x, int) { return Color{red, x / 320.0f, 0.5f, 1}; });
    WriteFileAtomically(files.back(), AsText(picture.EncodeJpeg()));
  }
  Click("UIPlayerSpaceView/togPhoto");
  for (size_t count = 1; count <= files.size(); ++count) {
    // Makes the user's pick without a dialog. The path is captured by value; count 1 gives
    // files[0].
    FileDialogs::SetChooser([file = files[count - 1]](const auto&) { return file; });
    Click("UIPlayerSpaceView/m_btnAdd");
    Await([count] { return Me().Photos.Count() == static_cast<int32_t>(count); }, "the photo to be added");
  }
  AwaitNode("UIPlayerSpaceView/m_imgRawImage");
  Photograph("UIPlayerSpaceView-album");

  // The other player sees them reviewed, and likes one.
  const auto album = juniper.Ask<GetPhotosRspMsg>(GetPhotosReqMsg{Me().UserId()}).Photos;
  // Stops the test unless both are there, since max and min of an empty range are undefined.
  ASSERT_EQ(album.size(), 2u);
  // Entries are compared by key, so the highest key counts as the newest photo.
  const auto newest = std::ranges::max(album, {}, [](const auto& entry) { return entry.first; }).second;
  const auto oldest = std::ranges::min(album, {}, [](const auto& entry) { return entry.first; }).second;
  EXPECT_EQ(newest->ImageState(), ImageState::Reviewed);
  EXPECT_EQ(juniper.Ask<LikePhotoRspMsg>(LikePhotoReqMsg{Me().UserId(), newest->Id()}).ErrorCode, 0);

  // The newest is worn as the head, and the other deleted.
  Click("UIPlayerSpaceView/togHome");
  Open("UIPlayerSpaceView/m_HeadIcon", views::UISetHeadIconlView);
  // An item may have no photo, so the pointer is tested before its id is read.
  ChooseItem<CustomHeadIconItem>("UISetHeadIconlView/photos",
                                 [&](auto& item) { return item.GetPhoto() && item.GetPhoto()->Id() == newest->Id(); });
  Use();
  // A photo worn as the head is stored as a colon and its image name, unlike the plain "Head_Owl"
  // above.
  EXPECT_EQ(Me().HeadIcon(), ":" + std::string(newest->ImageName()));
  Shut(views::UISetHeadIconlView);
  Click("UIPlayerSpaceView/togPhoto");
  ChooseItem<UIPhotoItem>("UIPlayerSpaceView/m_ItemRoot",
                          [&](auto& item) { return item.GetPhoto() && item.GetPhoto()->Id() == oldest->Id(); });
  Click("UIPlayerSpaceView/delete");
  Answer();
  Await([] { return Me().Photos.Count() == 1; }, "the photo to be deleted");
  EXPECT_TRUE(Me().Photos.ContainsKey(newest->Id()));
  // Asked through the other player, this shows that the server has dropped the photo, not just the
  // client.
  EXPECT_EQ(juniper.Ask<GetPhotosRspMsg>(GetPhotosReqMsg{Me().UserId()}).Photos.size(), 1u);

  Click("UIPlayerSpaceView/togHonour");
  AwaitText("0/4", "UIPlayerSpaceView/m_labCount");
  Click("UIPlayerSpaceView/m_togNotDone");
  AwaitText("Champion", "UIPlayerSpaceView/m_ItemRoot");
}

}  // namespace
}  // namespace client
