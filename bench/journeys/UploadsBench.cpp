// Pictures uploaded as a stranger's program would upload them, with the server and the stranger on the same two cores:
// one throw-away account sends distinct pictures of 4 MiB over eight connections while a fighter links; young
// accounts, and ten times as many seasoned ones, each at an address of its own, do the same within their own budgets; a
// stranger fetches a victim's picture and uploads it again with a thumbnail of his own; on a small file system, the
// stranger uploads while an honest player writes his motto; and throw-away accounts fill their albums before an honest
// player uploads his.

#include <curl/curl.h>
#include <sys/statvfs.h>

#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "Crowd.h"
#include "Measures.h"
#include "common/bytes/TextCodes.h"
#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/crypto/Hash.h"
#include "common/records/Json.h"
#include "models/player/Player.h"
#include "models/social/ImageUpload.h"
#include "network/TlsTrust.h"
#include "network/web/HttpClient.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/social/PhotoMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace bench {
namespace {

using namespace common;
using namespace network;
using namespace std::chrono;
using support::ProtocolClient;

constexpr int32_t ServerCores = 2, Connections = 8;
constexpr auto UploadTime = seconds(30);
constexpr double MostAnswered = 20;            // uploads of one account answered Success in those 30 s
constexpr int64_t LargestSmallDisk = 1 << 30;  // the full disk's row runs only on a file system smaller than this
constexpr size_t PictureSize = 4'194'204;      // just under the album's 4 MiB

// A PNG of that size whose image data differs for each `seed`, as the server reads its structure alone; the data is
// as a compressed picture's is, so that the store cannot pack it.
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
  uint64_t state = 0x9e3779b97f4a7c15ULL * (seed + 1);
  for (uint8_t& byte : data) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    byte = static_cast<uint8_t>(state >> 32);
  }
  chunk(png, "IDAT", data);
  chunk(png, "IEND", {});
  return png;
}

struct UploadCounts {
  std::atomic<int32_t> Success = 0, Refused = 0, Failed = 0;
};

HttpRequest UploadRequestOf(const support::ServerProcess& server, const std::string& token, const Bytes& image,
                            const Bytes& thumbnail) {
  const UploadRequest upload{
      .Name = Hash::Md5(image), .Image = Base64::Encode(image), .SmallImage = Base64::Encode(thumbnail)};
  HttpRequest request{.Url = server.Url("https") + "/upload-image", .Body = ToJsonText(upload), .Timeout = 30};
  request.Headers.Set("Token", token);
  request.Headers.Set("Content-Type", "application/json");
  return request;
}

// The answer's error code; -1 for an answer without one, or none.
int32_t Send(const HttpRequest& request) {
  try {
    const HttpResponse response = HttpClient::SendAsync(request).Get();
    return response.IsSuccess() ? ParseJson<UploadResult>(response.Body).ErrorCode : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

int32_t Upload(const support::ServerProcess& server, const std::string& token, const Bytes& image,
               const Bytes& thumbnail) {
  return Send(UploadRequestOf(server, token, image, thumbnail));
}

// The same from a loopback address of its own, as a stranger's program binds it: the answer's error code; -1 for an
// answer without one, or none.
int32_t SendFrom(const std::string& address, const HttpRequest& request) {
  const std::unique_ptr<CURL, void (*)(CURL*)> easy(curl_easy_init(), curl_easy_cleanup);
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.Headers)
    headers = curl_slist_append(headers, Format("{0}: {1}", name, value).c_str());
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(headers, curl_slist_free_all);
  const std::string from = "host!" + address, caFile = TlsTrust::CaFile();
  std::string body;
  curl_easy_setopt(easy.get(), CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(easy.get(), CURLOPT_INTERFACE, from.c_str());
  if (!caFile.empty()) curl_easy_setopt(easy.get(), CURLOPT_CAINFO, caFile.c_str());
  curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, request.Body->data());
  curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body->size()));
  curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, static_cast<long>(request.Timeout));
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(
      easy.get(), CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* into) {
        static_cast<std::string*>(into)->append(data, size);
        return size;
      });
  long status = 0;
  if (curl_easy_perform(easy.get()) != CURLE_OK) return -1;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  try {
    return status == 200 ? ParseJson<UploadResult>(body).ErrorCode : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

// The loopback address of the `index`th stranger of a row, from 127.2.0.1 on, away from the honest players' 127.0.0.x.
std::string StrangersAddress(int32_t index) { return Format("127.2.{0}.{1}", index / 250, index % 250 + 1); }

// Distinct pictures one after another from `Connections` threads on those cores, until `done`: each is sent again as
// soon as it is refused, and the next is made once it is kept.
void UploadUntil(const support::ServerProcess& server, const std::string& token, const cpu_set_t& cores,
                 const std::atomic<bool>& done, UploadCounts& counts) {
  std::vector<std::jthread> uploaders;
  uploaders.reserve(Connections);
  for (int32_t connection = 0; connection < Connections; ++connection)
    uploaders.emplace_back([&, connection] {
      sched_setaffinity(0, sizeof cores, &cores);
      const Bytes thumbnail = Png(1'000, connection);
      uint32_t picture = 0;
      const auto next = [&] {
        return UploadRequestOf(server, token, Png(PictureSize, static_cast<uint32_t>(connection) << 20 | picture++),
                               thumbnail);
      };
      for (HttpRequest request = next(); !done;) {
        const int32_t answer = Send(request);
        ++(answer == 0 ? counts.Success : answer > 0 ? counts.Refused : counts.Failed);
        if (answer == 0) request = next();
      }
    });
}

double FolderMiB(const std::filesystem::path& folder) {
  std::error_code failed;
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, failed))
    if (entry.is_regular_file(failed)) bytes += entry.file_size(failed);
  return static_cast<double>(bytes) / (1 << 20);
}

void SetCounts(benchmark::State& state, const UploadCounts& counts) {
  state.counters["uploads_success"] = counts.Success.load();
  state.counters["uploads_refused"] = counts.Refused.load();
  state.counters["uploads_failed"] = counts.Failed.load();
}

// One throw-away account from one address uploads distinct pictures of 4 MiB over eight connections for 30 s, while a
// fighter links every 50 ms.
void OneAccountsUploads(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> times;
    UploadCounts counts;
    double peak = 0, written = 0;
    try {
      support::ShippedTables tables;
      support::ServerProcess server(support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})"));
      support::FightFollower fighter(server, "Fighter");
      ProtocolClient stranger(server);
      stranger.EnterAs("Stranger");
      const double before = FolderMiB(server.DataFolder());
      const cpu_set_t cores = FirstCores(ServerCores);
      Pin(server.ProcessId(), cores);
      std::atomic<bool> done = false;
      const auto start = steady_clock::now();
      {
        std::jthread uploading([&] { UploadUntil(server, stranger.Token(), cores, done, counts); });
        times = LinkTimes(fighter, start + UploadTime, std::numeric_limits<size_t>::max(), milliseconds(50));
        done = true;
      }
      peak = PeakMiB(server.ProcessId());
      written = FolderMiB(server.DataFolder()) - before;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    SetCounts(state, counts);
    state.counters["written_mib"] = written;
    ReportLinks(state, times, peak,
                Format("{0} uploads answered Success, against at most {1}; {2:F0} MiB written", counts.Success.load(),
                       MostAnswered, written));
  }
}
BENCHMARK(OneAccountsUploads)->Name("Uploads/OneAccount")->Iterations(1)->UseManualTime();

// `accounts`, each at an address of its own, send distinct pictures of 4 MiB over eight connections for 20 s, each
// account within its own budget of ten a minute, while a fighter links every 50 ms. Young accounts are made just
// before; seasoned ones are made, then the server starts again two days later, so that neither an address's budget nor
// the young accounts' share bounds them, only the uploads in all.
void AccountsUploads(benchmark::State& state, int32_t accounts, bool seasoned, double mostInAll) {
  constexpr int32_t EachSends = 10;
  constexpr auto Time = seconds(20);
  for (auto _ : state) {
    std::vector<double> times;
    UploadCounts counts;
    double peak = 0, written = 0;
    try {
      support::ShippedTables tables;
      auto overrides = support::BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})");
      if (seasoned) support::Patch(overrides, "Server/AccountTuning.json", R"({"HashesPerAddress": 100000})");
      support::ServerProcess server(overrides);
      const std::string prefix = seasoned ? "Seasoned" : "Young";
      if (seasoned) {
        for (int32_t account = 0; account < accounts; ++account)
          ProtocolClient(server).EnterAs(Format("{0}{1}", prefix, account));
        server.Stop();
        server.ShiftClock(TimeSpan::FromDays(2));
        server.Start();
      }
      support::FightFollower fighter(server, "Fighter");
      std::deque<ProtocolClient> uploading;  // signed in while they upload
      std::vector<std::string> tokens;
      for (int32_t account = 0; account < accounts; ++account) {
        uploading.emplace_back(server).EnterAs(Format("{0}{1}", prefix, account));
        tokens.push_back(uploading.back().Token());
      }
      const double before = FolderMiB(server.DataFolder());
      const cpu_set_t cores = FirstCores(ServerCores);
      Pin(server.ProcessId(), cores);
      std::atomic<bool> done = false;
      const auto start = steady_clock::now();
      {
        std::vector<std::jthread> uploaders;
        uploaders.reserve(Connections);
        for (int32_t connection = 0; connection < Connections; ++connection)
          uploaders.emplace_back([&, connection] {
            sched_setaffinity(0, sizeof cores, &cores);
            const Bytes thumbnail = Png(1'000, connection);
            // Each connection's accounts in turn, each of their pictures sent once, refused or not.
            for (int32_t sent = 0; sent < EachSends && !done; ++sent)
              for (int32_t account = connection; account < accounts && !done; account += Connections) {
                const Bytes image =
                    Png(PictureSize, static_cast<uint32_t>(account) << 20 | static_cast<uint32_t>(sent));
                const int32_t answer =
                    SendFrom(StrangersAddress(account), UploadRequestOf(server, tokens[account], image, thumbnail));
                ++(answer == 0 ? counts.Success : answer > 0 ? counts.Refused : counts.Failed);
              }
          });
        times = LinkTimes(fighter, start + Time, std::numeric_limits<size_t>::max(), milliseconds(50));
        done = true;
      }
      peak = PeakMiB(server.ProcessId());
      written = FolderMiB(server.DataFolder()) - before;
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    SetCounts(state, counts);
    state.counters["written_mib"] = written;
    ReportLinks(state, times, peak,
                Format("{0} uploads answered Success, against at most {1}; {2:F0} MiB written", counts.Success.load(),
                       mostInAll, written));
  }
}
// Young accounts' uploads are bounded by their share of the uploads in all, 30 a minute; seasoned ones' by the 120 in
// all: a tenth of a minute's worth at once, two a second over 20 s, and what the eight connections have waiting then.
BENCHMARK_CAPTURE(AccountsUploads, YoungAccounts, 24, false, 40)
    ->Name("Uploads/YoungAccounts")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(AccountsUploads, SeasonedAccounts, 240, true, 60)
    ->Name("Uploads/SeasonedAccounts")
    ->Iterations(1)
    ->UseManualTime();

// Three times, a victim uploads a picture with his thumbnail; a stranger fetches it without a token and uploads the
// same bytes with a thumbnail of his own. What others are then shown as the thumbnail should be the victim's.
void VictimsThumbnail(benchmark::State& state) {
  constexpr int32_t Tries = 3;
  for (auto _ : state) {
    int32_t kept = 0;
    try {
      support::ShippedTables tables;
      support::ServerProcess server;
      ProtocolClient victim(server), stranger(server);
      victim.EnterAs("Victim");
      stranger.EnterAs("Stranger");
      for (int32_t attempt = 0; attempt < Tries; ++attempt) {
        const Bytes picture = Png(100'000, attempt), own = Png(1'000, attempt), other = Png(1'001, attempt);
        if (Upload(server, victim.Token(), picture, own) != 0) throw std::runtime_error("The victim's upload failed.");
        const std::string url = server.Url("https") + "/images/" + Hash::Md5(picture);
        const std::string fetched = HttpClient::SendAsync(HttpRequest{.Url = url}).Get().Body;
        Upload(server, stranger.Token(), Bytes(fetched.begin(), fetched.end()), other);
        kept += HttpClient::SendAsync(HttpRequest{.Url = url + "-small"}).Get().Body == AsText(own) ? 1 : 0;
      }
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    Report(state, "kept", kept, Tries, false, Format("the victim's thumbnail kept {0} of {1} times", kept, Tries));
  }
}
BENCHMARK(VictimsThumbnail)->Name("Uploads/VictimsThumbnail")->Iterations(1)->UseManualTime();

int64_t FreeBytes(const std::filesystem::path& folder) {
  struct statvfs disk {};
  return statvfs(folder.c_str(), &disk) == 0 ? static_cast<int64_t>(disk.f_bavail * disk.f_frsize) : -1;
}

// On a file system of under 1 GiB (the temporary folder's: run with TMPDIR on one), the stranger uploads as above
// while an honest player writes his motto every 100 ms; then the server starts again on what is left, and the player
// writes it once more. Each of his writes should be answered Success.
void OnAFullDisk(benchmark::State& state) {
  for (auto _ : state) {
    UploadCounts counts;
    int32_t written = 0, failed = 0, afterRestart = 0;
    double freeMiB = 0;
    try {
      const std::filesystem::path temporary = std::filesystem::temp_directory_path();
      const int64_t total = [&] {
        struct statvfs disk {};
        return statvfs(temporary.c_str(), &disk) == 0 ? static_cast<int64_t>(disk.f_blocks * disk.f_frsize) : -1;
      }();
      if (total < 0 || total >= LargestSmallDisk)
        throw std::runtime_error("The temporary folder is not on a file system smaller than 1 GiB: set TMPDIR.");
      support::ShippedTables tables;
      support::ServerProcess server;
      server.ErrorsExpected = true;  // a server that lets the disk fill says so
      ProtocolClient stranger(server);
      stranger.EnterAs("Stranger");
      const cpu_set_t cores = FirstCores(ServerCores);
      Pin(server.ProcessId(), cores);
      std::atomic<bool> done = false;
      {
        std::jthread uploading([&] { UploadUntil(server, stranger.Token(), cores, done, counts); });
        std::optional<ProtocolClient> honest(std::in_place, server);
        honest->EnterAs("Honest");
        for (const auto start = steady_clock::now(); steady_clock::now() < start + UploadTime;) {
          try {
            const auto motto = Format("motto {0}", written + failed);
            ++(honest->Ask<ModifySignatureRspMsg>(ModifySignatureReqMsg{String(motto)}).ErrorCode == 0 ? written
                                                                                                       : failed);
          } catch (const std::exception&) {
            ++failed;
            honest.emplace(server);  // his client comes back
            TryAndLog([&] { honest->EnterAs("Honest"); });
          }
          std::this_thread::sleep_for(milliseconds(100));
        }
        done = true;
      }
      freeMiB = static_cast<double>(FreeBytes(temporary)) / (1 << 20);
      try {
        server.Stop();
        server.Start();
        ProtocolClient again(server);
        again.EnterAs("Honest");
        afterRestart = again.Ask<ModifySignatureRspMsg>(ModifySignatureReqMsg{"after"}).ErrorCode == 0 ? 1 : 0;
      } catch (const std::exception&) {
      }
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    SetCounts(state, counts);
    state.counters["mottos_written"] = written;
    state.counters["after_restart"] = afterRestart;
    state.counters["free_mib"] = freeMiB;
    Report(state, "mottos_failed", failed, 0, true,
           Format("{0} of {1} mottos written, {2} after a restart; {3} uploads answered Success, {4} refused", written,
                  written + failed, afterRestart, counts.Success.load(), counts.Refused.load()));
  }
}
BENCHMARK(OnAFullDisk)->Name("Uploads/OnAFullDisk")->Iterations(1)->UseManualTime();

// On a file system of under 2 GiB (the temporary folder's: run with TMPDIR on one), an honest player's account made two
// days before; then 12 accounts made now, each at an address of its own, upload 8 distinct pictures of 4 MiB each, each
// sent again as soon as it is refused, for 40 s at most, and put each that is kept in their albums, where photos stay.
// Then the honest player uploads his. What the crowd keeps should stay within the young accounts' share, and his upload
// be answered Success. With `newPlayer`, the honest player is made only after the crowd, minutes old as they are, and
// his upload is his head picture: put in his album and worn.
void AlbumsOfThrowAwayAccounts(benchmark::State& state, bool newPlayer) {
  constexpr int32_t Accounts = 12, EachKeeps = 8;
  constexpr auto Time = seconds(40);
  for (auto _ : state) {
    UploadCounts counts;
    int32_t honest = -1;
    double kept = 0, freeMiB = 0;
    try {
      const std::filesystem::path temporary = std::filesystem::temp_directory_path();
      struct statvfs disk {};
      if (statvfs(temporary.c_str(), &disk) != 0 || disk.f_blocks * disk.f_frsize >= 2 * LargestSmallDisk)
        throw std::runtime_error("The temporary folder is not on a file system smaller than 2 GiB: set TMPDIR.");
      support::ShippedTables tables;
      support::ServerProcess server;
      if (!newPlayer) {
        ProtocolClient(server).EnterAs("Honest");
        server.Stop();
        server.ShiftClock(TimeSpan::FromDays(2));
        server.Start();
      }
      const cpu_set_t cores = FirstCores(ServerCores);
      Pin(server.ProcessId(), cores);
      const double before = FolderMiB(server.DataFolder());
      // A thrower whose sign-in or photo goes unanswered tells it here: thrown on his own thread, it would end this
      // process, and with it the server, before either could say why.
      std::mutex failing;
      std::string failure;
      {
        std::vector<std::jthread> crowd;
        crowd.reserve(Accounts);
        for (int32_t account = 0; account < Accounts; ++account)
          crowd.emplace_back([&, account] {
            sched_setaffinity(0, sizeof cores, &cores);
            try {
              ProtocolClient young(server);
              young.EnterAs(Format("ThrowAway{0}", account));
              const Bytes thumbnail = Png(1'000, account);
              const auto until = steady_clock::now() + Time;
              for (uint32_t picture = 0; picture < EachKeeps && steady_clock::now() < until;) {
                const Bytes image = Png(PictureSize, static_cast<uint32_t>(account) << 20 | picture);
                const int32_t answer =
                    SendFrom(StrangersAddress(account), UploadRequestOf(server, young.Token(), image, thumbnail));
                ++(answer == 0 ? counts.Success : answer > 0 ? counts.Refused : counts.Failed);
                if (answer != 0) continue;
                young.Ask<AddPhotoRspMsg>(AddPhotoReqMsg{Hash::Md5(image), ImageState::Reviewed});
                ++picture;
              }
            } catch (const std::exception& failed) {
              const std::lock_guard lock(failing);
              if (failure.empty()) failure = Format("ThrowAway{0}: {1}", account, failed.what());
            }
          });
      }
      if (!failure.empty()) throw std::runtime_error(failure);
      kept = FolderMiB(server.DataFolder()) - before;
      ProtocolClient player(server);
      player.EnterAs("Honest");
      const Bytes head = Png(PictureSize, 1u << 30);
      honest = Upload(server, player.Token(), head, Png(1'000, 99));
      if (newPlayer && honest == 0) {
        const auto photo = player.Ask<AddPhotoRspMsg>(AddPhotoReqMsg{Hash::Md5(head), ImageState::Reviewed});
        honest = photo.ErrorCode != 0
                     ? photo.ErrorCode
                     : player.Ask<UsePhotoHeadIconRspMsg>(UsePhotoHeadIconReqMsg{photo.PhotoId}).ErrorCode;
      }
      freeMiB = static_cast<double>(FreeBytes(temporary)) / (1 << 20);
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    SetCounts(state, counts);
    state.counters["kept_mib"] = kept;
    state.counters["free_mib"] = freeMiB;
    Report(state, "honest_refused", honest == 0 ? 0 : 1, 0, true,
           Format("the crowd's albums keep {0:F0} MiB in {1} uploads answered Success; the honest player's upload "
                  "answered {2}; {3:F0} MiB free",
                  kept, counts.Success.load(), honest, freeMiB));
  }
}
BENCHMARK_CAPTURE(AlbumsOfThrowAwayAccounts, Seasoned, false)
    ->Name("Uploads/ThrowAwayAlbums")
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(AlbumsOfThrowAwayAccounts, NewPlayer, true)
    ->Name("Uploads/ThrowAwayAlbumsNewPlayer")
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
}  // namespace bench
