/*
 * Pins the account messages and a few models to their exact MessagePack bytes, written as hex.
 * WireOf turns a value into hex and FromWire turns hex into a value, so a test either writes an
 * object and compares, or reads a hand-made array and asks the getters. A record travels as an
 * array whose positions are its keys, so a member that is added, moved or retyped changes the
 * header or shifts the bytes after it.
 */
#include <gmock/gmock.h>

#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/player/Player.h"
#include "models/social/mail/Mail.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/ClientSyncMessages.h"
#include "serialisation/account/CollectionTestRecords.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "support/models/ShippedTables.h"
#include "support/serialisation/Wire.h"

namespace serialisation {
namespace {

using support::FromWire;
using support::WireOf;
using testing::FieldsAre;

TEST(AccountWire, MessagesHaveTheirBytes) {
  // The first byte, 9n, gives the number of keys. An unset text or collection is nil (C0), an
  // empty text is A0 and an empty map 80, and the cases keep these apart. Numbers take their
  // shortest form: 300 is CD 01 2C and -100 is D0 9C. A time span travels as ticks of 100 ns, so
  // eight hours are 288,000,000,000, or CF 00 00 00 43 0E 23 40 00.
  const std::pair<std::string, std::string> cases[] = {
      {WireOf(UpdateTokenReqMsg{}), "90"},
      {WireOf(RegistReqMsg{.PlatformId = 1, .Account = "a", .Password = "p", .Device = "d", .SharerId = 2}),
       "96 01 A1 61 A1 70 C0 A1 64 02"},
      {WireOf(RegistRspMsg{300}), "91 CD 01 2C"},
      {WireOf(RegistRspMsg{-100}), "91 D0 9C"},
      {WireOf(LoginReqMsg{.PlatformId = 1,
                          .AccountType = AccountType::Mobile,
                          .Account = "a",
                          .Password = "p",
                          .ChannelId = "c",
                          .RawRequst = "",
                          .Device = "d",
                          .EnabledAntiAddiction = true,
                          .SharerId = 9,
                          .OperatingSystem = ClientOperatingSystem::iOS}),
       "9B 01 06 A1 61 A1 70 C2 A1 63 A0 A1 64 C3 09 03"},
      {WireOf(LoginRspMsg{.ServerTimestamp = 65536,
                          .ServerBaseUtcOffset = TimeSpan::FromHours(8),
                          .IsGuest = true,
                          .Token = "t",
                          .Age = 7,
                          .AntiAddictionRemainingTime = 8,
                          .UserId = 9}),
       "9B 00 CE 00 01 00 00 CF 00 00 00 43 0E 23 40 00 C3 A1 74 C0 C2 07 08 09 C2"},
      {WireOf(CallFunctionRspMsg{.ErrorCode = 5, .FunctionId = 3, .RawResult = ""}), "93 05 03 A0"},
      {WireOf(BindMobileRspMsg{.Account = "86_1"}), "94 00 A4 38 36 5F 31 C2 C0"},
      {WireOf(BindInviterReqMsg{100000}), "91 CE 00 01 86 A0"},
      {WireOf(BindPlayerMobileRspMsg{}), "92 00 C0"},
      {WireOf(BindPlayerMobileRspMsg{.Awards = {"a", "b"}}), "92 00 92 A1 61 A1 62"},
      {WireOf(EnterGameReqMsg{"Game1"}), "91 A5 47 61 6D 65 31"},
      {WireOf(EnterGameRspMsg{}), "93 00 C0 C0"},
      {WireOf(LeaveGameReqMsg{}), "91 C0"},
      {WireOf(ModifySexReqMsg{Sex::Male}), "91 01"},
      {WireOf(ModifyEnabledGeoLocationReqMsg{true}), "91 C3"},
      {WireOf(PingReqMsg{1'700'000'000'000}), "91 CF 00 00 01 8B CF E5 68 00"},
      {WireOf(ReportOperationMsg{OperationLogReason::AdOnReward}), "92 16 C0"},
      {WireOf(ClientReportLogMsg{}), "92 00 C0"},
      {WireOf(ClientReportLogMsg{.Properties = Dictionary<std::string, Value>::Empty()}), "92 00 80"},
      {WireOf(ClientSyncUpdateMsg{.SyncId = 1, .PropertyName = "a", .Value = true, .Index = -1}), "94 01 A1 61 C3 FF"},
      {WireOf(
           ClientSyncStrKeyDictionaryAddMsg{.SyncId = 1, .PropertyName = "a", .Key = "k", .ObjectBytes = Bytes{0x90}}),
       "94 01 A1 61 A1 6B C4 01 90"},
      {WireOf(FromWire<Shared<SyncListTestMsg>>("90")), "91 C0"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(AccountWire, CosmeticsKeepTheirKeysAroundTheInheritedOnes) {
  // Keys count from 0: the user is at 1, the name at 2, the expiry at 3, the unlock time 300 at 4
  // and its confirmation at 5.
  const auto frame = FromWire<Shared<HeadFrame>>("96 01 02 A1 61 00 CD 01 2C C3");
  EXPECT_THAT(std::tuple(frame->UserId(), frame->DefineName(), frame->ExpiredTimestamp(), frame->UnlockTimestamp(),
                         frame->ConfirmedUnlock()),
              FieldsAre(2, "a", 0, 300, true));
  // Seven keys here, one more than the head frame, with the fashion in the last.
  const auto role = FromWire<Shared<Disguise>>("97 01 02 A1 61 01 00 C2 A1 62");
  EXPECT_THAT(std::tuple(role->Type(), role->ExpiredTimestamp(), role->Fashion()),
              FieldsAre(DisguiseType::Role, 0, "b"));
}

TEST(AccountWire, APlayerIsReadThroughItsSettersAndAShortOneLosesItsDefaults) {
  const support::ShippedTables tables;
  // Keys 0 to 15: one mail at 11, anything in the gap at 12, then a score and a negative division experience.
  const auto player =
      FromWire<Shared<Player>>("DC 00 10 01 02 00 A1 61 C0 C0 06 07 C0 09 80 81 04 93 05 02 04 92 01 02 C0 0E FB");
  // Coin and diamond are keys 6 and 7 and the score is key 14. Key 15 holds FB, which is -5, and
  // the setter raises it to 0. The array ends there, so the maximum score is 0 although the score
  // is 14.
  EXPECT_THAT(std::tuple(player->Coin(), player->Diamond(), player->Score(), player->DivisionExp(), player->MaxScore()),
              FieldsAre(6, 7, 14, 0, 0));
  // The map at key 11 holds one entry, 4, whose record of three keys starts with the sync id 5.
  EXPECT_EQ(player->Mails.GetValue(4)->SyncId(), 5);
  // Absent and empty are different states of a collection, and reading must not turn one into the
  // other.
  EXPECT_TRUE(player->Buffs.IsAbsent() && !player->MissionRecords.IsAbsent() && !player->EnabledGeoLocation());
  // Written back, the player has its full 113 keys (0x71) and the mail nine instead of three. The
  // array read at key 12 comes out as nil, since a gap keeps nothing, and key 15 is now 00.
  EXPECT_THAT(WireOf(player),
              testing::StartsWith(
                  "DC 00 71 01 02 00 A1 61 C0 C0 06 07 C0 09 80 81 04 99 05 02 04 C0 C0 C0 00 00 00 C0 C0 0E 00"));
}

TEST(AccountWire, AProfileHas34Keys) {
  auto info = FromWire<PlayerInfo>("90");
  // An empty array leaves the other members at zero, false or nil, so this one stands out: 1.5 is
  // CA 3F C0 00 00, at key 20 of the 34 (0x22).
  info.DaysAgoLogin = 1.5F;
  EXPECT_EQ(WireOf(info),
            "DC 00 22 00 C0 C0 C0 00 00 C0 C0 C0 00 00 00 00 00 00 00 00 C2 C2 C2 "
            "CA 3F C0 00 00 00 C0 00 00 C0 C0 00 00 00 00 00 C2 C2");
}

}  // namespace
}  // namespace serialisation
