#include "engine/assets/PaintedSprites.h"

#include <fstream>

#include "common/util/Files.h"
#include "support/common/Folders.h"
#include "support/engine/SceneTest.h"
#include "support/engine/TestBundle.h"

namespace engine {
namespace {

using PaintedSprites::Picture;

std::string Bar(const char* colour) {
  return Format(R"(<svg width="40" height="20"><rect width="40" height="20" fill="{0}"/></svg>)", colour);
}

constexpr const char* CardLayout = R"(import Kit
    Item {
        anchors.fill: parent
        Sprite { anchors.centerIn: parent; width: 40; height: 20; sprite: "Test/Bar.svg" }
        Sprite { x: 0; y: 0; width: 48; height: 48; sprite: "🍉" }
    })";

std::vector<uint32_t> Filled(uint32_t side, uint32_t pixel) {
  return std::vector<uint32_t>(size_t{side} * side, pixel);
}

std::vector<uint32_t> Pixels(const Picture& picture) { return {picture.View().begin(), picture.View().end()}; }

class PaintedSpritesTest : public support::SceneTest {
 protected:
  PaintedSpritesTest() { PaintedSprites::SetFolder(folder.Path()); }
  ~PaintedSpritesTest() override { PaintedSprites::SetFolder({}); }

  // Once the frame is over.
  std::vector<std::filesystem::path> Kept() const {
    PaintedSprites::WriteWaiting();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
    return files;
  }
  uint64_t KeptBytes() const {
    uint64_t bytes = 0;
    for (const auto& file : Kept()) bytes += std::filesystem::file_size(file);
    return bytes;
  }

  support::TemporaryFolder folder;
  std::unique_ptr<Bundle> bundle = support::MountTestBundle({
      {"Test/Bar.svg", Bar("#ff0000")},
      {"Test/Card.qml", CardLayout},
  });
};

// Painted once, a sprite is kept for the next launch; one whose file has changed since, as a new version of the game
// brings it under the same path, is painted afresh, never shown as it was.
TEST_F(PaintedSpritesTest, ASpriteIsKeptAndAChangedOneIsPaintedAfresh) {
  auto card = Instantiate("Test/Card");
  EXPECT_EQ(driver.ColorAt({}), Color::FromRgb(0xff0000));
  EXPECT_EQ(Kept().size(), 2U);  // the bar and the melon
  card->Destroy();

  bundle.reset();
  bundle = support::MountTestBundle({{"Test/Bar.svg", Bar("#0000ff")}, {"Test/Card.qml", CardLayout}});
  card = Instantiate("Test/Card");
  EXPECT_EQ(driver.ColorAt({}), Color::FromRgb(0x0000ff));
  EXPECT_EQ(Kept().size(), 3U);  // the melon read back
}

TEST_F(PaintedSpritesTest, APictureIsReadBackAsKeptUnderItsKeyAlone) {
  const std::vector<uint32_t> pixels = {0xff102030, 0x80000000, 0xff000000};
  PaintedSprites::Keep("a key", 3, 1, pixels);
  for (const char* when : {"before it is written", "from its file"}) {
    const Picture found = PaintedSprites::Find("a key");
    EXPECT_EQ(found.Width, 3U) << when;
    EXPECT_EQ(found.Height, 1U) << when;
    EXPECT_EQ(Pixels(found), pixels) << when;
    EXPECT_TRUE(PaintedSprites::Find("another key").IsEmpty()) << when;
    EXPECT_EQ(Kept().size(), 1U);
  }
  PaintedSprites::SetFolder({});  // none is kept without a profile
  EXPECT_TRUE(PaintedSprites::Find("a key").IsEmpty());
  PaintedSprites::Keep("a third key", 3, 1, pixels);
  EXPECT_EQ(Kept().size(), 1U);
}

// Whatever a kept file holds, it gives a whole picture of its key or none, and a damaged one is removed.
TEST_F(PaintedSpritesTest, ADamagedFileGivesNoPictureAndIsRemoved) {
  PaintedSprites::Keep("a key", 8, 8, Filled(8, 0xff00ff00));
  const std::filesystem::path file = Kept().at(0);
  const std::string whole = ReadFile(file).value();
  std::string huge = whole;
  huge[8] = huge[9] = huge[12] = huge[13] = '\xff';  // a picture of 65,535 by 65,535 pixels, it says
  std::string flipped = whole;
  flipped[whole.size() - 7] ^= 0x10;
  for (const std::string& damaged : {whole.substr(0, 10), whole.substr(0, whole.size() - 4), huge, flipped,
                                     std::string("not a picture at all, but long enough for a header")}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
    EXPECT_TRUE(PaintedSprites::Find("a key").IsEmpty()) << damaged.size();
    EXPECT_FALSE(std::filesystem::exists(file)) << damaged.size();
  }
  PaintedSprites::Keep("a key", 8, 8, Filled(8, 0xff00ff00));
  EXPECT_EQ(Pixels(PaintedSprites::Find("a key")), Filled(8, 0xff00ff00));
}

TEST_F(PaintedSpritesTest, TheFolderKeepsToItsBoundAndLosesThePicturesUsedLongestAgo) {
  const auto key = [](int i) { return "picture " + std::to_string(i); };
  const std::vector<uint32_t> picture = Filled(32, 0xffff0000);
  const uint64_t one = picture.size() * 4;
  PaintedSprites::SetFolder(folder.Path(), one * 5);
  for (int i = 0; i < 20; ++i) {
    PaintedSprites::Keep(key(i), 32, 32, picture);
    EXPECT_FALSE(PaintedSprites::Find(key(0)).IsEmpty()) << i;  // in use all along
    EXPECT_LE(KeptBytes(), one * 5) << i;
  }
  EXPECT_FALSE(PaintedSprites::Find(key(19)).IsEmpty());
  EXPECT_TRUE(PaintedSprites::Find(key(1)).IsEmpty());
}

}  // namespace
}  // namespace engine
