#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "common/core/Format.h"
#include "common/core/ScopeExit.h"
#include "common/util/Files.h"
#include "support/common/ChildProcess.h"
#include "support/network/ServerProcess.h"

namespace client {
namespace {

using namespace std::chrono;
using support::ChildProcess;
using testing::HasSubstr;
namespace fs = std::filesystem;

using Json = nlohmann::json;
using Environment = std::map<std::string, std::optional<std::string>>;

// The game's own program, started as a player starts it.
class ProgramTest : public testing::Test {
 protected:
  ProgramTest() {
    WriteFileAtomically(
        nowhere, R"({"ServerUrl": "https://127.0.0.1:1/{0}", "NetPackageKey": ")" + std::string(64, 'a') + "\"}");
  }

  static std::unique_ptr<ChildProcess> Start(const fs::path& deployment, const fs::path& dataDir,
                                             const Environment& environment = Offscreen) {
    return std::make_unique<ChildProcess>(
        "twinpath", std::vector<std::string>{"--deployment", deployment, "--data-dir", dataDir}, environment);
  }

  // The settings as they are on the disk; none when there is no file.
  std::optional<Json> Settings() const { return Settings(profile.Path()); }
  static std::optional<Json> Settings(const fs::path& folder) {
    const auto text = ReadFile(folder / "settings.json");
    if (!text) return std::nullopt;
    const Json settings = Json::parse(*text, nullptr, false);
    EXPECT_TRUE(settings.is_object()) << *text;
    return settings;
  }

  // Until the settings on the disk hold the key. A start that takes a quarter of a second alone has taken over half a
  // minute beside fifteen other tests on three cores.
  void AwaitSetting(const char* key, const ChildProcess& program) const { AwaitSetting(key, program, profile.Path()); }
  static void AwaitSetting(const char* key, const ChildProcess& program, const fs::path& folder) {
    for (const auto end = steady_clock::now() + 90s; !Settings(folder).value_or(Json::object()).contains(key);) {
      if (steady_clock::now() > end)
        throw std::runtime_error(common::Format("No {0} was saved:\n{1}", key, program.Output()));
      std::this_thread::sleep_for(5ms);
    }
  }

  static inline const Environment Offscreen{{"QT_QPA_PLATFORM", "offscreen"}};
  support::TemporaryFolder profile;
  const fs::path nowhere = profile.Path() / "nowhere.json";  // a deployment whose server is not there
};

TEST_F(ProgramTest, AStartThatCannotBeMadeSaysWhyInOneLine) {
  const fs::path underAFile = profile.Path() / "nowhere.json" / "profile";
  const struct {
    Environment Variables;
    fs::path DataDir;
    std::string Line;
  } cases[] = {
      {{{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}},
       profile.Path(),
       "twinpath: there is no display to open the window on\n"},
      {{{"DISPLAY", ":4242"}, {"WAYLAND_DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}},
       profile.Path(),
       "twinpath: there is no display to open the window on: could not connect to display :4242\n"},
      {Offscreen, underAFile,
       "twinpath: cannot write in the data folder " + underAFile.string() + ": Not a directory\n"},
  };
  for (const auto& [environment, dataDir, line] : cases) {
    const auto program = Start(nowhere, dataDir, environment);
    EXPECT_EQ(program->Wait(), 1) << line;
    EXPECT_EQ(program->Output(), line);
  }
}

TEST_F(ProgramTest, ADamagedSettingsFileIsKeptAndTheGameStartsAfresh) {
  const std::string damaged = R"({"AppUniqueId": "0123)";
  WriteFileAtomically(profile.Path() / "settings.json", damaged);
  const auto program = Start(nowhere, profile.Path());
  program->AwaitOutput(
      "settings.json is damaged: it is kept as settings.json.damaged, and the game starts with fresh "
      "settings");
  AwaitSetting("AppUniqueId", *program);
  EXPECT_EQ(ReadFile(profile.Path() / "settings.json.damaged"), damaged);
  EXPECT_THAT(Settings()->value("AppUniqueId", ""), testing::SizeIs(32));
}

// The account is kept with the credentials too, so a damaged settings file takes only the settings with it.
TEST_F(ProgramTest, ADamagedSettingsFileKeepsTheAccount) {
  support::ServerProcess server;
  std::optional<Json> before;
  for (const bool damaged : {false, true}) {
    if (damaged) WriteFileAtomically(profile.Path() / "settings.json", R"({"Account": ")");
    const auto program = Start(server.DeploymentFile(), profile.Path());
    if (damaged) program->AwaitOutput("settings.json is damaged");
    AwaitSetting("Account", *program);
    program->Stop();
    if (!before) before = Settings();
  }
  for (const char* key : {"AppUniqueId", "Account"})
    EXPECT_EQ(Settings()->value(key, ""), before->value(key, "-")) << key;
  EXPECT_TRUE(std::filesystem::exists(profile.Path() / "settings.json.damaged"));
}

// The settings are replaced whole, so a kill at any moment leaves the old ones or the new; and the installation id,
// which is a guest's account, outlives every kill once it has been saved.
TEST_F(ProgramTest, EndingTheClientAtAnyMomentLosesNoSavedSetting) {
  support::ServerProcess server;
  std::optional<Json> kept;
  for (const int milliseconds : {40, 150, 300, 600, 1000, 2000, 0}) {
    SCOPED_TRACE(milliseconds);
    const auto program = Start(server.DeploymentFile(), profile.Path());
    if (milliseconds > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    } else {
      AwaitSetting("Account", *program);  // it has signed in
    }
    EXPECT_EQ(program->Kill(), 128 + SIGKILL);
    const auto settings = Settings();
    if (!settings) continue;
    for (const char* key : {"AppUniqueId", "Account"}) {
      if (kept && kept->contains(key)) {
        EXPECT_EQ(settings->value(key, ""), kept->value(key, "")) << key;
      }
    }
    if (!kept || settings->size() >= kept->size()) kept = settings;
  }
  ASSERT_TRUE(kept && kept->contains("Account")) << "the last one signed in";
  EXPECT_EQ(kept->value("Account", ""), kept->value("AppUniqueId", "-")) << "a guest";
  EXPECT_THAT(ReadFile(profile.Path() / "settings.json").value_or(""), HasSubstr(kept->value("Account", "")));
}

// Qt compiles a layout at its first use; what it compiled is kept in the profile for the next launch, and nowhere else.
TEST_F(ProgramTest, CompiledLayoutsAreKeptInTheProfile) {
  support::TemporaryFolder userCache;
  const fs::path layouts = profile.Path() / "Cache" / "Layouts";
  const auto compiled = [](const fs::path& folder) {
    int files = 0;
    if (fs::exists(folder))
      for (const auto& entry : fs::recursive_directory_iterator(folder)) files += entry.path().extension() == ".qmlc";
    return files;
  };
  const auto program =
      Start(nowhere, profile.Path(),
            // A stepped scene of an earlier test in this process turned the cache off, for this process and its own.
            {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CACHE_HOME", userCache.Path()}, {"QML_DISABLE_DISK_CACHE", {}}});
  for (const auto end = steady_clock::now() + 30s; compiled(layouts) == 0;) {
    ASSERT_LT(steady_clock::now(), end) << "Nothing was compiled into " << layouts << ":\n" << program->Output();
    std::this_thread::sleep_for(5ms);
  }
  program->Stop();
  EXPECT_EQ(compiled(userCache.Path()), 0);
}

// What the game keeps is its user's alone, under the umask that most users have: in a profile that it makes, folders
// above it included, and in one that an earlier start left open, with a private talk in it.
TEST_F(ProgramTest, NothingInTheProfileIsOpenToOthers) {
  const auto openToOthers = [](const fs::path& folder) {
    constexpr auto Others = fs::perms::group_all | fs::perms::others_all;
    std::vector<std::string> open;
    const auto check = [&](const fs::path& entry, fs::file_status status) {
      if (status.type() == fs::file_type::symlink || (status.permissions() & Others) == fs::perms::none) return;
      std::array<char, 16> mode{};
      std::snprintf(mode.data(), mode.size(), "%03o", static_cast<unsigned>(status.permissions()) & 0777U);
      open.push_back(entry.string() + " " + mode.data());
    };
    check(folder, fs::symlink_status(folder));
    for (const auto& entry : fs::recursive_directory_iterator(folder)) check(entry.path(), entry.symlink_status());
    return open;
  };
  const mode_t given = umask(022);
  const common::ScopeExit restore([given] { umask(given); });
  support::ServerProcess server;
  support::TemporaryFolder userCache;
  // The layouts' cache is Qt's writing, which a stepped scene of an earlier test in this process turned off.
  const Environment environment{
      {"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CACHE_HOME", userCache.Path()}, {"QML_DISABLE_DISK_CACHE", {}}};

  const fs::path fresh = profile.Path() / "players" / "fresh";
  {
    const auto program = Start(server.DeploymentFile(), fresh, environment);
    AwaitSetting("Account", *program, fresh);
    program->Stop();
  }
  EXPECT_THAT(openToOthers(profile.Path() / "players"), testing::IsEmpty());

  const fs::path open = profile.Path() / "open";
  const fs::path talk = open / "chat" / "7" / "8";
  WriteFileAtomically(talk, "my door code is 4711\n", FileAccess::Everyone);
  for (const fs::path& folder : {open, open / "chat", open / "chat" / "7"})
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  ASSERT_THAT(openToOthers(open), testing::SizeIs(4));
  {
    const auto program = Start(server.DeploymentFile(), open, environment);
    AwaitSetting("Account", *program, open);
    program->Stop();
  }
  EXPECT_THAT(openToOthers(open), testing::IsEmpty());
  EXPECT_EQ(ReadFile(talk), "my door code is 4711\n");
}

}  // namespace
}  // namespace client
