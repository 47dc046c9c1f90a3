/*
 * Judges text in a fixed order, encoding first, then characters, then length, and gives an error
 * code that the `RequireText` forms turn into a refusal.
 */
#include "server/core/Texts.h"

#include "common/core/Letters.h"
#include "common/core/Strings.h"
#include "server/core/Requests.h"

namespace server {
namespace {

// C0, delete and C1.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

bool IsBreak(char32_t c) { return c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

int32_t CheckText(std::string_view text, int32_t letters, int32_t invalid) {
  return CheckText(text, letters, invalid, invalid);
}

int32_t CheckText(std::string_view text, int32_t letters, int32_t invalid, int32_t tooLong, TextShape shape) {
  if (!IsUtf8(text)) return invalid;
  // A pasted "a\nb" passes as a `Box` and is invalid as a `Line`; other control characters fail in
  // both.
  const bool printable =
      EveryCharacter(text, [shape](char32_t c) { return !IsControl(c) || (shape == TextShape::Box && IsBreak(c)); });
  if (!printable) return invalid;
  // The limit is inclusive: with 20 letters allowed, 20 spent passes and 21 gives `tooLong`.
  return LimitSpent(text) <= letters ? EC::Success : tooLong;
}

void RequireText(std::string_view text, int32_t letters, int32_t invalid) {
  RequireSuccess(CheckText(text, letters, invalid));
}

void RequireText(std::string_view text, int32_t letters, int32_t invalid, int32_t tooLong, TextShape shape) {
  RequireSuccess(CheckText(text, letters, invalid, tooLong, shape));
}

std::string Bounded(std::string_view text, int32_t letters) { return std::string(LimitPrefix(text, letters)); }

}  // namespace server
