/*
 * Runs the packer on small content folders and checks the bundles it writes. A test writes its
 * files into a temporary content folder, packs them into an output folder, mounts a bundle from
 * there and reads it back through Resources or AudioClip, as a consumer of the bundles would.
 * Other tests look at the output files themselves, at the error for faulty content, or at the
 * memory that a mapped bundle occupies.
 */
#include "pack/Packer.h"

#include <gmock/gmock.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "client/ui/views/PlannedViews.h"
#include "common/util/Files.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "pack/ContentFile.h"
#include "support/common/Folders.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PackerTest : public testing::Test {
 protected:
  PackerTest() {
    // Mounted bundles are shared by the whole process, so any left from elsewhere must go before a
    // test reads by path.
    Resources::UnmountBundles();
    // Files outside the listed folders still get bundles, such as "config" and "views". The
    // platform's name becomes the folder under remote that Mount reads from.
    Write({{"Bundles.json", R"({"Platform": "Test", "Bundles": {
      "package": {"Folders": ["Kit"]},
      "friend": {"Folders": ["Views/Friend"], "Unloadable": true},
      "tunes": {"Folders": ["Tunes"], "Preinstalled": true}}})"}});
  }

  void Write(const pack::Assets& files) {
    for (const auto& [name, text] : files) WriteFileAtomically(content.Path() / name, text);
  }
  // Returns how many files were written, which is 0 when nothing changed.
  int Pack() { return pack::Pack(content.Path(), output.Path()); }
  // The caller owns the bundle and keeps it in a variable while it reads from it.
  std::unique_ptr<Bundle> Mount(const std::string& name) {
    return Bundle::MountFile(output.Path() / "remote/Test" / name);
  }

  support::TemporaryFolder content, output;
};

TEST_F(PackerTest, MergesTheFilesOfAFolderInNameOrderAndListsTheViews) {
  // B is written before A and 2 before 1, so the merged order can only come from the names. Keys
  // keep the order of their files: z from A comes before b from B.
  Write({{"Config/Words/B.json", R"({"b": 2})"},
         {"Config/Words/A.json", R"({"z": 1})"},
         {"Config/Rows/2.json", "[3]"},
         {"Config/Rows/1.json", "[1, 2]"},
         {"Config/UIMangerConfig/A.json", R"({"Templates": []})"},
         {"Config/UIMangerConfig/B.json", R"({"Templates": [{"Name": "Odd", "Horizontal": "Views/UIRenamedView"}]})"},
         {"Views/UIRenamedView.qml", ""},
         {"Views/Shop/UIShopView.qml", ""},
         {"Views/Shop/UIShopItem.qml", ""}});
  Pack();
  const auto bundle = Mount("config");

  EXPECT_EQ(Resources::Read("Config/Words"), R"({"z":1,"b":2})");
  EXPECT_EQ(Resources::Read("Config/Rows"), "[1,2,3]");
  // Odd names only a horizontal view, which then serves as the vertical one too. UIShopView is
  // listed without being configured, UIRenamedView is not listed a second time, and UIShopItem,
  // which is no view by its name, is left out. Comparing parsed values ignores the order of keys.
  EXPECT_EQ(nlohmann::json::parse(*Resources::Read("Config/UIMangerConfig"))["Templates"], nlohmann::json::parse(R"([
    {"Name": "Odd", "Horizontal": "Views/UIRenamedView", "Vertical": "Views/UIRenamedView"},
    {"Name": "UIShopView", "Horizontal": "Views/Shop/UIShopView", "Vertical": "Views/Shop/UIShopView"}])"));
}

TEST_F(PackerTest, WritesOnlyWhatChangedAndClearsAwayWhatIsGone) {
  Write({{"Views/A.qml", "a"}, {"Views/Friend/B.qml", "b"}, {"Tunes/C.txt", "c"}});
  Pack();
  // Only the preinstalled bundle goes into the streaming folder, beside a manifest; it is in the
  // remote folder as well.
  EXPECT_THAT(pack::ListContent(output.Path() / "streaming"), ElementsAre("manifest.json", "tunes"));
  EXPECT_THAT(Mount("friend")->AssetNames(), ElementsAre("Assets/Resource/Views/Friend/B.qml"));
  EXPECT_EQ(Pack(), 0);

  Write({{"Views/A.qml", "edited"}});
  EXPECT_EQ(Pack(), 2);  // that bundle and the manifest

  // Bundles.json still lists the friend bundle, but with no files left for it, the bundle packed
  // earlier must disappear from the output.
  std::filesystem::remove_all(content.Path() / "Views/Friend");
  Pack();
  EXPECT_THAT(pack::ListContent(output.Path() / "remote/Test"), ElementsAre("manifest.json", "tunes", "views"));
}

TEST_F(PackerTest, FaultyContentIsRefusedWithItsFile) {
  // Each case pairs a set of files with a text that the error must contain. A key repeated across
  // two files is refused even though both give it the same value, and the file that comes second
  // by name is the one reported.
  const std::vector<std::pair<pack::Assets, std::string>> cases = {
      {{{"Config/X/A.json", R"({"k": 1})"}, {"Config/X/B.json", R"({"k": 1})"}}, "B.json"},
      {{{"Config/X/A.json", "{}"}, {"Config/X/B.json", "[]"}}, "B.json"},
      {{{"Config/X/A.json", "{}"}, {"Config/X.json", "{}"}}, "Config/X.json"},
      {{{"Config/X.json", "{,}"}}, "Config/X.json"},
      {{{"Views/A.qml", ""}, {"Views/A.svg", ""}}, "same resource path"},
      {{{"Views/Shop/A.qml", "import \"../Friend\""}}, "Views/Shop/A.qml: imports from the bundle 'friend'"},
      {{{"Views/A.sound.json", R"({"tracks": [{"instrument": "bell", "notes": "H4"}]})"}},
       "A.sound.json: unknown note 'H4'"},
  };
  for (const auto& [files, expected] : cases) {
    // Clears the files of the case before, which would otherwise fail the packing in place of this
    // one. Bundles.json stays.
    for (const char* folder : {"Config", "Views"}) std::filesystem::remove_all(content.Path() / folder);
    Write(files);
    EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<std::exception>(HasSubstr(expected)));
  }
}

TEST_F(PackerTest, ALoopHasItsPitchItsExactLengthAndFollowsItsRecipe) {
  for (const auto& [note, hz] : {std::pair{"A4", 440}, {"C#6", 1109}}) {
    // Four steps of half a second, the note and three that hold it, make 2 seconds; the bar line
    // takes no time.
    const nlohmann::json track{{"instrument", "flute"}, {"notes", std::string(note) + " - | - -"}};
    Write({{"Tunes/Tone.sound.json",
            nlohmann::json{{"step", 0.5}, {"loop", true}, {"reverb", 0}, {"tracks", {track}}}.dump()}});
    Pack();
    const auto bundle = Mount("tunes");
    const auto clip = AudioClip::Load("Tunes/Tone");

    // An assertion that ends the test, since the loop below indexes samples up to the end of the
    // second second.
    ASSERT_DOUBLE_EQ(clip->Seconds(), 2);
    int rises = 0;
    // A tone crosses zero upwards once per period, so the crossings within one second give its
    // frequency in hertz. Counting in the last second also shows that the note is held to the end.
    for (int i = clip->SampleRate; i < 2 * clip->SampleRate; ++i)
      rises += clip->Samples[i - 1] < 0 && clip->Samples[i] >= 0;
    EXPECT_NEAR(rises, hz, 2);
  }
}

// What is read out of a mapped bundle is a copy, so the file's pages are not kept in memory beside it; nor are those
// that mounting it touched, at the start of each of its files, which the file's cache may hold in large blocks.
TEST_F(PackerTest, WhatIsReadFromAMappedBundleLeavesItsPagesToTheFile) {
  // The text is 600,001 bytes long: 300,000 digits, 299,999 commas and two brackets. Were its
  // pages still resident, they would far exceed the 16 KiB allowed below.
  const std::string big = nlohmann::json(std::vector<int>(300'000, 7)).dump();
  Write({{"Config/Big1/1.json", big}, {"Config/Big2/1.json", big}, {"Config/Big3/1.json", big}});
  Pack();
  const auto bundle = Mount("config");
  const auto residentKiB = [&] {
    std::ifstream maps("/proc/self/smaps");
    bool inBundle = false;
    int64_t kib = 0;
    for (std::string line; std::getline(maps, line);) {
      // A mapping's first line starts with its range of addresses, and names its file if it has one; the lines of
      // figures that follow start with a name and a colon.
      const std::string_view first = std::string_view(line).substr(0, line.find(' '));
      // Each mapping's first line sets the flag anew, so the figures after it count only if that
      // mapping is of the bundle's file.
      if (first.find('-') != std::string_view::npos && !first.ends_with(':'))
        inBundle = line.ends_with((output.Path() / "remote/Test/config").string());
      // The file may be mapped in several pieces, so their figures are added up. From "Rss: 12
      // kB", stoll skips the blanks and stops after 12.
      if (inBundle && line.starts_with("Rss:")) kib += std::stoll(line.substr(4));
    }
    return kib;
  };
  // The second round reads the same text after its pages were let go, so it must come back whole
  // from the file.
  for (int round = 0; round < 2; ++round) {
    const auto text = Resources::Read("Config/Big2");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, big);
    EXPECT_LT(residentKiB(), 16);
  }
}

TEST(BundleTest, WhatIsNotABundleIsNotMounted) {
  // Empty data, data without the signature, and data that has the right first four letters but
  // nonsense for the rest of its header.
  for (const std::string& data : {std::string(), std::string(64, 'x'), "qres" + std::string(60, '\x7f')})
    EXPECT_EQ(Bundle::Mount("bad", data), nullptr);
}

}  // namespace
}  // namespace engine
