// A gateway of this process over a real KCP link, with handlers of the test's own whose answers and pushes grow to
// order.

#include <gmock/gmock.h>

#include <random>

#include "common/records/Describe.h"
#include "models/general/EC.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "network/transports/kcp/KcpNetClient.h"
#include "network/transports/kcp/KcpNetServer.h"
#include "serialisation/codec/MessagePackSerializer.h"
#include "server/core/Feature.h"
#include "server/core/Gateway.h"
#include "server/core/Store.h"
#include "support/common/Folders.h"
#include "support/common/LogCapture.h"
#include "support/common/RunUntil.h"

namespace server {

struct BulkyReqMsg {
  int32_t FrameSize{};  // of the answer, on the wire
};
struct BulkyRspMsg {
  int32_t ErrorCode{};
  int32_t FrameSize{};
  std::string Filler;
};
MESSAGE(65001, BulkyReqMsg, FrameSize);
MESSAGE(65002, BulkyRspMsg, ErrorCode, FrameSize, Filler);

// Pushes twice as many letters as asked, then answers with its echo: a refusal for a text over 60,000 letters.
struct ParrotReqMsg {
  std::string Text;
  int32_t PushSize{};
};
struct ParrotRspMsg {
  int32_t ErrorCode{};
  std::string Text;
};
struct NotifyParrotMsg {
  std::string Text;
};
MESSAGE(65003, ParrotReqMsg, Text, PushSize);
MESSAGE(65004, ParrotRspMsg, ErrorCode, Text);
MESSAGE(65005, NotifyParrotMsg, Text);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

size_t WireSize(const BulkyRspMsg& answer) {
  return NetPackage::FrameSize(NetMessageSerializer::Serialize(answer).size(), true);
}

// Letters at random, which do not compress.
std::string Letters(size_t count) {
  std::minstd_rand random;
  std::string letters;
  for (size_t i = 0; i < count; ++i) letters += char('a' + random() % 26);
  return letters;
}

class Bulky : public Feature<Bulky> {
 public:
  void Start() {
    Handle(&Bulky::Answer);
    Handle(&Bulky::Repeat);
  }

 private:
  BulkyRspMsg Answer(Session&, const BulkyReqMsg& request) {
    BulkyRspMsg answer{.FrameSize = request.FrameSize, .Filler = Letters(request.FrameSize)};
    for (size_t size; (size = WireSize(answer)) > size_t(request.FrameSize);)
      answer.Filler.resize(answer.Filler.size() + 15 - std::max<size_t>(size - request.FrameSize, 16));
    return answer;
  }

  void Repeat(Session& session, const ParrotReqMsg& request) {
    if (request.PushSize > 0) {
      const NotifyParrotMsg push{Letters(request.PushSize)};
      session.Send(push);
      session.Send(push);
    }
    Require(request.Text.size() <= 60'000, EC::InvalidArg);
  }
};

struct Answer {
  int32_t ErrorCode, FrameSize;  // a push has no code, and for a parrot's messages the size is that of the text
  size_t Received;               // bytes, as they came
  bool operator==(const Answer&) const = default;
};

constexpr int32_t Pushed = -1;

Answer Read(ByteSpan bytes) {
  const NetPackage package = NetPackage::FromBytes(bytes, true).value();
  const RecordTable* type = package.MessageType();
  if (type == &TableOf<ParrotRspMsg>()) {
    const auto answer = package.GetMessage<ParrotRspMsg>();
    return {answer.ErrorCode, int32_t(answer.Text.size()), bytes.size()};
  }
  if (type == &TableOf<NotifyParrotMsg>())
    return {Pushed, int32_t(package.GetMessage<NotifyParrotMsg>().Text.size()), bytes.size()};
  const auto answer = package.GetMessage<BulkyRspMsg>();
  return {answer.ErrorCode, answer.FrameSize, bytes.size()};
}

class OversizeAnswer : public testing::Test {
 protected:
  OversizeAnswer() {
    Store::Instance().Open(folder.Path() / "server.db");
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    NetMessageManager::Instance().Start();
    [[maybe_unused]] static const bool started = (Bulky::Instance().Start(), true);
    gateway->Start(0);
    client->OnReceive.Add(&owner, [this](ByteSpan bytes) {
      const Answer answer = Read(bytes);
      const std::lock_guard guard(lock);
      answers.push_back(answer);
    });
    client->OnDisconnected.Add(&owner, [this] { disconnected = true; });
    client->OnConnected.Add(&owner, [this] { connected = true; });
    client->Connect("127.0.0.1", gateway->Port());
    support::RunUntil([this] { return connected.load(); }, "the connection");
  }
  ~OversizeAnswer() override {
    client->Disconnect();
    gateway.Reset();
    Store::Instance().Close();
  }

  // Uncompressed, as another client may send it, so that an echo may be larger than the request.
  template <class Request>
  void Ask(const Request& request) {
    const ByteSpan body = MessagePackSerializer::Serialize(*TableOf<Request>().RecordType, &request, Uncompressed);
    NetPackage::ToBytes(TableOf<Request>(), body, 0, true, [&](ByteSpan frame) { return client->Send(frame); });
  }
  void Ask(int32_t frameSize) {
    const PooledBytes body = NetMessageSerializer::Serialize(BulkyReqMsg{frameSize});
    NetPackage::ToBytes(TableOf<BulkyReqMsg>(), body.Span(), 0, true,
                        [&](ByteSpan frame) { return client->Send(frame); });
  }
  std::vector<Answer> Await(size_t count) {
    support::RunUntil([&] { return Answers().size() >= count || disconnected; }, "the answers");
    return Answers();
  }
  std::vector<Answer> Answers() {
    const std::lock_guard guard(lock);
    return answers;
  }

  support::TemporaryFolder folder;
  support::LogCapture log;
  Object owner;
  Shared<Gateway> gateway = New<Gateway>("kcp", New<KcpNetServer>());
  Shared<INetClient> client = New<KcpNetClient>();
  std::atomic<bool> connected = false, disconnected = false;
  std::mutex lock;
  std::vector<Answer> answers;
};

// The largest message is 88,055 bytes, and frames come in blocks of 16.
TEST_F(OversizeAnswer, IsAnsweredWithAnErrorCodeAndTheConnectionGoesOn) {
  for (const int32_t size : {88'048, 88'064, 100'000, 64}) Ask(size);
  EXPECT_THAT(Await(4), ElementsAre(Answer{EC::Success, 88'048, 88'048}, Answer{EC::Internal, 88'064, 32},
                                    Answer{EC::Internal, 100'000, 32}, Answer{EC::Success, 64, 64}));
  EXPECT_FALSE(disconnected);
  const auto errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("The answer to BulkyReqMsg for user 0 at 127.0.0.1:"));
  EXPECT_THAT(errors[0], HasSubstr("is 88064 bytes, more than the 88055 that its connection carries; it gets error 2"));
}

// What others say, and what a request echoes, may be too large for a KCP connection: a push is dropped with a warning,
// and an echo goes without the request's members, so that a peer waiting for the answer gets its error code.
TEST_F(OversizeAnswer, AnOversizePushIsDroppedAndAnOversizeEchoLosesItsMembers) {
  Ask(ParrotReqMsg{Letters(87'900), 100'000});
  Ask(ParrotReqMsg{Letters(100), 50'000});
  EXPECT_THAT(Await(4), ElementsAre(Answer{EC::InvalidArg, 0, 16}, Answer{Pushed, 50'000, 50'144},
                                    Answer{Pushed, 50'000, 50'144}, Answer{EC::Success, 100, 128}));
  EXPECT_FALSE(disconnected);
  EXPECT_THAT(log.Errors(), ElementsAre());
  const auto warnings = log.Warnings();
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[0], HasSubstr("NotifyParrotMsg to user 0 at 127.0.0.1:"));
  EXPECT_THAT(warnings[0], HasSubstr("was not sent: 100432 bytes, more than the 88055"));
  EXPECT_THAT(warnings[1], HasSubstr("The echo of ParrotReqMsg to user 0 at 127.0.0.1:"));
  EXPECT_THAT(warnings[1], HasSubstr("it goes without the request's members, with error 3"));
}

}  // namespace
}  // namespace server
