#include <gmock/gmock.h>

#include "models/cosmetics/PlayerHeadFrameHelper.h"
#include "models/general/EC.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/PhotoMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::ProtocolClient;

// The first like earns a frame here, so that one other player can bring it.
std::map<std::string, std::string> OneLikeFrame() {
  return {{"HeadFrameDefines/Basic.json", R"({"Frame_Blossom": {"LikeCount": 1}})"}};
}

struct LooksTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server{OneLikeFrame()};
  ProtocolClient ann{server};
  ProtocolClient ben{server};

  LooksTest() {
    ann.EnterAs("Annabel");
    ben.EnterAs("Benedict");
  }

  // What others see.
  Shared<PlayerInfo> AnnAsSeen() { return ben.Ask<GetPlayerInfoRspMsg>(GetPlayerInfoReqMsg{ann.UserId()}).PlayerInfo; }
  PlayerHeadFrameHelper::HeadFrameSetting AnnsHead() {
    return PlayerHeadFrameHelper::GetHeadFrame(AnnAsSeen()->HeadFrame);
  }
  int32_t Frame(const std::string& name) { return ann.Ask<UseHeadFrameRspMsg>(UseHeadFrameReqMsg{name}).ErrorCode; }
  int32_t Disguise(const std::string& name) {
    return ann.Ask<UseHeadDisguiseRspMsg>(UseHeadDisguiseReqMsg{name}).ErrorCode;
  }
};

TEST_F(LooksTest, ABuiltInIconIsWornByNameAndNothingElseIs) {
  const auto icon = [&](const std::string& name) {
    return ann.Ask<UseBuiltinHeadIconRspMsg>(UseBuiltinHeadIconReqMsg{name}).ErrorCode;
  };
  EXPECT_EQ(icon("Head_Owl"), 0);
  EXPECT_EQ(AnnAsSeen()->HeadIcon, "Head_Owl");
  for (const char* name : {"Frame_Classic", "Nobody", ""}) EXPECT_EQ(icon(name), EC::InvalidArg) << name;
  EXPECT_EQ(AnnAsSeen()->HeadIcon, "Head_Owl");
  const auto photo = ann.Ask<UsePhotoHeadIconRspMsg>(UsePhotoHeadIconReqMsg{12345});
  EXPECT_EQ(photo.ErrorCode, EC::InvalidOperation);
}

// A frame is worn once it is owned, a like brings one, and frame and disguise are worn side by side.
TEST_F(LooksTest, OnlyOwnedFramesAndDisguisesAreWorn) {
  EXPECT_EQ(Frame("Frame_Blossom"), EC::InvalidOperation);
  EXPECT_EQ(ann.Ask<ConfirmUnlockHeadFrameRspMsg>(ConfirmUnlockHeadFrameReqMsg{"Frame_Blossom"}).ErrorCode,
            EC::InvalidOperation);
  EXPECT_EQ(Frame("HeadDisguise_Bow"), EC::InvalidArg);
  EXPECT_EQ(Disguise("HeadDisguise_Bow"), EC::InvalidOperation);

  ASSERT_EQ(ben.Ask<LikeRspMsg>(LikeReqMsg{ann.UserId()}).ErrorCode, 0);
  EXPECT_EQ(ann.Ask<ConfirmUnlockHeadFrameRspMsg>(ConfirmUnlockHeadFrameReqMsg{"Frame_Blossom"}).ErrorCode, 0);
  EXPECT_EQ(Frame("Frame_Blossom"), 0);
  EXPECT_EQ(Disguise(""), 0);
  EXPECT_EQ(AnnsHead().HeadFrame, "Frame_Blossom");
  EXPECT_EQ(AnnsHead().HeadDisguise, "");
  EXPECT_EQ(Frame("Frame_Classic"), 0);
  EXPECT_EQ(AnnsHead().HeadFrame, "Frame_Classic");
}

}  // namespace
}  // namespace server
