// Bodies that arrive at the web door beside a crowd that holds its own open: 90 young accounts, three to each of 30
// addresses of one network, keep 64 uploads at a time open, each with 90 % of the largest upload's body sent and the
// rest never, one made again with the next account as the server closes one; meanwhile an honest player from
// 127.0.0.1 uploads ten pictures of 4 MiB in turn, each at 1 MiB a second. The server and the crowd share two cores.

#include <memory>
#include <thread>
#include <vector>

#include "Crowd.h"
#include "HttpsCrowd.h"
#include "Measures.h"
#include "Newcomers.h"
#include "common/bytes/TextCodes.h"
#include "common/core/Format.h"
#include "common/crypto/Hash.h"
#include "common/records/Json.h"
#include "models/social/ImageUpload.h"
#include "network/service/GatewayUrl.h"
#include "serialisation/account/ServiceMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;

constexpr int32_t Accounts = 90, AccountsToAnAddress = 3, AtOnce = 64, Senders = 4, HonestUploads = 10;
constexpr size_t HonestRate = 1 << 20;
constexpr size_t LargestUpload = 6'991'536;  // the largest body that an upload may bring, 6.7 MiB
constexpr size_t PictureSize = 4'194'204;    // just under the album's 4 MiB

// A PNG of that size whose image data differs for each `seed`, as the server reads its structure alone.
Bytes Png(size_t size, uint32_t seed) {
  const auto chunk = [](Bytes& png, std::string_view type, const Bytes& data) {
    const auto length = static_cast<uint32_t>(data.size());
    for (const int shift : {24, 16, 8, 0}) png.push_back(static_cast<uint8_t>(length >> shift));
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    png.insert(png.end(), 4, 0);
  };
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  chunk(png, "IHDR", Bytes{0, 0, 4, 0, 0, 0, 4, 0, 8, 6, 0, 0, 0});
  Bytes data(size - png.size() - 12 - 12);
  for (size_t at = 0; at < data.size(); ++at) data[at] = static_cast<uint8_t>(at * 131 + at / 4099 + seed * 7);
  chunk(png, "IDAT", data);
  chunk(png, "IEND", {});
  return png;
}

void StalledUploads(benchmark::State& state) {
  for (auto _ : state) {
    int32_t success = 0, refused = 0, cut = 0;
    std::vector<double> times;
    std::atomic<int64_t> stalled = 0;
    double peak = 0, perSecond = 0;
    try {
      support::ShippedTables tables;
      // The crowd's accounts are made and kept in the game from 127.0.0.1, which the gateway lets hold them all; their
      // uploads come from their own addresses.
      auto overrides = OpenRegistrations();
      support::Patch(overrides, "Server/GatewayTuning.json",
                     R"({"ConnectionsPerAddress": 256, "UnenteredPerAddress": 256})");
      support::ServerProcess server(overrides);
      const int32_t web = network::GatewayUrl::Parse(server.Url("https")).Port;
      std::vector<std::unique_ptr<support::ProtocolClient>> crowd;
      crowd.reserve(Accounts);
      std::vector<std::vector<std::pair<uint32_t, std::string>>> senders(Senders);
      for (int32_t account = 0; account < Accounts; ++account) {
        const auto host = static_cast<uint32_t>(3 << 16 | (1 + account / AccountsToAnAddress));
        auto& player = crowd.emplace_back(std::make_unique<support::ProtocolClient>(server));
        player->EnterAs(Format("Stalling{0}", account));
        senders[static_cast<size_t>(account % Senders)].emplace_back(host, player->Token());
      }
      support::ProtocolClient honest(server);
      honest.EnterAs("Honest");
      const cpu_set_t cores = FirstCores(2);
      Pin(server.ProcessId(), cores);

      const std::string stallingBody(LargestUpload, '{');
      std::atomic<bool> done = false;
      std::vector<std::jthread> stallers;
      stallers.reserve(Senders);
      const auto start = steady_clock::now();
      for (int32_t sender = 0; sender < Senders; ++sender) {
        stallers.emplace_back([&, sender] {
          sched_setaffinity(0, sizeof cores, &cores);
          stalled += RunStalledUploads(web, "/upload-image", senders[static_cast<size_t>(sender)], stallingBody,
                                       LargestUpload * 9 / 10, AtOnce / Senders, done);
        });
      }
      // The crowd's sign-ins are kept alive by a ping now and then.
      std::jthread pinging([&] {
        for (auto next = steady_clock::now(); !done; std::this_thread::sleep_for(100ms)) {
          if (steady_clock::now() < next) continue;
          for (const auto& player : crowd) player->Ask<PingRspMsg>(PingReqMsg{1});
          next = steady_clock::now() + 20s;
        }
      });
      std::this_thread::sleep_for(3s);  // for the crowd to fill the door
      for (int32_t upload = 0; upload < HonestUploads; ++upload) {
        const Bytes image = Png(PictureSize, static_cast<uint32_t>(upload));
        const UploadRequest request{.Name = Hash::Md5(image),
                                    .Image = Base64::Encode(image),
                                    .SmallImage = Base64::Encode(Png(1'000, static_cast<uint32_t>(upload)))};
        const auto asked = steady_clock::now();
        const std::string answer = PacedUpload(web, "/upload-image", honest.Token(), ToJsonText(request), HonestRate);
        times.push_back(duration<double>(steady_clock::now() - asked).count());
        if (answer.empty()) {
          ++cut;
          continue;
        }
        const size_t head = answer.find("\r\n\r\n");
        const bool ok =
            answer.starts_with("HTTP/1.1 200") && ParseJson<UploadResult>(answer.substr(head + 4)).ErrorCode == 0;
        ++(ok ? success : refused);
      }
      done = true;
      stallers.clear();
      pinging.join();
      perSecond = static_cast<double>(stalled) / duration<double>(steady_clock::now() - start).count();
      peak = PeakMiB(server.ProcessId());
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    std::ranges::sort(times);
    state.SetIterationTime(times.empty() ? 0 : times.back());
    state.counters["honest_success"] = success;
    state.counters["honest_refused"] = refused;
    state.counters["honest_cut"] = cut;
    state.counters["slowest_upload_s"] = times.empty() ? 0 : times.back();
    state.counters["stalled_per_s"] = perSecond;
    state.counters["peak_mib"] = peak;
    Report(state, "honest_cut", cut, 0, true, Format("{0} of the honest player's uploads answered Success", success));
  }
}
BENCHMARK(StalledUploads)->Name("ArrivingBodies/StalledUploads")->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
