/*
 * Checks the chat tables for gaps and repeats: emojis with their sprites, phrases, welcoming
 * speeches and the family identity names. The sets of previews and placeholders span the whole
 * emoji table, so a repeat anywhere in it makes insert report false and fails the test.
 */
#include <set>

#include "common/config/ConfigManager.h"
#include "models/content/ContentCheck.h"
#include "models/social/Chat.h"

namespace models {
namespace {

TEST_F(Content, EveryEmojiHasItsFramesAndAPictureOfItsOwnForThePicker) {
  const auto emojis = ConfigManager::Instance().Get<List<Shared<Emoji>>>("Emojis.json");
  // An empty table would pass the loop below without a single check.
  ASSERT_FALSE(emojis->empty());
  std::set<std::string> previews, placeholders;
  for (const auto& emoji : *emojis) {
    SCOPED_TRACE(emoji->Preview);
    EXPECT_TRUE(previews.insert(emoji->Preview).second) << "a second emoji has this picture";
    EXPECT_TRUE(placeholders.insert(emoji->Placeholder).second) << "a second emoji has " << emoji->Placeholder;
    ExpectSprite(emoji->Atlas, emoji->Preview);
    EXPECT_GT(emoji->Sprites.size(), 1u) << "an emoji is animated";
    for (const std::string& frame : emoji->Sprites) ExpectSprite(emoji->Atlas, frame);
  }
}

TEST_F(Content, ThePhrasesAndTheFamilysWelcomesAreThere) {
  for (const char* table : {"ChatPhrases.json", "WelcomingSpeeches.json"}) {
    const auto lines = ConfigManager::Instance().Get<List<std::string>>(table);
    EXPECT_FALSE(lines->empty()) << table;
    for (const std::string& line : *lines) EXPECT_FALSE(line.empty()) << table;
  }
  // The count is pinned, so adding or removing a name means changing it here too.
  EXPECT_EQ(ConfigManager::Instance().Get<List<std::string>>("FamilyIdentityDisplayName.json")->size(), 14u);
}

}  // namespace
}  // namespace models
