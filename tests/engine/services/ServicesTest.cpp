/*
 * Tests the services around the scene: stored settings and secrets, the folder that holds them,
 * links, screen captures, the file dialog and video. Files go to the test's own profile folder,
 * where a test can damage them or read them back. A restart is played by pointing the data folder
 * elsewhere and back, after which the stores must read their files again.
 */
#include "common/core/Format.h"
#include "common/util/Files.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/DataFolders.h"
#include "engine/services/Desktop.h"
#include "engine/services/FileDialogs.h"
#include "engine/services/Picture.h"
#include "engine/services/StoredSettings.h"
#include "engine/video/VideoPlayer.h"
#include "support/common/Folders.h"
#include "support/engine/SceneTest.h"
#include "support/engine/TestBundle.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ServicesTest : public support::SceneTest {
 protected:
  // The stores forget what they hold when the folder changes.
  void Restart() {
    // The checks in between prove that nothing is remembered from the first folder before it
    // returns.
    DataFolders::SetPersistent(profile.Path() / "other");
    EXPECT_FALSE(StoredSettings::HasKey("Volume"));
    EXPECT_EQ(CredentialStore::Get("Password"), "");
    DataFolders::SetPersistent(profile.Path());
  }
  bool IsOwnerOnly(const char* file) const {
    // Compares the whole set of permissions, so one more bit for anyone fails it.
    return fs::status(profile.Path() / file).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
  }

  std::unique_ptr<Bundle> bundle = support::MountTestBundle({
      {"Test/Spot.qml", R"(import Kit
         Rectangle { x: 640; y: 260; width: 100; height: 100; color: "red" })"},
      {"Test/Film.qml", R"(import Kit
         Sprite { anchors.centerIn: parent; size: 100; Script { type: "VideoPlayer" } })"},
  });
};

TEST_F(ServicesTest, SettingsAndSecretsSurviveARestartInFilesOfTheirOwner) {
  StoredSettings::SetInt("Volume", -3);
  StoredSettings::SetString("Account", "雪 \"fox\"");
  CredentialStore::Set("Password", "hunter2");
  // No save is asked for: the values must reach their files by themselves within this frame.
  driver.Step();
  Restart();

  EXPECT_EQ(StoredSettings::GetInt("Volume", 1), -3);
  EXPECT_EQ(StoredSettings::GetString("Account"), "雪 \"fox\"");
  // A stored text is no number, so the default is given back.
  EXPECT_EQ(StoredSettings::GetInt("Account", 7), 7);
  EXPECT_EQ(CredentialStore::Get("Password"), "hunter2");
  EXPECT_TRUE(IsOwnerOnly("settings.json") && IsOwnerOnly("credentials.json"));

  CredentialStore::Set("Password", "");
  EXPECT_EQ(ReadFile(profile.Path() / "credentials.json"), "{}");
}

TEST_F(ServicesTest, DamagedSettingsAreSetAsideNotOverwritten) {
  // The first text breaks off in the middle of a string. The second is sound JSON, but a list
  // where an object is needed.
  for (const char* damaged : {R"({"AppUniqueId": "ab)", "[1]"}) {
    WriteFileAtomically(profile.Path() / "settings.json", damaged);
    Restart();
    // Reads the damaged file before anything new is stored.
    EXPECT_FALSE(StoredSettings::HasKey("AppUniqueId"));
    StoredSettings::SetInt("Volume", 1);
    StoredSettings::Save();
  }
  EXPECT_EQ(ReadFile(profile.Path() / "settings.json.damaged"), R"({"AppUniqueId": "ab)");
  // The second copy gets a number of its own and leaves the first as it was.
  EXPECT_EQ(ReadFile(profile.Path() / "settings.json.damaged.2"), "[1]");
  EXPECT_EQ(StoredSettings::GetInt("Volume"), 1);
}

// The secrets may still be rescued from a damaged file, so it is kept as the settings are, and its secret stays out
// of the log.
TEST_F(ServicesTest, DamagedSecretsAreSetAsideWithAWordAndNeverLogged) {
  // Only warnings from here on count, as the list below must match exactly.
  log.Clear();
  for (const char* damaged : {R"({"Password": "hunter2)", ""}) {
    WriteFileAtomically(profile.Path() / "credentials.json", damaged, FileAccess::OwnerOnly);
    Restart();
    EXPECT_EQ(CredentialStore::Get("Password"), "");
    CredentialStore::Set("Token", "fresh");
  }
  const auto warning = [](const char* copy) {
    return testing::EndsWith(
        Format("credentials.json is damaged: it is kept as {0}, and you need to sign in again", copy));
  };
  EXPECT_THAT(log.Warnings(),
              testing::ElementsAre(warning("credentials.json.damaged"), warning("credentials.json.damaged.2")));
  // The lines of all three types are searched, because the text of a damaged file could slip into
  // any message about it.
  for (const auto type : {LogType::Info, LogType::Warning, LogType::Error})
    EXPECT_THAT(log.Lines(type), testing::Each(testing::Not(testing::HasSubstr("hunter2"))));
  EXPECT_EQ(ReadFile(profile.Path() / "credentials.json.damaged"), R"({"Password": "hunter2)");
  EXPECT_EQ(ReadFile(profile.Path() / "credentials.json.damaged.2"), "");
  // The copy holds the same secrets as the file, so it must be as closed to others.
  EXPECT_TRUE(IsOwnerOnly("credentials.json.damaged"));
  EXPECT_EQ(ReadFile(profile.Path() / "credentials.json"), R"({"Token":"fresh"})");
}

// A draft that a kill left behind may be cut short, so it is removed unread; one that a save may be writing now stays.
TEST_F(ServicesTest, StaleDraftsAreRemovedAndNeverRead) {
  // Old enough to count as left behind, unlike the draft written further down without a change of
  // its time.
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const char* draft : {"settings.json.Ab12Cd", "credentials.json.x9Y8z7", ".writable.QQQQQQ"}) {
    WriteFileAtomically(profile.Path() / draft, R"({"Volume": 5, "Password": "hunter2"})");
    support::SetWriteTime(profile.Path() / draft, old);  // by the clock that the removal reads
  }
  WriteFileAtomically(profile.Path() / "settings.json.Zz9900", "{}");  // just begun
  Restart();
  DataFolders::Prepare();

  // The drafts hold a volume of 5, so the default shows that none was taken for the settings.
  EXPECT_EQ(StoredSettings::GetInt("Volume"), 0);
  EXPECT_EQ(CredentialStore::Get("Password"), "");
  std::set<std::string> left;
  // Gathers the bare names, so the checks do not depend on the order in which the folder is read.
  for (const auto& entry : fs::directory_iterator(profile.Path())) left.insert(entry.path().filename());
  EXPECT_THAT(left, testing::Contains("settings.json.Zz9900"));
  EXPECT_THAT(left, testing::Not(testing::Contains(
                        testing::AnyOf("settings.json.Ab12Cd", "credentials.json.x9Y8z7", ".writable.QQQQQQ"))));
  EXPECT_THAT(
      log.Lines(LogType::Info),
      testing::Contains(testing::EndsWith("Removed settings.json.Ab12Cd, the draft of a save that was cut short")));
}

TEST_F(ServicesTest, OnlyAddressesOfTheWebAreOpened) {
  std::vector<std::string> opened;
  Desktop::OnOpenUrl().Add(this, [&](const std::string& url) { opened.push_back(url); });
  // An option, a path and a file address are among the refused. The web address must arrive
  // unchanged with its query and semicolon.
  for (const char* url : {"", "--help", "/bin/sh", "file:///bin/sh", "https://example.org/a?b=c;d"})
    Desktop::OpenUrl(url);
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=c;d"));
}

TEST_F(ServicesTest, ACaptureIsCroppedScaledEncodedAndDecoded) {
  Instantiate("Test/Spot");
  // The square covers 0 to 100 both ways, as its top is at 360 - 260 = 100. The capture reaches
  // from -100 to 100 in height, so its upper half is red.
  const Picture capture = Picture::CaptureScreen({{0, -100}, {100, 100}});
  ASSERT_EQ(capture.Height(), 200);
  const Picture thumbnail = Picture::Decode(capture.Scaled(32, 32).EncodeJpeg());
  ASSERT_EQ(thumbnail.Width(), 32);
  // Rows count from the top, so row 4 is in the red half and row 28 below it. The bounds are
  // loose, because scaling and JPEG change colours a little.
  EXPECT_GT(thumbnail.Pixel(16, 4).r, 0.9);
  EXPECT_LT(thumbnail.Pixel(16, 28).r, 0.3);

  // A JPEG that breaks off and an SVG are both refused with an empty picture.
  for (const char* other :
       {"", "\xff\xd8 cut short", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"})
    EXPECT_FALSE(Picture::Decode(AsBytes(other)));
}

TEST_F(ServicesTest, TheFileDialogAnswersOnceWhenItIsCancelled) {
  std::vector<std::optional<fs::path>> answers;
  FileDialogs::Show({.Title = "Pick", .Filter = "Pictures (*.png)"},
                    [&](const auto& path) { answers.push_back(path); });
  driver.Advance(0.5);
  // Half a second passes without an answer: the dialog waits for the user.
  EXPECT_TRUE(answers.empty());
  driver.PressKey(Key::Escape);
  // Time for a second answer to turn up, if there were one.
  driver.Advance(0.5);
  EXPECT_THAT(answers, testing::ElementsAre(std::nullopt));
}

TEST_F(ServicesTest, AVideoIsDrawnOnItsSpriteOrFails) {
  std::string white = "YUV4MPEG2 W16 H16 F10:1 Ip A1:1 C420jpeg\n";
  // A frame of 16 by 16 has 256 bytes of brightness and two colour planes of 8 by 8, together 128.
  // Five frames at 10 a second last half a second.
  for (int frame = 0; frame < 5; ++frame) white += "FRAME\n" + std::string(256, '\xeb') + std::string(128, '\x80');
  WriteFileAtomically(profile.Path() / "white.y4m", white);
  const auto player = Instantiate("Test/Film")->GetComponent<VideoPlayer>();
  bool prepared = false, failed = false;
  // The handlers are added before Play, so neither outcome can be missed.
  player->OnPrepared.Add(this, [&] { prepared = true; });
  player->OnFailed.Add(this, [&] { failed = true; });

  player->Url = "file://" + (profile.Path() / "white.y4m").string();
  player->Play();
  // The decoder works in real time beside the stepped frames, which a busy machine slows.
  ASSERT_TRUE(driver.WaitUntil([&] { return prepared; }, 120));
  EXPECT_GT(driver.ColorAt({}).g, 0.9);

  // The film ends by itself, and its end must not be reported as a failure.
  EXPECT_TRUE(driver.WaitUntil([&] { return !player->IsPlaying(); }, 120));
  EXPECT_FALSE(failed);

  // The same player is used again, now with a file that does not exist.
  player->Url += ".absent";
  player->Play();
  ASSERT_TRUE(driver.WaitUntil([&] { return failed; }, 120));
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace engine
