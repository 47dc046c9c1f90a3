#include "server/LocalServer.h"

#include "common/bytes/TextCodes.h"
#include "common/core/time/Clock.h"
#include "common/crypto/SecureRandom.h"
#include "common/random/SafeRandom.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "common/util/Files.h"
#include "models/Tables.h"
#include "network/service/Deployment.h"
#include "network/service/NetMessageManager.h"
#include "network/transports/kcp/KcpNetServer.h"
#include "network/transports/tcp/TcpNetServer.h"
#include "network/transports/ws/WsNetServer.h"
#include "network/web/server/WebServer.h"
#include "server/core/DescriptorSum.h"
#include "server/core/Feature.h"
#include "server/core/GatewayAdmissions.h"
#include "server/core/GatewayTuning.h"
#include "server/core/RequestCosts.h"
#include "server/core/Store.h"
#include "server/web/WebServices.h"

namespace server {
namespace {

// Made at the first run. The ports are kept too, so that a running client finds the server again after a restart.
struct Identity {
  Binary PackageKey;
  String CertificatePem;
  String PrivateKeyPem;
  Dictionary<std::string, int32_t> Ports;
};
RECORD(Identity, PackageKey, CertificatePem, PrivateKeyPem, Ports);

Identity LoadIdentity() {
  if (auto stored = Store::Instance().Load<Identity>("Server", "Identity")) return *stored;
  const TlsCertificate certificate = TlsCertificate::MakeForLoopback();
  return {SecureRandomBytes(NetPackage::KeySize), certificate.CertificatePem, certificate.PrivateKeyPem};
}

// A stepped clock for tests: the server runs as if that much more time had passed. The package ships no such table,
// so that the game keeps the machine's own time.
struct ClockShift {
  int64_t Seconds{};
};
JSON_RECORD(ClockShift, Seconds);

void ShiftClock(IConfigLoader& tables) {
  const auto table = tables.Load("Server/ClockShift.json");
  if (!table) return;
  const auto shift = ParseJson<ClockShift>(*table);
  Clock::Advance(TimeSpan::FromSeconds(static_cast<double>(shift.Seconds)));
  Logger::LogInfo("The clock runs {0} s ahead", shift.Seconds);
}

void ListenOnLastOrFreePort(int32_t lastPort, FunctionRef<void(int32_t)> listen) {
  try {
    listen(lastPort);
  } catch (const std::exception&) {
    listen(0);
  }
}

// A store that is empty or missing where an earlier run has left its files was lost: starting on it would start a new
// server, its accounts gone without a word.
void RequireStoreOfEarlierRun(const Options& options, const std::filesystem::path& store) {
  std::error_code failure;
  if (options.NewStore || (exists(store) && file_size(store, failure) > 0)) return;
  for (const char* left : {"certificate.pem", "deployment.json"}) {
    if (!exists(options.DataDir / left)) continue;
    throw std::runtime_error(
        Format("{0} is empty or missing, though {1} is left from an earlier run; put back a copy "
               "of the store, or start with --new-store to begin anew",
               store, left));
  }
}

}  // namespace

LocalServer::LocalServer(const Options& options) {
  create_directories(options.DataDir);
  const std::filesystem::path store = options.DataDir / "server.db";
  RequireStoreOfEarlierRun(options, store);
  Store::Instance().Open(store);
  if (options.Seed) SafeRandom::Seed(*options.Seed);
  const Shared<IConfigLoader> tables = New<TableLoader>(options);
  ShiftClock(*tables);  // before anything reads the time
  Tables::Start(tables);
  Admissions::RequireRoomBeyondKept(GatewayTuning::Get());  // before anything is written
  // The secure WebSocket door keeps the listener's own bounds.
  DescriptorSum::Of(GatewayTuning::Get(), WebServer::Instance().Options, network::HttpListenerOptions{}).Require();
  GatewayTuning::Get().RequireNestedCosts();
  NetMessageManager::Instance().Start();
  Features::StartAll();
  Requests::Instance().RequireCosts(RequestCosts::Get());
  Listen(options, tables);
}

void LocalServer::Listen(const Options& options, const Shared<IConfigLoader>& tables) {
  Identity identity = LoadIdentity();
  const TlsCertificate certificate{identity.CertificatePem, identity.PrivateKeyPem};
  NetPackage::SetKey(identity.PackageKey);

  std::vector<std::string> gatewayUrls;
  const GatewayTuning& tuning = GatewayTuning::Get();
  using std::chrono::milliseconds;
  const auto bytes = [](int32_t value) { return static_cast<size_t>(std::max(value, 0)); };
  // One budget of what waits to be sent, for the three gateways together.
  const SendLimits sends{.QueueLimit = bytes(tuning.SendQueueBytes),
                         .InAll = std::make_shared<SendBudget>(
                             SendBudget::Limits{bytes(tuning.AllSendQueueBytes), bytes(tuning.CrowdedSendQueueBytes)}),
                         .SendBuffer = bytes(tuning.SendBuffer),
                         .SlowestReader = bytes(tuning.SlowestReader)};
  // A KCP peer's segments that come ahead of one that it has not sent yet wait as its first requests do.
  const auto early = static_cast<size_t>(std::max(tuning.UnenteredWaitingBytes, 0));
  const std::pair<std::string, Shared<INetServer>> transports[] = {
      {"tcp", New<TcpNetServer>(milliseconds(tuning.FrameTimeout), sends)},
      {"kcp", New<KcpNetServer>(KcpTimeouts{}, sends, KcpHandshakeLimits{}, early)},
      {"wss", New<WsNetServer>(certificate, milliseconds(tuning.IdleTimeout), sends)}};
  for (const auto& [scheme, transport] : transports) {
    Gateway& gateway = m_gateways.emplace_back(scheme, transport, tuning, RequestCosts::Get());
    ListenOnLastOrFreePort(identity.Ports[scheme], [&](int32_t port) { gateway.Start(port); });
    identity.Ports[scheme] = gateway.Port();
    gatewayUrls.push_back(gateway.Url());
  }

  WebServer& web = WebServer::Instance();
  web.Options.Certificate = certificate;
  ListenOnLastOrFreePort(identity.Ports["https"],
                         [&](int32_t port) { web.Start({Format("https://127.0.0.1:{0}", port)}); });
  identity.Ports["https"] = web.LocalPorts().at(0);
  const std::string webUrl = Format("https://127.0.0.1:{0}", identity.Ports["https"]);
  WebServices::Instance().Start(webUrl, gatewayUrls, tables);

  Store::Instance().Save("Server", "Identity", identity);
  Store::Instance().Commit();
  Logger::LogInfo("Listening on {0} {1}", Join(gatewayUrls, " "), webUrl);

  const std::filesystem::path caFile = absolute(options.DataDir / "certificate.pem");
  WriteFileAtomically(caFile, identity.CertificatePem, FileAccess::OwnerOnly);
  Deployment{WebServices::Instance().ConfigUrlTemplate(), HexConvert::ToString(identity.PackageKey), caFile}.Save(
      options.DataDir / "deployment.json");
}

LocalServer::~LocalServer() {
  WebServer::Instance().Stop();
  m_gateways.clear();
  TryAndLog([] { Store::Instance().Close(); });
}

}  // namespace server
