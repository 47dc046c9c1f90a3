/*
 * Checks how messages are framed, read back and handed to handlers. ToBytes puts a ten-byte header
 * before a serialised body and lends the frame to a callback, FromBytes makes a package of such
 * bytes, and GetMessage reads its body as a type. The later tests deliver messages through
 * `server` to handlers registered with `manager`, and what these hear gathers in `heard` in order.
 * The manager is a singleton and the key is static, so both outlast a single test.
 */
#include <gmock/gmock.h>

#include "common/async/MessageLooper.h"
#include "common/core/time/Clock.h"
#include "common/records/RecordTable.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "support/common/LogCapture.h"
#include "support/common/SteppedTime.h"
#include "support/network/ScriptedGateway.h"
#include "support/serialisation/Wire.h"

namespace network {
namespace {

using testing::ElementsAre;

struct DispatchTest : testing::Test, Object {
  // Members are built in this order and destroyed in reverse, so the stepped clock and the log
  // capture are in place before `server` and outlast it.
  support::SteppedTime time;
  support::LogCapture log;
  support::ScriptedGateway server;
  NetClientServiceManager& manager = NetClientServiceManager::Instance();
  std::vector<std::string> heard;

  void Hear(const std::string& text) { heard.push_back(text); }
};

TEST_F(DispatchTest, AFrameIsItsHeaderAndBodyEncryptedBlockByBlock) {
  NetPackage::SetKey(support::FromHex("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F"));
  const auto frame = [](bool encrypt, size_t bodySize) {
    // Stays empty when ToBytes does not call back, which is how a refused frame shows below.
    Bytes bytes;
    NetPackage::ToBytes(TableOf<PingReqMsg>(), Bytes(bodySize, 0x91), 7, encrypt, [&](ByteSpan lent) {
      bytes.assign(lent.begin(), lent.end());
      return true;
    });
    return bytes;
  };
  // The type's id takes two bytes, the index 7 and the body length 1 take four each, low byte
  // first, and the body follows.
  EXPECT_EQ(support::ToHex(frame(false, 1)), "A1 04 07 00 00 00 01 00 00 00 91");
  // The same 11 bytes are filled up to one block of 16. The expected bytes are fixed, so nothing
  // random may enter the encryption.
  EXPECT_EQ(support::ToHex(frame(true, 1)), "6E A3 1A 99 29 D8 19 ED D5 F2 81 D8 6A 3B 22 2E");
  // 10 + 6 bytes are a whole block already and get no further one. 10 + 7 need a second, and the
  // header's length cuts the padding off again.
  EXPECT_EQ(frame(true, 6).size(), 16u);
  EXPECT_EQ(NetPackage::FromBytes(frame(true, 7), true)->MessageBytes().size(), 7u);
  EXPECT_EQ(frame(true, NetPackage::MaxBufferSize - 10).size(), NetPackage::MaxBufferSize);
  EXPECT_THAT(log.Errors(), ElementsAre());

  EXPECT_THAT(frame(true, NetPackage::MaxBufferSize - 9), ElementsAre());
  // No header at all, a length of 2 with one byte behind it, and a length with all its bits set,
  // which must not wrap round into one that fits.
  for (const char* bad : {"", "A1 04 00 00 00 00 02 00 00 00 91", "A1 04 00 00 00 00 FF FF FF FF"}) {
    std::string failure;
    EXPECT_FALSE(NetPackage::FromBytes(support::FromHex(bad), false, &failure)) << bad;
    EXPECT_NE(failure, "") << bad;
  }
  // Only the frame too large to send: a peer's bad bytes are for the caller to judge.
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(NetPackage::FromBytes(support::FromHex("FF FF 00 00 00 00 00 00 00 00"), false)->MessageType(), nullptr);
}

// A megabyte compresses to a few kilobytes: a reader that knows its messages to be short inflates no more than that.
TEST_F(DispatchTest, ABodyInflatesNoFurtherThanItsReaderAllows) {
  const PooledBytes body = NetMessageSerializer::Serialize(ModifySettingsReqMsg{std::string(1 << 20, ' ')});
  ASSERT_LT(body.size(), 5'000u);
  std::optional<NetPackage> package;
  NetPackage::ToBytes(TableOf<ModifySettingsReqMsg>(), body.Span(), 0, false, [&](ByteSpan frame) {
    package = NetPackage::FromBytes(frame, false);
    return true;
  });
  ASSERT_TRUE(package);
  EXPECT_EQ(package->GetMessage<ModifySettingsReqMsg>().Settings.size(), 1u << 20);
  ModifySettingsReqMsg bounded;
  // The bound is 65,536 bytes against 1,048,576 inflated. GetMessage above was given none and took
  // them all; here the failed read leaves the target's text empty.
  EXPECT_THROW(package->ReadMessage(TableOf<ModifySettingsReqMsg>(), &bounded, 64 << 10), SerializationError);
  EXPECT_EQ(bounded.Settings, "");
}

// A package is read from its own body alone, as whatever type the reader asks for; one of an id that the catalogue
// lacks reads as nothing, and a body that holds no record is the reader's failure.
TEST_F(DispatchTest, APackageUnpacksItsBodyAsTheTypeAskedFor) {
  const auto framed = [](const RecordTable& type, const PooledBytes& body) {
    std::optional<NetPackage> package;
    NetPackage::ToBytes(type, body.Span(), 42, false, [&](ByteSpan frame) {
      package = NetPackage::FromBytes(frame, false);
      return true;
    });
    return std::move(package).value();
  };
  const LoginRspMsg sent{.ErrorCode = 7,
                         .ServerTimestamp = -5'000'000'000,
                         .ServerBaseUtcOffset = TimeSpan::FromSeconds(3600),
                         .IsGuest = true,
                         .Token = "token",
                         .IsRealName = true,
                         .Age = 19,
                         .AntiAddictionRemainingTime = 3600,
                         .UserId = 10'001,
                         .IsThirdRegist = true};
  const LoginRspMsg read =
      framed(TableOf<LoginRspMsg>(), NetMessageSerializer::Serialize(sent)).GetMessage<LoginRspMsg>();
  EXPECT_EQ(support::ToHex(NetMessageSerializer::Serialize(read).Span()),
            support::ToHex(NetMessageSerializer::Serialize(sent).Span()));
  EXPECT_TRUE(read.RawResult.IsAbsent());

  // No check of the type: a ping's answer read as its request gives the same time stamp.
  EXPECT_EQ(
      framed(TableOf<PingRspMsg>(), NetMessageSerializer::Serialize(PingRspMsg{9})).GetMessage<PingReqMsg>().Timestamp,
      9);
  const auto unknown = NetPackage::FromBytes(support::FromHex("FF FF 00 00 00 00 02 00 00 00 91 09"), false).value();
  EXPECT_EQ(unknown.GetMessage<PingReqMsg>().Timestamp, 0);
  EXPECT_EQ(NetPackage().GetMessage<PingReqMsg>().Timestamp, 0);
  // This id is known, so a missing body is an error, whereas the unknown id and the default
  // package above gave a message with its time stamp at 0.
  const auto empty = NetPackage::FromBytes(support::FromHex("A1 04 00 00 00 00 00 00 00 00"), false).value();
  EXPECT_THROW(empty.GetMessage<PingReqMsg>(), SerializationError);
}

TEST_F(DispatchTest, ATypeHasOneHandlerWhichMayReplaceItself) {
  manager.RegisterHandler<PingRspMsg>(this, [this](const PingRspMsg& ping) {
    // The handler removes itself while it runs and goes on using its captures, so the manager has
    // to keep it alive until it returns.
    manager.UnregisterHandler<PingRspMsg>();
    manager.RegisterHandler<PingRspMsg>(this, [this] { Hear("successor"); });
    Hear(ToText(ping.Timestamp));
  });
  // The first registration stands and this one logs the error expected below. The successor logs
  // none, because the type was unregistered before it.
  manager.RegisterHandler<PingRspMsg>(this, [this] { Hear("refused"); });
  for (const int64_t stamp : {1, 2}) server.Deliver(PingRspMsg{stamp});
  EndLife();
  server.Deliver(PingRspMsg{3});
  EXPECT_THAT(heard, ElementsAre("1", "successor"));
  EXPECT_THAT(log.Errors(), ElementsAre("The message class PingRspMsg was registered already."));
}

TEST_F(DispatchTest, ReportsASlowHandlerEvenWhenItFailsAndEveryThousandthPackageOfASecond) {
  manager.OnHandlePackageTimeout.Add(this, &DispatchTest::Hear);
  manager.OnPackageOverload.Add(this, &DispatchTest::Hear);
  manager.RegisterHandler<PingRspMsg>(this, [](const PingRspMsg& ping) {
    // The handler seems to take as many milliseconds as the stamp says: 2999 goes unreported, 3000
    // counts as slow.
    Clock::Advance(TimeSpan::FromMilliseconds(static_cast<double>(ping.Timestamp)));
    if (ping.Timestamp == 3000) throw std::runtime_error("late and wrong");
  });
  server.Deliver(PingRspMsg{2999});
  EXPECT_THROW(server.Deliver(PingRspMsg{3000}), std::runtime_error);
  // Stamp 0 leaves the clock where it is, so these all fall in one second: their count reaches
  // 1000 once and stops short of 2000.
  for (int count = 0; count < 1999; ++count) server.Deliver(PingRspMsg{0});
  EXPECT_THAT(heard, ElementsAre("NetClientServiceManager handle message is timeout: PingRspMsg - 3000ms",
                                 "NetClientServiceManager message is overload: 1000/s"));
}

TEST_F(DispatchTest, AnUnknownSchemeFailsLikeAnyAttemptAfterConnectHasReturned) {
  server.Drop();
  manager.OnConnectFail.Add(this, [this] { Hear("failed"); });
  manager.OnDisconnected.Add(this, [this] { Hear("disconnected"); });
  manager.Connect("udp://127.0.0.1:9");
  EXPECT_THAT(heard, ElementsAre());
  // The failure waits in the looper until this turn, so a caller of Connect is not called back
  // before it returns.
  MessageLooper::Instance().RunOnce();
  EXPECT_THAT(heard, ElementsAre("failed", "disconnected"));
  EXPECT_FALSE(manager.Send(PingReqMsg{}));
  EXPECT_THROW(manager.Connect("no url"), FormatError);
}

}  // namespace
}  // namespace network
