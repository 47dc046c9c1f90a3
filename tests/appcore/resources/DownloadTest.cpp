/*
 * Checks resuming of interrupted downloads, the size limit of a bundle download and the speed
 * meter. The file handler is fed headers and data directly, in the order a transfer delivers them,
 * while the limit is tried over a real loopback socket against a server thread. The meter gets its
 * moments as arguments, so no test waits for it.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "appcore/resources/bundles/BundleDownload.h"
#include "appcore/resources/bundles/DownloadHandlerFile.h"
#include "appcore/resources/bundles/FileDownloadSpeendCal.h"
#include "common/core/Format.h"
#include "common/core/time/Clock.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"

namespace appcore {
namespace {

class DownloadHandlerFileTest : public testing::Test {
 protected:
  DownloadHandlerFileTest() {
    DataFolders::SetPersistent(profile.Path());
    // Goes out of scope without CompleteContent and so leaves 4 of 6 bytes behind, which each test
    // then continues from.
    DownloadHandlerFile interrupted(target);
    interrupted.ReceiveHeaders(200, 6);
    interrupted.ReceiveData("abcd");
  }

  // The announced length is that of this answer's body, while TotalSize counts the whole file: 4
  // kept + 2 new for status 206, 0 + 6 for status 200.
  std::string Finish(int32_t status, std::string_view body) {
    DownloadHandlerFile handler(target);
    handler.ReceiveHeaders(status, body.size());
    handler.ReceiveData(body);
    EXPECT_EQ(handler.TotalSize(), 6u);
    EXPECT_EQ(handler.GetProgress(), 1);
    handler.CompleteContent();
    return ReadFile(target).value();
  }

  support::TemporaryFolder profile;
  const std::filesystem::path target = profile.Path() / "Package.apk";
};

TEST_F(DownloadHandlerFileTest, APartialAnswerIsAppended) { EXPECT_EQ(Finish(206, "ef"), "abcdef"); }
TEST_F(DownloadHandlerFileTest, AWholeAnswerStartsOver) { EXPECT_EQ(Finish(200, "ABCDEF"), "ABCDEF"); }

TEST_F(DownloadHandlerFileTest, OnlyARefusedRangeDiscardsWhatIsThere) {
  // The order matters: 503 keeps the 4 bytes that 416 then discards. The other way round, 503
  // would find nothing to keep.
  for (const auto& [status, kept] : {std::pair{503, 4u}, {416, 0u}}) {
    EXPECT_ANY_THROW(DownloadHandlerFile(target).ReceiveHeaders(status, 9));
    EXPECT_EQ(DownloadHandlerFile(target).TempFileSize(), kept);
  }
}

// Answers one request with a chunked body of 'z's that goes on until the client leaves, or for 64 MiB.
class EndlessServer {
 public:
  EndlessServer() {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_socket, 1) != 0)
      throw std::runtime_error("the endless server cannot listen");
    // Port 0 let the system choose a free port, so the real number has to be read back before Url
    // can name it.
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    m_serving = std::jthread([this] { Serve(); });
  }
  EndlessServer(const EndlessServer&) = delete;
  ~EndlessServer() {
    // Wakes the thread if it still waits in accept; otherwise the join would hang when no client
    // came. The descriptor is closed after the join, since the thread uses it until then.
    shutdown(m_socket, SHUT_RDWR);
    m_serving.join();
    close(m_socket);
  }

  std::string Url() const { return Format("http://127.0.0.1:{0}/endless", m_port); }

 private:
  void Serve() const {
    const int peer = accept(m_socket, nullptr, nullptr);
    if (peer < 0) return;
    // Ends a send to a client that stays connected but stops reading, so that the thread can be
    // joined.
    const timeval patience{.tv_sec = 20};
    setsockopt(peer, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::string head(4096, '\0');
    recv(peer, head.data(), head.size(), 0);
    const std::string start = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are written in hexadecimal: 10000 stands for 65,536 bytes, and 1024 such chunks
    // make the 64 MiB.
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'z') + "\r\n";
    bool going = send(peer, start.data(), start.size(), MSG_NOSIGNAL) > 0;
    for (int i = 0; going && i < 1024; ++i) going = send(peer, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0;
    close(peer);
  }

  int m_socket = socket(AF_INET, SOCK_STREAM, 0);
  int32_t m_port = 0;
  std::jthread m_serving;
};

TEST(BundleDownloadTest, AnEndlessBodyIsCutOffAtTheLimitAndFails) {
  constexpr uint64_t Limit = 1 << 20;
  const support::TemporaryFolder folder;
  const EndlessServer server;
  const auto file = folder.Path() / "bundle/__download";
  // Declared after the server, so it is destroyed first. A chunked body announces no length, so
  // the limit can act only on the bytes as they arrive.
  const BundleDownload download(server.Url(), file, Limit);
  for (int waits = 0; !download.IsDone() && waits < 2'000; ++waits)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_THROW(download.Data(), std::length_error);
  const std::string written = ReadFile(file).value();
  EXPECT_LE(written.size(), Limit);
  EXPECT_GT(written.size(), Limit / 2);
  EXPECT_EQ(written, std::string(written.size(), 'z'));
  EXPECT_EQ(download.DownloadedBytes(), written.size());
}

TEST(FileDownloadSpeendCalTest, BlendsTwoWindowsAndFallsToZeroInSilence) {
  const support::SteppedTime time;
  FileDownloadSpeendCal meter(2);
  // Each row gives seconds, the running total and the expected speed. The total stops at 4000
  // after 3 s; the speed is still 1000 at 4 s and reaches 0 at 6 s.
  const std::tuple<double, uint64_t, float> readings[] = {{0, 0, 0},       {1, 3000, 3000}, {2, 3000, 3000},
                                                          {3, 4000, 2000}, {4, 4000, 1000}, {6, 4000, 0}};
  for (const auto& [seconds, total, speed] : readings) {
    meter.UpdateDownloadBytes(Clock::Monotonic() + TimeSpan::FromSeconds(seconds), total);
    EXPECT_FLOAT_EQ(meter.Speed(), speed) << seconds;
  }
}

}  // namespace
}  // namespace appcore
