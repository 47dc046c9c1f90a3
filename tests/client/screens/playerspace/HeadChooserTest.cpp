#include <gmock/gmock.h>

#include "client/screens/playerspace/HeadItems.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/ui/Views.h"
#include "models/cosmetics/PlayerHeadFrameHelper.h"
#include "models/player/Player.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/social/PhotoMessages.h"
#include "support/client/ScreenTest.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int64_t NextSyncId() {
  static int64_t id = 7000;
  return ++id;
}

template <class Record>
void Own(StrKeySyncDictionary<Record>& owned, const std::string& name, bool confirmed, int64_t expiry = 0) {
  auto record = New<Record>();
  record->SyncId.Set(NextSyncId());
  record->DefineName.Set(name);
  record->ConfirmedUnlock.Set(confirmed);
  record->ExpiredTimestamp.Set(expiry);
  owned.Add(name, record);
}

// Wears the classic frame; has a new frame, one that has expired unseen, and one disguise.
Shared<Player> Dressed() {
  auto me = New<Player>();
  me->HeadIcon.Set("Head_Fox");
  Own(me->HeadFrames, "Frame_Classic", true);
  Own(me->HeadFrames, "Frame_Blossom", false);
  Own(me->HeadFrames, "Frame_Sweetheart", false, 1);
  Own(me->HeadDisguises, "HeadDisguise_Bow", true);
  PlayerHeadFrameHelper::SetHeadFrame(*me, "Frame_Classic", "");
  return me;
}

struct HeadChooser : support::ScreenTest {
  HeadChooser() : ScreenTest(Dressed()) {}

  void OpenOn(const std::string& tab) {
    Open(views::UISetHeadIconlView).CustomAction(tab);
    Settle();
  }

  std::vector<Ref<HeadDecorationItem>> Items(std::string_view list) const {
    auto items = driver.Get(list).GetComponentsInChildren<HeadDecorationItem>();
    std::erase_if(items, [](const auto& item) { return !item->GetNode().ActiveInHierarchy(); });
    return items;
  }
  std::vector<std::string> Names(std::string_view list) const {
    std::vector<std::string> names;
    for (const auto& item : Items(list)) names.push_back(item->DefineName());
    return names;
  }
  HeadDecorationItem& Item(std::string_view list, const std::string& name) const {
    for (const auto& item : Items(list))
      if (item->DefineName() == name) return *item;
    throw std::runtime_error("No entry " + name);
  }
  void Choose(std::string_view list, const std::string& name) {
    driver.Click(Item(list, name).GetNode());
    Settle();
  }
  bool CanUse() const { return driver.Get<Button>("UISetHeadIconlView/_useBtn").IsInteractable(); }
  std::string UseText() const { return driver.Get<Label>("UISetHeadIconlView/_useBtnText").Text(); }
  // Whether the tab of that name shows its dot.
  bool Dot(const std::string& kind) const {
    const std::string tab = kind == "frame" ? "togHeadFrame" : "togHeadDisguise";
    return driver.Get("UISetHeadIconlView/" + tab).Find(kind + "Dot")->ActiveSelf();
  }
};

// Owned frames first, the new before the seen; then the locked by their order, an expired one among them.
TEST_F(HeadChooser, FramesAreListedOwnedFirstAndTheNewOneIsConfirmedOnceWhenChosen) {
  OpenOn("togHeadFrame");
  EXPECT_THAT(Names("UISetHeadIconlView/frames"),
              ElementsAre("Frame_Blossom", "Frame_Classic", "Frame_Sweetheart", "Frame_Royal", "Frame_Hearth"));
  EXPECT_TRUE(Item("UISetHeadIconlView/frames", "Frame_Blossom").ShowsNewMark());
  EXPECT_FALSE(Item("UISetHeadIconlView/frames", "Frame_Sweetheart").ShowsNewMark());
  EXPECT_TRUE(Item("UISetHeadIconlView/frames", "Frame_Sweetheart").Locked());
  // The frame worn is previewed, and nothing is confirmed for it.
  EXPECT_EQ(UseText(), Language::InUsing());
  EXPECT_FALSE(CanUse());
  EXPECT_THAT(server.SentNames(), IsEmpty());
  EXPECT_TRUE(Dot("frame"));
  EXPECT_FALSE(Dot("disguise"));
  Photograph(views::UISetHeadIconlView);

  Choose("UISetHeadIconlView/frames", "Frame_Blossom");
  EXPECT_EQ(server.LastSent<ConfirmUnlockHeadFrameReqMsg>().DefineName, "Frame_Blossom");
  player->HeadFrames.Find("Frame_Blossom")->ConfirmedUnlock.Set(true);
  Deliver(ConfirmUnlockHeadFrameRspMsg{0, "Frame_Blossom"});
  EXPECT_FALSE(Item("UISetHeadIconlView/frames", "Frame_Blossom").ShowsNewMark());
  EXPECT_FALSE(Dot("frame"));  // the expired one is no news
  EXPECT_TRUE(CanUse());
  Click("UISetHeadIconlView/_useBtn");
  EXPECT_EQ(server.LastSent<UseHeadFrameReqMsg>().DefineName, "Frame_Blossom");
  Deliver(UseHeadFrameRspMsg{0, "Frame_Blossom"});
  EXPECT_EQ(UseText(), Language::InUsing());

  Choose("UISetHeadIconlView/frames", "Frame_Royal");  // not owned: nothing to confirm or wear
  EXPECT_EQ(server.Sent<ConfirmUnlockHeadFrameReqMsg>().size(), 1u);
  EXPECT_FALSE(CanUse());
  EXPECT_EQ(UseText(), Language::MissionStateLocked());
}

// Of the new frames, the one unlocked longest ago comes first, whatever the table's order.
TEST_F(HeadChooser, NewFramesAreListedOldestUnlockFirst) {
  player->HeadFrames.Find("Frame_Blossom")->UnlockTimestamp.Set(1'800'000'200);
  Own(player->HeadFrames, "Frame_Royal", false);
  player->HeadFrames.Find("Frame_Royal")->UnlockTimestamp.Set(1'800'000'100);
  OpenOn("togHeadFrame");
  EXPECT_THAT(Names("UISetHeadIconlView/frames"),
              ElementsAre("Frame_Royal", "Frame_Blossom", "Frame_Classic", "Frame_Sweetheart", "Frame_Hearth"));
}

// A tab whose list previews nothing shows nothing to use: not the choice of the tab before.
TEST_F(HeadChooser, ATabThatPreviewsNothingOffersNothingToUse) {
  PlayerHeadFrameHelper::SetHeadFrame(*player, "", "HeadDisguise_Bow");
  OpenOn("togHeadDisguise");
  EXPECT_THAT(Names("UISetHeadIconlView/disguises"), ElementsAre("", "HeadDisguise_Bow", "HeadDisguise_TopHat"));
  Choose("UISetHeadIconlView/disguises", "");
  EXPECT_TRUE(CanUse());
  Click("togHeadFrame");
  EXPECT_FALSE(CanUse());
  EXPECT_EQ(driver.Get<Label>("UISetHeadIconlView/_name").Text(), "");
  EXPECT_TRUE(Items("UISetHeadIconlView/frames").front()->GetComponentInChildren<Toggle>(true)->IsOn());

  Click("togHeadDisguise");
  Choose("UISetHeadIconlView/disguises", "");
  Click("UISetHeadIconlView/_useBtn");
  EXPECT_EQ(server.LastSent<UseHeadDisguiseReqMsg>().DefineName, "");
}

// The preview tells how a look is got and until when it lasts only where there is something to tell: a face has no way
// of getting it, and its line is left out rather than showing its sign alone.
TEST_F(HeadChooser, ThePreviewLeavesOutALineWithNothingToTell) {
  const auto shown = [&](const char* label) {
    return driver.Find(std::string("UISetHeadIconlView/") + label) != nullptr;
  };
  OpenOn("togHeadIcon");
  driver.Click(driver.Get("UISetHeadIconlView/icons").GetComponentsInChildren<Toggle>().at(1)->GetNode());
  Settle();
  EXPECT_EQ(driver.Get<Label>("UISetHeadIconlView/_name").Text(), "Panda");
  EXPECT_FALSE(shown("_howToGet"));
  EXPECT_FALSE(shown("_description"));
  EXPECT_TRUE(shown("_expiredDate"));

  OpenOn("togHeadFrame");
  Choose("UISetHeadIconlView/frames", "Frame_Royal");
  ASSERT_TRUE(shown("_howToGet"));
  EXPECT_NE(driver.Get<Label>("UISetHeadIconlView/_howToGet").Text(), "");
}

// Only reviewed photos can be worn, the newest first; the last entry leads to the own album.
TEST_F(HeadChooser, ThePhotoListHoldsReviewedPhotosAndTheWayToAddOne) {
  const auto photo = [&](int64_t id, ImageState state) {
    auto entry = New<Photo>();
    entry->SyncId.Set(NextSyncId());
    entry->Id.Set(id);
    entry->ImageName.Set(std::string(31, 'a') + std::to_string(id));
    entry->ImageState.Set(state);
    player->Photos.Add(id, entry);
  };
  photo(1, ImageState::Reviewed);
  photo(2, ImageState::Unreview);
  photo(3, ImageState::Reviewed);
  OpenOn("togHeadIcon");
  std::vector<int64_t> shown;
  for (const auto& item : driver.Get("UISetHeadIconlView/photos").GetComponentsInChildren<CustomHeadIconItem>())
    if (item->GetNode().ActiveInHierarchy()) shown.push_back(item->GetPhoto() ? item->GetPhoto()->Id() : 0);
  EXPECT_THAT(shown, ElementsAre(3, 1, 0));

  const auto items = driver.Get("UISetHeadIconlView/photos").GetComponentsInChildren<CustomHeadIconItem>();
  driver.Click(items.at(0)->GetNode());
  Settle();
  EXPECT_EQ(UseText(), Language::Use());
  Click("UISetHeadIconlView/_useBtn");
  EXPECT_EQ(server.LastSent<UsePhotoHeadIconReqMsg>().PhotoId, 3);
  Deliver(UsePhotoHeadIconRspMsg{0});

  driver.Click(items.at(2)->GetNode());
  Settle();
  EXPECT_FALSE(Showing("UISetHeadIconlView"));
  EXPECT_TRUE(Showing("UIPlayerSpaceView"));
}

}  // namespace
}  // namespace client
