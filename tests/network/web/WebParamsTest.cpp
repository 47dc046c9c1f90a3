/*
 * Checks how parameters are written as query text and read back, and how values under one name are
 * merged.
 */
#include "network/web/WebParams.h"

#include <gmock/gmock.h>

namespace network {
namespace {

TEST(WebParamsTest, MakesSortedPairs) {
  const SortedParams params{{"b", "x y!~é"}, {"a", "1/2"}};
  EXPECT_EQ(WebParams::Make(params, true), "a=1%2f2&b=x+y!%7e%c3%a9");
  EXPECT_EQ(WebParams::Make(params, false), "a=1/2&b=x y!~é");
}

TEST(WebParamsTest, ParsesLeniently) {
  // Blanks around names and values go, "c" without a value is dropped, and the last "k" wins, cut
  // at its second equals sign.
  EXPECT_EQ(WebParams::Parse(" a = 1 &b=x+y&c&k=old&k=v=w", true),
            (SortedParams{{"a", "1"}, {"b", "x y"}, {"k", "v"}}));
  // Two surrogate halves join into one character, a lone half becomes U+FFFD, and malformed
  // escapes stay as written.
  const std::map<std::string, std::string> escapes{
      {"%C3%a9%2B", "é+"}, {"%u20AC%uD83D%uDE00", "€😀"}, {"%uD83Dx", "\uFFFDx"}, {"%zz%u12%4", "%zz%u12%4"}};
  for (const auto& [written, meant] : escapes) EXPECT_EQ(UrlHelper::FormDecode(written), meant);
}

TEST(NameValueCollectionTest, JoinsTheValuesOfOneNameInAnyCase) {
  const NameValueCollection values{{"b", "1"}, {"skip", "x"}, {"B", "2"}};
  EXPECT_EQ(values.ToSortedDictionary([](const auto& name, const auto&) { return name != "skip"; }),
            (SortedParams{{"b", "1,2"}}));
}

}  // namespace
}  // namespace network
