#include "server/core/Texts.h"

#include <algorithm>

#include "common/core/Letters.h"
#include "common/core/Strings.h"
#include "server/core/Requests.h"

namespace server {
namespace {

// Calls `visit` with each character of a well-formed text, until it returns false; gives whether it never did.
template <class Visit>
bool EveryCharacter(std::string_view text, Visit visit) {
  for (size_t length; !text.empty(); text.remove_prefix(length)) {
    if ((length = Utf8CharacterAt(text)) == 0) return false;
    const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
    char32_t character = length == 1 ? byte(0) : byte(0) & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) character = character << 6 | (byte(i) & 0x3f);
    if (!visit(character)) return false;
  }
  return true;
}

// C0, delete and C1.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

bool IsBreak(char32_t c) { return c == '\t' || c == '\n' || c == '\r'; }

bool ShowsNothing(char32_t c) {
  constexpr std::pair<char32_t, char32_t> blanks[] = {
      {0x09, 0x0d},     {0x20, 0x20},     {0x85, 0x85},       {0xa0, 0xa0},       {0xad, 0xad},      {0x34f, 0x34f},
      {0x61c, 0x61c},   {0x115f, 0x1160}, {0x1680, 0x1680},   {0x17b4, 0x17b5},   {0x180b, 0x180f},  {0x2000, 0x200f},
      {0x2028, 0x202f}, {0x205f, 0x206f}, {0x3000, 0x3000},   {0x3164, 0x3164},   {0xfe00, 0xfe0f},  {0xfeff, 0xfeff},
      {0xffa0, 0xffa0}, {0xfff9, 0xfffb}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff}};
  return std::ranges::any_of(blanks, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

}  // namespace

int32_t CheckText(std::string_view text, int32_t letters, int32_t invalid) {
  return CheckText(text, letters, invalid, invalid);
}

int32_t CheckText(std::string_view text, int32_t letters, int32_t invalid, int32_t tooLong, TextShape shape) {
  if (!IsUtf8(text)) return invalid;
  const bool printable =
      EveryCharacter(text, [shape](char32_t c) { return !IsControl(c) || (shape == TextShape::Box && IsBreak(c)); });
  if (!printable) return invalid;
  return LimitSpent(text) <= letters ? EC::Success : tooLong;
}

void RequireText(std::string_view text, int32_t letters, int32_t invalid) {
  RequireSuccess(CheckText(text, letters, invalid));
}

void RequireText(std::string_view text, int32_t letters, int32_t invalid, int32_t tooLong, TextShape shape) {
  RequireSuccess(CheckText(text, letters, invalid, tooLong, shape));
}

bool IsBlank(std::string_view text) { return EveryCharacter(text, ShowsNothing); }

std::string Bounded(std::string_view text, int32_t letters) { return std::string(LimitPrefix(text, letters)); }

}  // namespace server
