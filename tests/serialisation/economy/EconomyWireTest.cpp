/*
 * Pins the MessagePack form of the economy messages and records as hex text. Messages are written
 * by WireOf and compared with the expected bytes. Records go the other way first: FromWire builds
 * one from bytes, its JSON names the members that the keys have filled, and writing it again must
 * give the same bytes. A member's key is its position in the array, so moving a member breaks
 * these tests.
 */
#include "common/records/Json.h"
#include "models/economy/drops/Box.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/fight/props/Buff.h"
#include "models/general/DropResult.h"
#include "serialisation/economy/BoxMessages.h"
#include "serialisation/economy/CDkeyMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/economy/PropsMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "serialisation/economy/VipMessages.h"
#include "support/serialisation/Wire.h"

namespace serialisation {
namespace {

using support::FromWire;
using support::WireOf;

TEST(EconomyWire, MessagesHaveTheirBytes) {
  // A response without its text writes C0, a nil, in that place. Integers take their shortest
  // form: 7 is one byte, 400 becomes CD 01 90, and 1 << 32 needs CF and eight bytes.
  const std::pair<std::string, std::string> cases[] = {
      {WireOf(BuyGoodsRspMsg{0, "abc"}), "92 00 A3 61 62 63"},
      {WireOf(BuyGoodsRspMsg{}), "92 00 C0"},
      {WireOf(RefreshStockGoodsesReqMsg{StockGoodsType::Pass}), "91 01"},
      {WireOf(AddPayOrderReqMsg{
           .PlatformId = 3, .ChannelId = "a", .DefineName = "b", .RawRequest = "c", .PayChannel = PayChannel::Pellor}),
       "95 03 A1 61 A1 62 A1 63 01"},
      {WireOf(NotifyRechargeCompletedMsg{1.5}), "91 CB 3F F8 00 00 00 00 00 00"},
      {WireOf(TakeVipDailyAwardReqMsg{}), "90"},
      {WireOf(OpenBoxReqMsg{7, true}), "92 07 C3"},
      {WireOf(HalfBoxByAdReqMsg{7}), "91 07"},
      {WireOf(UseCDkeyRspMsg{400, {}}), "92 CD 01 90 C0"},
      {WireOf(DrawPropsCardReqMsg{PropsPackageType::Speed}), "91 03"},
      {WireOf(DrawPropsCardRspMsg{0, {"a", "a"}}), "92 00 92 A1 61 A1 61"},
      {WireOf(WearPropsCardReqMsg{.DefineName = "a", .SuitIndex = 1, .SlotIndex = 3}), "93 A1 61 01 03"},
      {WireOf(UsePropsReqMsg{.Id = int64_t{1} << 32, .Count = 1}), "92 CF 00 00 00 01 00 00 00 00 01"},
      {WireOf(ModifyRoleFashionRspMsg{.ErrorCode = 24, .RoleDefineName = "a", .FashionDefineName = "b"}),
       "93 18 A1 61 A1 62"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

// Reads the bytes, names what each key has filled, and writes them again.
template <class T>
void ExpectKeys(const std::string& bytes, const std::string& members) {
  const auto record = FromWire<Shared<T>>(bytes);
  std::string json = ToJsonText(*record);
  // Without its quotes the JSON can be compared with member lists typed as plain text.
  std::erase(json, '"');
  // Just the start of the JSON is compared, so members printed after the named ones go unchecked
  // here.
  EXPECT_THAT(json, testing::StartsWith("{" + members));
  // Covers entries that the JSON leaves out, such as the two nils between DefineName and
  // ExpiredTimestamp in the Buff bytes.
  EXPECT_EQ(WireOf(record), bytes);
}

TEST(EconomyWire, RecordsHaveTheirKeys) {
  ExpectKeys<StockGoods>("95 01 02 A1 61 00 CD 01 2C",
                         "SyncId:1,UserId:2,DefineName:a,Quantity:0,SelloutTimestamp:300");
  // GoodsLimit, VipGoods and BoxLimit read the same bytes; the name of the fourth key tells them
  // apart.
  ExpectKeys<GoodsLimit>("94 01 02 A1 61 03", "SyncId:1,UserId:2,DefineName:a,BuyTimes:3");
  ExpectKeys<VipGoods>("94 01 02 A1 61 03", "SyncId:1,UserId:2,DefineName:a,Quantity:3");
  ExpectKeys<BoxLimit>("94 01 02 A1 61 03", "SyncId:1,UserId:2,DefineName:a,Count:3");
  ExpectKeys<Buff>("96 01 02 A1 61 C0 C0 64", "SyncId:1,UserId:2,DefineName:a,ExpiredTimestamp:100");
  ExpectKeys<PropsRecord>("96 01 02 03 A1 61 04 05", "SyncId:1,UserId:2,Id:3,DefineName:a,Count:4,ExpiredTimestamp:5");
  ExpectKeys<PropsCard>("95 01 02 A1 61 03 04", "SyncId:1,UserId:2,DefineName:a,Level:3,FragmentCount:4");
  ExpectKeys<PropsCardSuit>("97 01 02 00 A1 61 A0 A1 62 A0", "SyncId:1,UserId:2,Index:0,Slot0:a,Slot1:,Slot2:b,Slot3:");
  EXPECT_EQ(WireOf(DropResult{DropType::Coin, 50, nullptr, 0}), "94 00 32 C0 00");

  // The third entry is the Id, the fifth, 02, is the state Unlocked, and the sixth is the
  // timestamp.
  const auto box = FromWire<Shared<Box>>("96 01 02 03 A1 61 02 05");
  EXPECT_EQ(std::tuple(box->Id(), box->State(), box->UnlockTimestamp()), std::tuple(3, BoxState::Unlocked, 5));
}

TEST(EconomyWire, TheSlotsThatAShortSuitLacksAreFree) {
  // Four entries reach no further than slot 0, so the first free slot must be slot 1.
  EXPECT_EQ(FromWire<Shared<PropsCardSuit>>("94 01 02 00 A1 61")->IndexOf(""), 1);
}

}  // namespace
}  // namespace serialisation
