#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "common/core/ScopeExit.h"
#include "common/util/Files.h"
#include "support/common/ChildProcess.h"

namespace client {
namespace {

using namespace std::chrono;
using support::ChildProcess;
using testing::HasSubstr;
namespace fs = std::filesystem;

// ./play itself, run from a copy of the project's root whose programs are this build's and which installs and builds
// nothing.
class PlayTest : public testing::Test {
 protected:
  PlayTest() {
    fs::copy_file(support::SourceFolder() / "play", root.Path() / "play");
    common::WriteFileAtomically(root.Path() / "tools/setup.sh", "install_missing_packages() { :; }\nbuild() { :; }\n");
    fs::create_directories(root.Path() / "build/default");
    fs::create_directory_symlink(support::BuildFolder() / "bin", root.Path() / "build/default/bin");
  }

  // A player in a terminal of its own: the process is the leader of the session and of the group that the terminal's
  // Ctrl-C reaches.
  std::unique_ptr<ChildProcess> Play(const std::string& profile) const {
    return std::make_unique<ChildProcess>("/usr/bin/setsid",
                                          std::vector<std::string>{root.Path() / "play", "--profile", profile},
                                          std::map<std::string, std::optional<std::string>>{
                                              {"XDG_DATA_HOME", data.Path()}, {"QT_QPA_PLATFORM", "offscreen"}});
  }

  fs::path Server() const { return data.Path() / "twinpath/server"; }

  // The player has signed in, so the server answers.
  void AwaitSignIn(const std::string& profile, ChildProcess& player) const {
    const fs::path settings = data.Path() / "twinpath/profiles" / profile / "settings.json";
    for (const auto end = steady_clock::now() + 60s;
         common::ReadFile(settings).value_or("").find("\"Account\"") == std::string::npos;) {
      if (player.HasEnded() || steady_clock::now() > end)
        throw std::runtime_error(profile + " did not sign in:\n" + player.Output());
      std::this_thread::sleep_for(10ms);
    }
  }

  // The server of this data folder, or 0.
  pid_t ServerId() const {
    const fs::path program = fs::canonical(support::BuildFolder() / "bin/twinpath-server");
    for (const auto& entry : fs::directory_iterator("/proc")) {
      std::error_code error;
      if (fs::read_symlink(entry.path() / "exe", error) != program) continue;
      std::ifstream line(entry.path() / "cmdline");
      const std::string words{std::istreambuf_iterator<char>(line), {}};
      if (words.find(Server().string()) != std::string::npos) return std::stoi(entry.path().filename());
    }
    return 0;
  }

  // Until no server of this data folder runs.
  void AwaitNoServer() const {
    for (const auto end = steady_clock::now() + 10s; ServerId() != 0; std::this_thread::sleep_for(10ms))
      if (steady_clock::now() > end) throw std::runtime_error("the server outlives its last player");
  }

  support::TemporaryFolder root, data;
};

// As a script's background job, a test starts with SIGINT ignored; the programs that it starts must not be.
TEST(ChildProcessTest, StartsWithNoSignalIgnoredOrBlocked) {
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &before);
  sigset_t blocked, mask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &blocked, &mask);
  const ScopeExit restore([&] {
    sigaction(SIGINT, &before, nullptr);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  });
  ChildProcess status("/bin/cat", {"/proc/self/status"});
  ASSERT_EQ(status.Wait(), 0);
  EXPECT_THAT(status.Output(), HasSubstr("\nSigBlk:\t0000000000000000\n"));
  EXPECT_THAT(status.Output(), HasSubstr("\nSigIgn:\t0000000000000000\n"));
}

TEST_F(PlayTest, CtrlCEndsOnlyThatPlayerAndTheServerEndsWithTheLast) {
  const auto first = Play("first");
  AwaitSignIn("first", *first);
  const auto second = Play("second");
  AwaitSignIn("second", *second);
  const pid_t server = ServerId();
  ASSERT_NE(server, 0);
  EXPECT_NE(getpgid(server), first->Id()) << "the server is in the group of the first player's terminal";
  EXPECT_NE(getsid(server), first->Id()) << "the server is in the session of the first player's terminal";

  kill(-first->Id(), SIGINT);
  EXPECT_EQ(first->Wait(), 128 + SIGINT);
  std::this_thread::sleep_for(200ms);  // a server that had the signal too would be gone by now
  EXPECT_EQ(kill(server, 0), 0) << "the second player still plays on it";

  EXPECT_EQ(second->Stop(), 128 + SIGTERM);
  for (const auto end = steady_clock::now() + 10s; kill(server, 0) == 0;) {
    ASSERT_LT(steady_clock::now(), end) << "the server outlives its last player";
    std::this_thread::sleep_for(10ms);
  }
  const std::string log = common::ReadFile(Server() / "server.log").value_or("");
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("No such process")));
}

// The second window would sign the same account in and put the first out, which would do the same in turn.
TEST_F(PlayTest, AProfileOpensInOneWindowAtATimeAndACrashKeepsNobodyOut) {
  const auto first = Play("first");
  AwaitSignIn("first", *first);
  const auto second = Play("first");
  EXPECT_EQ(second->Wait(), 1);
  EXPECT_THAT(second->Output(), HasSubstr("/profiles/first is open already, in another window"));
  EXPECT_FALSE(first->HasEnded());

  first->Kill();
  fs::remove(data.Path() / "twinpath/profiles/first/settings.json");  // so that the next sign-in shows
  const auto again = Play("first");
  AwaitSignIn("first", *again);
}

// The log of a server that died is what tells why.
TEST_F(PlayTest, TheLogOfTheLastServerIsKept) {
  const auto first = Play("first");
  AwaitSignIn("first", *first);
  first->Stop();
  AwaitNoServer();
  const std::string log = common::ReadFile(Server() / "server.log").value_or("");
  ASSERT_NE(log, "");

  const auto again = Play("first");
  for (const auto end = steady_clock::now() + 30s; ServerId() == 0; std::this_thread::sleep_for(10ms))
    ASSERT_LT(steady_clock::now(), end) << again->Output();
  EXPECT_EQ(common::ReadFile(Server() / "server.log.1"), log);
}

}  // namespace
}  // namespace client
