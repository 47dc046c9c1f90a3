/*
 * Rewrites the game's small markup as Qt styled text in one pass, character by character. Tags it
 * knows are translated, and other special characters are replaced so that they show as themselves.
 */
#include "engine/scene/Markup.h"

#include "common/core/Strings.h"
#include "engine/scene/Color.h"

namespace engine {
namespace {

constexpr std::string_view WordJoiner = "\u2060";  // has no width, and allows no line break

// Takes the text between the brackets; empty means that it is no known tag.
std::optional<std::string> TranslateTag(std::string_view tag) {
  constexpr std::string_view ColorStart = "color=";
  if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return '<' + std::string(tag) + '>';
  if (tag == "/color") return "</font>";
  const auto color = tag.starts_with(ColorStart) ? Color::Parse(tag.substr(ColorStart.size())) : std::nullopt;
  if (!color) return std::nullopt;
  const std::string rgba = color->ToString();
  // Qt wants alpha first: "#FF000080" becomes "#80FF0000".
  return "<font color=\"#" + rgba.substr(7) + rgba.substr(1, 6) + "\">";
}

}  // namespace

std::string MarkupToStyledText(std::string_view markup) {
  std::string styled;
  for (size_t i = 0; i < markup.size(); ++i) {
    const char c = markup[i];
    const size_t end = c == '<' ? markup.find('>', i) : std::string_view::npos;
    if (const auto tag =
            end == std::string_view::npos ? std::nullopt : TranslateTag(markup.substr(i + 1, end - i - 1))) {
      styled += *tag;
      i = end;
    } else if (c == '<') {
      // Only the bracket is consumed, so in "a < b <b>" the later tag is still recognised.
      styled += "&lt;";
    } else if (c == '&') {
      styled += "&amp;";
    } else if (c == '\n') {
      styled += "<br>";
    } else if (c == ' ' && styled.ends_with(' ')) {
      // Three spaces become a space, the entity and a space again, since the text then ends with a
      // semicolon.
      styled += "&nbsp;";  // styled text would fold a run of spaces into one
    } else {
      styled += c;
    }
  }
  return styled;
}

// The joiner becomes the first character of the tag's text, so `TranslateTag` matches nothing.
std::string EscapeMarkup(std::string_view text) { return ReplaceAll(text, "<", '<' + std::string(WordJoiner)); }

}  // namespace engine
