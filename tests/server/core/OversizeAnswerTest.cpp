// A gateway of this process over a real KCP link, with a handler of the test's own whose answers grow to order.

#include <gmock/gmock.h>

#include <random>

#include "common/records/Describe.h"
#include "models/general/EC.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "network/transports/kcp/KcpNetClient.h"
#include "network/transports/kcp/KcpNetServer.h"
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

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

size_t WireSize(const BulkyRspMsg& answer) {
  return NetPackage::FrameSize(NetMessageSerializer::Serialize(answer).size(), true);
}

class Bulky : public Feature<Bulky> {
 public:
  void Start() { Handle(&Bulky::Answer); }

 private:
  BulkyRspMsg Answer(Session&, const BulkyReqMsg& request) {
    // Letters at random, which do not compress.
    BulkyRspMsg answer{.FrameSize = request.FrameSize};
    std::minstd_rand random;
    for (int32_t i = 0; i < request.FrameSize; ++i) answer.Filler += char('a' + random() % 26);
    for (size_t size; (size = WireSize(answer)) > size_t(request.FrameSize);)
      answer.Filler.resize(answer.Filler.size() + 15 - std::max<size_t>(size - request.FrameSize, 16));
    return answer;
  }
};

struct Answer {
  int32_t ErrorCode, FrameSize;
  size_t Received;  // bytes, as they came
  bool operator==(const Answer&) const = default;
};

class OversizeAnswer : public testing::Test {
 protected:
  OversizeAnswer() {
    Store::Instance().Open(folder.Path() / "server.db");
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    NetMessageManager::Instance().Start();
    [[maybe_unused]] static const bool started = (Bulky::Instance().Start(), true);
    gateway->Start(0);
    client->OnReceive.Add(&owner, [this](ByteSpan bytes) {
      const auto answer = NetPackage::FromBytes(bytes, true).value().GetMessage<BulkyRspMsg>();
      const std::lock_guard guard(lock);
      answers.push_back({answer.ErrorCode, answer.FrameSize, bytes.size()});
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

}  // namespace
}  // namespace server
