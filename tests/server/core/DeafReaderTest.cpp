// A gateway of this process over TCP, and a peer that asks for large answers and reads none of them.

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "common/records/Describe.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "network/transports/tcp/TcpNetProtocol.h"
#include "network/transports/tcp/TcpNetServer.h"
#include "network/web/RawPeer.h"
#include "server/core/Feature.h"
#include "server/core/Gateway.h"
#include "server/core/Store.h"
#include "support/common/Folders.h"
#include "support/common/LogCapture.h"
#include "support/common/RunUntil.h"

namespace server {

struct HeapReqMsg {
  int32_t Size{};
};
struct HeapRspMsg {
  int32_t ErrorCode{};
  std::string Filler;
};
MESSAGE(65011, HeapReqMsg, Size);
MESSAGE(65012, HeapRspMsg, ErrorCode, Filler);

namespace {

using namespace std::chrono_literals;

class Heaps : public Feature<Heaps> {
 public:
  void Start() { Handle(&Heaps::Answer); }
  int32_t Answered = 0;

 private:
  HeapRspMsg Answer(Session&, const HeapReqMsg& request) {
    ++Answered;
    // Letters at random, which do not compress.
    std::minstd_rand random;
    HeapRspMsg answer;
    for (int32_t i = 0; i < request.Size; ++i) answer.Filler += char('a' + random() % 26);
    return answer;
  }
};

int64_t Resident() {
  int64_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// AddressSanitizer keeps what is freed in quarantine, so under it the resident size says nothing of what is held.
#ifdef __SANITIZE_ADDRESS__
constexpr bool ResidentTellsWhatIsHeld = false;
#else
constexpr bool ResidentTellsWhatIsHeld = true;
#endif

// 200 answers of 1 MB to a peer that reads nothing: the server keeps a few of them, then lets the peer go.
TEST(DeafReader, CostsTheServerAFewMebibytesAndItsConnection) {
  support::TemporaryFolder folder;
  const support::LogCapture log;
  Store::Instance().Open(folder.Path() / "server.db");
  NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
  NetMessageManager::Instance().Start();
  Heaps::Instance().Start();
  constexpr int32_t Limit = 4 << 20, Answers = 200;
  const Shared<Gateway> gateway = New<Gateway>("tcp", New<TcpNetServer>(30s, network::SendLimits{.QueueLimit = Limit}),
                                               GatewayTuning{.SendQueueBytes = Limit});
  gateway->Start(0);

  std::string request;
  const PooledBytes body = NetMessageSerializer::Serialize(HeapReqMsg{1'000'000});
  NetPackage::ToBytes(TableOf<HeapReqMsg>(), body.Span(), 0, true, [&](ByteSpan frame) {
    request = std::string(AsText(network::TcpNetProtocol::Frame(frame).Span()));
    return true;
  });
  const network::RawPeer deaf(gateway->Port());
  const auto dropped = [&] { return !log.Warnings().empty(); };
  const int64_t before = Resident();
  for (int32_t i = 0; i < Answers && !dropped(); ++i) {
    deaf.Send(request);
    support::RunUntil([&] { return Heaps::Instance().Answered > i || dropped(); }, "the answer");
  }
  const int64_t growth = Resident() - before;
  EXPECT_TRUE(deaf.Ends(5s));
  EXPECT_LT(Heaps::Instance().Answered, Answers);
  if (ResidentTellsWhatIsHeld) {
    EXPECT_LT(growth, 32 << 20) << "the server grew by " << growth << " bytes";
  }
  EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("it cannot keep up, with")));
  EXPECT_THAT(log.Errors(), testing::ElementsAre());

  Store::Instance().Close();
}

}  // namespace
}  // namespace server
