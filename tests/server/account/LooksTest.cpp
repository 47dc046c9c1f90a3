#include <gmock/gmock.h>

#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/PlayerHeadFrameHelper.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/economy/ShopMessages.h"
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

struct WardrobeTest : testing::Test {
  explicit WardrobeTest(const std::map<std::string, std::string>& changed = {}) : server(changed) {}

  support::ShippedTables tables;
  support::ServerProcess server;
  std::unique_ptr<ProtocolClient> ann;
  Shared<Player> first = Now();  // plays as Fenna, the fox

  int32_t Buy(const std::string& goods) { return ann->Ask<BuyGoodsRspMsg>(BuyGoodsReqMsg{goods}).ErrorCode; }
  int32_t Use(const std::string& name) { return ann->Ask<UseDisguiseRspMsg>(UseDisguiseReqMsg{name}).ErrorCode; }
  int32_t Dress(const std::string& role, const std::string& fashion) {
    return ann->Ask<ModifyRoleFashionRspMsg>(ModifyRoleFashionReqMsg{role, fashion}).ErrorCode;
  }
  // The record as a new visit finds it; the visit goes on from there.
  Shared<Player> Now() {
    auto again = std::make_unique<ProtocolClient>(server);
    auto record = again->EnterAs("Annabel");
    ann = std::move(again);
    return record;
  }
};

// A role, a fashion and a face are bought through the shop, each once for good; a timed one adds its time to what is
// left of it.
TEST_F(WardrobeTest, LooksAreSoldOnceForGoodAndTimedOnesAddUp) {
  ASSERT_EQ(first->Fashion(), "Fashion_Fox");
  EXPECT_EQ(first->Disguises.Find("Role_Fox")->Fashion(), "Fashion_Fox") << "its fashion list marks the one worn";
  EXPECT_EQ(Buy("Goods_Face_Ocean"), 0);
  const int64_t once = Now()->Disguises.Find("Face_Ocean")->ExpiredTimestamp();
  EXPECT_EQ(Buy("Goods_Face_Ocean"), 0);
  const auto twice = Now();
  EXPECT_EQ(twice->Disguises.Find("Face_Ocean")->ExpiredTimestamp(), once + 3 * 86400);
  EXPECT_EQ(twice->Coin(), first->Coin() - 1000);
  EXPECT_EQ(Buy("Goods_Role_Wolf"), EC::CoinNotEnough);
  EXPECT_FALSE(Now()->Disguises.Find("Role_Wolf"));

  EXPECT_EQ(Buy("Goods_Fashion_FoxSnow"), 0);
  EXPECT_EQ(Buy("Goods_Fashion_FoxSnow"), EC::DisguiseIsUnlocked);
  EXPECT_EQ(Buy("Goods_Role_Fox"), EC::DisguiseIsUnlocked);
  EXPECT_EQ(Buy("Goods_Role_Frog"), EC::VipLevelNotEnough);
  EXPECT_EQ(Now()->Diamond(), first->Diamond() - 120);
}

// A newcomer who can pay for another role.
struct RichWardrobeTest : WardrobeTest {
  RichWardrobeTest() : WardrobeTest({{"Server/Newcomer.json", R"({"Coin": 3000, "Diamond": 500})"}}) {}
};

// A fashion is sold only beside its role: without the role it is refused, and nothing is taken; with it, it is worn.
TEST_F(RichWardrobeTest, AFashionIsSoldOnlyToAPlayerWhoHasItsRole) {
  EXPECT_EQ(Buy("Goods_Fashion_PandaCrown"), EC::InvalidOperation);
  auto now = Now();
  EXPECT_FALSE(now->Disguises.Find("Fashion_PandaCrown"));
  EXPECT_EQ(now->Coin(), first->Coin());
  ASSERT_EQ(Buy("Goods_Role_Panda"), 0);
  EXPECT_EQ(Buy("Goods_Fashion_PandaCrown"), 0);
  EXPECT_EQ(Dress("Role_Panda", "Fashion_PandaCrown"), 0);
  EXPECT_EQ(Now()->Coin(), first->Coin() - 900);
}

// A newcomer who can pay for a role rented by the day.
struct RentedRoleWardrobeTest : WardrobeTest {
  RentedRoleWardrobeTest()
      : WardrobeTest({{"Server/Newcomer.json", R"({"Coin": 3000, "Diamond": 500})"},
                      {"GoodsDefines/Looks.json", R"({"Goods_Role_Panda": {"ValidityTime": 86400}})"}}) {}
};

// A rented role that has run out sells no fashion for it, as though the player had never had it.
TEST_F(RentedRoleWardrobeTest, AFashionIsNotSoldForARoleThatHasExpired) {
  ASSERT_EQ(Buy("Goods_Role_Panda"), 0);
  ASSERT_GT(Now()->Disguises.Find("Role_Panda")->ExpiredTimestamp(), 0);
  server.Stop();
  server.ShiftClock(TimeSpan::FromDays(2));
  server.Start();
  const auto before = Now();
  ASSERT_TRUE(before->Disguises.Find("Role_Panda"));
  EXPECT_EQ(Buy("Goods_Fashion_PandaCrown"), EC::InvalidOperation);
  const auto after = Now();
  EXPECT_FALSE(after->Disguises.Find("Fashion_PandaCrown"));
  EXPECT_EQ(after->Coin(), before->Coin());
}

// Only what is owned, unexpired and of the right kind is worn: a role in its fashion, a fashion on its own role.
TEST_F(WardrobeTest, OnlyOwnedLooksOfTheRightKindAreWorn) {
  for (const char* name : {"Fashion_Fox", "Nobody", "", "Goods_Role_Fox"}) EXPECT_EQ(Use(name), EC::InvalidArg) << name;
  EXPECT_EQ(Use("Role_Panda"), EC::InvalidOperation);
  EXPECT_EQ(Use("Face_Animals"), EC::InvalidOperation);
  EXPECT_EQ(Dress("Role_Fox", "Fashion_FoxSnow"), EC::InvalidOperation) << "not bought yet";
  ASSERT_EQ(Buy("Goods_Fashion_FoxSnow"), 0);
  EXPECT_EQ(Dress("Role_Fox", "Fashion_Panda"), EC::InvalidArg) << "another role's";
  EXPECT_EQ(Dress("Fashion_FoxSnow", "Role_Fox"), EC::InvalidArg);
  EXPECT_EQ(Dress("Role_Fox", "Fashion_FoxSnow"), 0);
  auto now = Now();
  EXPECT_EQ(now->Fashion(), "Fashion_FoxSnow") << "worn at once by the role in use";
  EXPECT_EQ(now->Disguises.Find("Role_Fox")->Fashion(), "Fashion_FoxSnow");

  ASSERT_EQ(Buy("Goods_Face_Ocean"), 0);
  EXPECT_EQ(Use("Face_Ocean"), 0);
  EXPECT_EQ(Now()->LineCellFace(), "Face_Ocean");
}

// A role bought comes with its own fashion, and is put in use in the fashion that it last wore.
TEST_F(WardrobeTest, ARoleIsPutInUseInTheFashionThatItWore) {
  ASSERT_EQ(Buy("Goods_Fashion_FoxSnow"), 0);
  ASSERT_EQ(Dress("Role_Fox", "Fashion_FoxSnow"), 0);
  ASSERT_EQ(Buy("Goods_Role_Wolf"), 0);
  auto now = Now();
  ASSERT_TRUE(now->Disguises.Find("Fashion_Wolf"));
  EXPECT_GT(now->Disguises.Find("Role_Wolf")->ExpiredTimestamp(), 0);
  EXPECT_EQ(now->Fashion(), "Fashion_FoxSnow") << "bought, not yet in use";
  EXPECT_EQ(Use("Role_Wolf"), 0);
  EXPECT_EQ(Now()->Fashion(), "Fashion_Wolf");
  EXPECT_EQ(Use("Role_Fox"), 0);
  EXPECT_EQ(Now()->Fashion(), "Fashion_FoxSnow");
}

// The head that came with the first role follows the role in use, until the player chooses a head of his own.
TEST_F(WardrobeTest, TheHeadThatCameWithTheFirstRoleFollowsTheRoleInUse) {
  ASSERT_EQ(first->HeadIcon(), "Head_Fox");
  ASSERT_EQ(Buy("Goods_Role_Wolf"), 0);
  EXPECT_EQ(Now()->HeadIcon(), "Head_Fox") << "bought, not yet in use";
  EXPECT_EQ(Use("Role_Wolf"), 0);
  EXPECT_EQ(Now()->HeadIcon(), "Head_Wolf");
  EXPECT_EQ(Use("Role_Fox"), 0);
  EXPECT_EQ(Now()->HeadIcon(), "Head_Fox");
  ASSERT_EQ(ann->Ask<UseBuiltinHeadIconRspMsg>(UseBuiltinHeadIconReqMsg{"Head_Owl"}).ErrorCode, 0);
  EXPECT_EQ(Use("Role_Wolf"), 0);
  EXPECT_EQ(Now()->HeadIcon(), "Head_Owl");
}

}  // namespace
}  // namespace server
