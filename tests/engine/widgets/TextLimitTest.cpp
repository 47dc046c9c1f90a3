// A field's limit counted UTF-16 units: an emoji took two, and the last letter typed went unseen, or an accent was
// lost. It counts what the player sees as one letter, and the server's count of the same limit never says more.

#include "common/core/Format.h"
#include "common/core/Letters.h"
#include "engine/widgets/TextField.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

using TextLimitTest = support::SceneTest;

TEST_F(TextLimitTest, AFieldKeepsAsManyLettersAsThePlayerSeesAndTheServerCountsNoMore) {
  const std::string chatLine = std::string(40, 'a') + "😀" + std::string(39, 'b');
  const struct {
    std::string what;
    int limit;
    std::string typed;
    std::string kept;
  } cases[] = {
      {"a chat line with an emoji", 80, chatLine + "c", chatLine},
      {"a family's name with an emoji", 7, "Oak🌲Elmx", "Oak🌲Elm"},
      {"a right-to-left name", 10, "Layla🌟ليلىx", "Layla🌟ليلى"},
      {"a family's name of the same", 7, "Layla🌟ليلى", "Layla🌟ل"},
      {"an accent typed at the limit", 4, "Cafe\u0301s", "Cafe\u0301"},
      {"a flag", 7, "🇯🇵Tokyoab", "🇯🇵Tokyoa"},
      {"an emoji joined of three", 7, "Oak👨‍👩‍👧Elmx", "Oak👨‍👩‍👧Elm"},
      {"a skin tone", 3, "👍🏽ok!", "👍🏽ok"},
      // Letters of many units spend more: four flags are sixteen units.
      {"nothing but flags", 6, "🇯🇵🇫🇷🇮🇹🇩🇪", "🇯🇵🇫🇷🇮🇹"},
  };
  for (const auto& [what, limit, typed, kept] : cases) {
    SCOPED_TRACE(what);
    Node& field =
        driver.Build(Format("TextField {{ id: name; anchors.centerIn: parent; width: 900; limit: {0} }}", limit));
    driver.Type("name", typed);
    EXPECT_EQ(driver.Get<TextField>("name").Text(), kept);
    EXPECT_EQ(TextField::LimitSpent(kept), limit);
    EXPECT_EQ(common::LimitSpent(kept), limit);  // and the server counts the same
    field.Destroy();
    driver.Step();
  }
  // A text that code sets keeps as much of its start.
  driver.Build("TextField { id: name; limit: 7 }");
  driver.Get<TextField>("name").SetText("Oak🌲Elmwood");
  EXPECT_EQ(driver.Get<TextField>("name").Text(), "Oak🌲Elm");
}

// The server cannot ask Qt: its coarser split must never find more letters than the field's, whatever the character
// and whatever stands beside it.
TEST_F(TextLimitTest, TheServersCountOfAnyCharacterIsNeverMoreThanTheFields) {
  // Each context puts the character after something that it may join, and before something that may join it.
  const std::string before[] = {"a", "🇯", "👨\u200d", "\u1100", "\uac00", "\uac01", "\u1161", "\u0600", "\r"};
  int compared = 0;
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || (c >= 0x40000 && c < 0xE0000)) continue;
    std::string character;  // in UTF-8
    const auto last = [&](int shift) { return char(0x80 | ((c >> shift) & 0x3f)); };
    if (c < 0x80)
      character = {char(c)};
    else if (c < 0x800)
      character = {char(0xc0 | c >> 6), last(0)};
    else if (c < 0x10000)
      character = {char(0xe0 | c >> 12), last(6), last(0)};
    else
      character = {char(0xf0 | c >> 18), last(12), last(6), last(0)};
    // Beyond the scripts that join letters, Hangul and the flags' halves, a mark joins a letter as any other does.
    const bool joinsLetters = c < 0x3000 || (c >= 0xA960 && c <= 0xD7FF) || (c >= 0x1F1E6 && c <= 0x1F1FF);
    for (const std::string& first : before) {
      std::string text = first;
      text.append(character).append(character).append("a");
      ASSERT_LE(common::LetterCount(text), TextField::Letters(text))
          << std::hex << "U+" << uint32_t(c) << " after " << first;
      ++compared;
      if (!joinsLetters) break;
    }
  }
  EXPECT_GT(compared, 300'000);
}

}  // namespace
}  // namespace engine
