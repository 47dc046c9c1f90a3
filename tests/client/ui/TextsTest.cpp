#include <sstream>

#include "appcore/live/LiveController.h"
#include "client/ui/text/DaysAgoHelper.h"
#include "client/ui/text/I18NLanguage.h"
#include "client/ui/text/Language.h"
#include "common/collections/OrderedMap.h"
#include "common/records/Json.h"
#include "common/util/Files.h"
#include "engine/scene/Texts.h"
#include "support/client/ViewTest.h"

namespace client {
namespace {

using TextsTest = support::ViewTest;

const std::filesystem::path SharedList = "client/ui/text/LanguageKeys.inc";

// What each line of the client's files that starts with `prefix` says up to `end`, by file (relative to src).
std::map<std::filesystem::path, std::vector<std::string>> Lines(std::string_view prefix, std::string_view end) {
  const auto src = support::SourceFolder() / "src";
  std::map<std::filesystem::path, std::vector<std::string>> found;
  for (const auto& file : std::filesystem::recursive_directory_iterator(src / "client")) {
    if (!file.is_regular_file()) continue;
    std::istringstream code(ReadFile(file.path()).value());
    for (std::string line; std::getline(code, line);)
      if (line.starts_with(prefix) && line.ends_with(end))
        found[file.path().lexically_relative(src)].push_back(
            line.substr(prefix.size(), line.size() - prefix.size() - end.size()));
  }
  return found;
}

// The lists of keys that code names: the shared one, and each screen folder's own <Folder>Texts.h.
std::map<std::filesystem::path, std::vector<std::string>> KeyLists() { return Lines("TEXT_KEY(", ");"); }

TEST_F(TextsTest, EveryListedKeyHasATextAndOneList) {
  const auto lists = KeyLists();
  ASSERT_TRUE(lists.contains(SharedList));
  EXPECT_GT(lists.size(), 1);
  std::map<std::string, std::filesystem::path> listOf;
  for (const auto& [list, keys] : lists) {
    for (const auto& key : keys) {
      EXPECT_TRUE(Texts::Resolve(key)) << key << " in " << list << " has no text";
      if (const auto [first, isNew] = listOf.emplace(key, list); !isNew)
        ADD_FAILURE() << key << " is in " << first->second << " and in " << list;
    }
  }
  EXPECT_EQ(Language::GetText("NoSuchKey"), "NoSuchKey");
}

// A screen folder's texts are worded in the file named after its layouts' folder: PVEMapTexts.h in PVEMap.json.
TEST_F(TextsTest, AScreenFoldersTextsAreInItsFile) {
  auto lists = KeyLists();
  lists.erase(SharedList);
  for (const auto& [list, keys] : lists) {
    const std::string name = list.filename().string();
    const auto file = support::SourceFolder() / "content/Config/Language" / (name.substr(0, name.size() - 7) + ".json");
    const auto texts = ParseJson<OrderedMap<std::string, std::string>>(ReadFile(file).value_or("{}"));
    for (const auto& key : keys) EXPECT_TRUE(texts.Find(key)) << key << " of " << list << " is not in " << file;
  }
}

// A screen folder's list holds what only that folder names: other code takes a text from the shared list.
TEST_F(TextsTest, OnlyItsOwnFolderIncludesAScreenFoldersTexts) {
  auto lists = KeyLists();
  lists.erase(SharedList);
  ASSERT_FALSE(lists.empty());
  for (const auto& [user, includes] : Lines("#include \"", "Texts.h\"")) {
    for (const auto& include : includes) {
      const std::filesystem::path list = include + "Texts.h";
      if (!lists.contains(list)) continue;
      EXPECT_TRUE(user.string().starts_with(list.parent_path().string() + '/'))
          << user << " includes " << list << "; a text that two folders name is shared";
    }
  }
}

TEST_F(TextsTest, AgesRoundHalvesToEven) {
  const std::pair<float, const char*> cases[] = {
      {-1, "Just now"},  {0.5f / 24, "Just now"}, {0.6f / 24, "1 h ago"}, {2.5f / 24, "2 h ago"}, {1, "24 h ago"},
      {1.5f, "2 d ago"}, {2.5f, "2 d ago"},       {7, "7 d ago"},         {7.1f, "Over 7 d ago"}};
  for (const auto& [days, text] : cases) EXPECT_EQ(DaysAgoHelper::ToString(days), text) << days;
}

// A name in right-to-left letters, or with marks that set a direction, keeps to its own place in our sentence; other
// names and numbers are filled in as they are.
TEST_F(TextsTest, ANameThatSetsADirectionIsIsolatedInTheSentence) {
  const std::pair<std::string, std::string> cases[] = {{"سارة🌙", "\u2068سارة🌙\u2069 invites you to a room."},
                                                       {"Ash\u202E", "\u2068Ash\u202E\u2069 invites you to a room."},
                                                       {"Juniper 🌙", "Juniper 🌙 invites you to a room."},
                                                       {"", " invites you to a room."}};
  for (const auto& [name, text] : cases) EXPECT_EQ(Language::RecvRoomInviteRequest(name), text) << name;
}

TEST_F(TextsTest, ANumberedTextThatLacksTheLanguageIsMissing) {
  I18NLanguage::Init();
  EXPECT_EQ(I18NLanguage::GetTextByKey(1001), "Settings");
  EXPECT_EQ(I18NLanguage::GetTextByKey(42), "42");
  LiveController::Instance().Config.LanguageId = 9;
  I18NLanguage::Init();
  LiveController::Instance().Config.LanguageId = 0;
  EXPECT_EQ(I18NLanguage::GetTextByKey(1001), "1001");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("42 Missing Language!", "1001 Missing Language!"));
}

}  // namespace
}  // namespace client
