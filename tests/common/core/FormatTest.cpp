#include "common/core/Format.h"

#include <gmock/gmock.h>

#include <chrono>

#include "common/core/Letters.h"
#include "common/core/Strings.h"
#include "common/core/time/Clock.h"
#include "common/core/time/DateTime.h"

namespace common {
namespace {

TEST(Format, FillsPlaceholders) {
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1}{0}{{{1}}}", "a", true), "Truea{True}"},
      {Format("{0,-4}|{0,4}|{1,3}", 12, "é"), "12  |  12|  é"},
      {Format("{0:00} {0:D3} {1:N0} {2:X2} {0:F1}", 7, -1234567, 10), "07 007 -1,234,567 0A 7.0"},
      {Format("{0:F1} {0:0.##} {1:0.##} {2:P0} {3:F0}", 1.256, 3.0, 0.5, -0.2), "1.3 1.26 3 50% 0"},
      {Format("{0} {1} {2}", 0.1f, 3.0, INT64_MIN), "0.1 3 -9223372036854775808"},
      {Format("{0} {1}", DayOfWeek::Friday, DayOfWeek(9)), "Friday 9"},
      {Format("{0:mm\\:ss.fff} {0}", TimeSpan::FromMilliseconds(90'045)), "01:30.045 00:01:30.045"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  for (const char* bad : {"{1}", "{x}", "{0", "}", "{0:Q}"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Strings, LimitsCountUtf16Units) {
  EXPECT_EQ(Utf16Length("a连😀"), 4);
  EXPECT_EQ(Utf16Prefix("a连😀", 3), "a连");
  EXPECT_EQ(Utf16Prefix("a连😀", 4), "a连😀");
}

// A limit must hold for what a stranger sends: a byte that is no character counts as one, and ends a prefix.
TEST(Strings, TellWellFormedUtf8AndCountEveryStrayByte) {
  const struct {
    std::string_view text;
    bool wellFormed;
    int32_t units;
    std::string_view prefixOfTwo;
  } cases[] = {
      {"", true, 0, ""},
      {"ab", true, 2, "ab"},
      {"\xC3\xA9\xF4\x8F\xBF\xBF", true, 3, "\xC3\xA9"},  // é, then the last character of all
      {"a\x80\x80\x80\x80", false, 5, "a"},               // stray continuation bytes
      {"\xC0\xAF", false, 2, ""},                         // an overlong slash
      {"\xE0\x80\xAF", false, 3, ""},                     // another
      {"\xED\xA0\x80", false, 3, ""},                     // a surrogate
      {"\xF4\x90\x80\x80", false, 4, ""},                 // above U+10FFFF
      {"ab\xE8\xBF", false, 4, "ab"},                     // cut short
      {"\xFF", false, 1, ""},
  };
  for (const auto& [text, wellFormed, units, prefixOfTwo] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_EQ(IsUtf8(text), wellFormed);
    EXPECT_EQ(Utf16Length(text), units);
    EXPECT_EQ(Utf16Prefix(text, 2), prefixOfTwo);
  }
  EXPECT_EQ(Utf16Length(std::string(1'500'000, '\x80')), 1'500'000);
}

// A limit in letters cuts between two letters, never inside one, and stops at a byte that is no character; a text of
// letters of many units spends more of it.
TEST(Strings, LimitsCountLettersAndCutBetweenThem) {
  const struct {
    std::string_view text;
    int32_t letters, spent;
    std::string_view prefixOfTwo;
  } cases[] = {
      {"", 0, 0, ""},
      {"Cafe\u0301!", 5, 5, "Ca"},
      {"e\u0301e\u0301e", 3, 3, "e\u0301e\u0301"},                     // accents join the letter before them
      {"👍🏽👍🏽", 2, 4, "👍🏽"},                          // eight units
      {"👨\u200d👩\u200d👧a", 2, 5, ""},                                  // a family of eight units, and a letter
      {"🇯🇵🇫🇷🇮", 3, 5, "🇯🇵"},                                           // two flags and a half
      {"\u1100\u1161\u11a8\uac00\u11a8", 2, 3, "\u1100\u1161\u11a8"},  // Hangul syllables, spelt and whole
      {"a\r\nb", 3, 3, "a\r\n"},
      {"\u0600\u0661\u0662", 2, 2, "\u0600\u0661\u0662"},  // a sign joins the number after it
      {"a\u0301\x80"
       "b",
       3, 3, "a\u0301"},  // a stray byte is a letter of its own, and ends a cut
  };
  for (const auto& [text, letters, spent, prefixOfTwo] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_EQ(LetterCount(text), letters);
    EXPECT_EQ(LimitSpent(text), spent);
    EXPECT_EQ(LimitPrefix(text, 2), prefixOfTwo);
  }
}

// A name of braille blanks passed for one. A text is blank when all that it holds shows nothing, alone or in a row of
// its kind; one thing that shows makes it no blank, beside blanks or made of a letter and its marks.
TEST(Letters, TellATextThatShowsNothing) {
  const struct {
    std::string_view what, text;
  } nothing[] = {
      {"nothing at all", ""},
      {"white space and the soft hyphen", "\t\n\v\f\r \u0085\u00a0\u00ad"},
      {"spaces of every width", "\u1680\u2000\u2005\u200a\u2028\u2029\u202f\u205f\u3000"},
      {"marks of direction", "\u061c\u200e\u200f\u202a\u202e\u2066\u2069\u206f"},
      {"zero-width marks", "\u034f\u17b4\u17b5\u180e\u200b\u200c\u200d\u2060\u2064\ufeff\ufe00\ufe0f\ufff9\ufffb"},
      {"the object replacement character, which the client draws as nothing", "\ufffc"},
      {"fillers", "\u115f\u1160\u3164\uffa0\U00016fe4"},
      {"the blanks of braille, shorthand and music", "\u2800\U0001bca0\U0001bca3\U0001d159\U0001d173\U0001d17a"},
      {"tags and selectors", "\U000e0001\U000e0020\U000e007f\U000e0100\U000e01ef"},
  };
  for (const auto& [what, text] : nothing) {
    EXPECT_TRUE(IsBlank(text)) << what;
    EXPECT_TRUE(IsBlank(std::string(text) + std::string(text) + std::string(text))) << what;
  }
  const struct {
    std::string_view what;
    std::vector<std::string_view> texts;
  } shows[] = {
      {"letters of several scripts", {"a", "\u0416", "\u0644", "\u8fde", "\ud55c", "\u0e01", "_"}},
      {"emoji, a flag and letters with their marks", {"\U0001f600", "\U0001f1ef\U0001f1f5", "e\u0301", "\u0928\u093f"}},
      {"the neighbours of blanks", {"\u2801", "\u3163", "\u2010", "\u205e", "\U0001d158", "\u00a1", "\ufffd"}},
      {"what shows among blanks", {"\u2800\u2800a", "\u200b\u200bx\u200b", "\u3000\U0001f600"}},
      {"a stray byte, which shows as a mark", {"\x80", "\u200b\xff"}},
  };
  for (const auto& [what, texts] : shows) {
    for (const std::string_view text : texts)
      EXPECT_FALSE(IsBlank(text)) << what << ": " << testing::PrintToString(std::string(text));
  }
}

TEST(DateTime, FollowsTheCalendar) {
  const DateTime leapDay(2024, 2, 29, 14, 7, 9);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(leapDay.AddMonths(12).ToString(), "2025-02-28T14:07:09");
  EXPECT_EQ(leapDay.AddSeconds(1e300).Year(), 9999);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, AndTimeSpanReadTheirTexts) {
  EXPECT_EQ(DateTime::Parse("2021-01-01T00:00:00.5Z")->ToString(), "2021-01-01T00:00:00.5Z");
  EXPECT_EQ(DateTime::Parse("2021-01-01 08:00:00+08:00")->ToUniversalTime(), DateTime(2021, 1, 1));
  EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5")->ToString(), "-1.02:03:04.5");
  for (const char* bad : {"", "2021-13-01", "2021-01-01T24:00", "1:2:3:4"}) {
    EXPECT_FALSE(DateTime::Parse(bad) || TimeSpan::Parse(bad)) << bad;
  }
}

// A test's steps once stayed on the clock after it, so that a later test of the same program read the time an hour
// ahead of a server in another process: released, the date follows the system again, and the monotonic time does not.
TEST(Clock, FrozenMovesOnlyWhenAdvancedAndNeverJumpsBackAndReleasedFollowsTheSystemAgain) {
  Clock::Freeze();
  const Stopwatch watch;
  const DateTime start = DateTime::UtcNow();
  Clock::Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(watch.ElapsedMilliseconds(), 3'600'000);
  EXPECT_EQ(DateTime::UtcNow(), start.AddHours(1));
  Clock::Freeze(false);
  EXPECT_GE(watch.ElapsedMilliseconds(), 3'600'000);
  EXPECT_GE(DateTime::UtcNow(), start.AddHours(1));

  Clock::Release();
  const auto system = std::chrono::system_clock::now().time_since_epoch();
  EXPECT_LT(std::chrono::abs(std::chrono::nanoseconds(Clock::SinceUnixEpoch().Ticks * 100) - system),
            std::chrono::minutes(1));
  EXPECT_GE(watch.ElapsedMilliseconds(), 3'600'000);
}

}  // namespace
}  // namespace common
