#pragma once

#include <string>
#include <string_view>

#include "models/general/EC.h"

namespace server {

// What players type counts letters, as the client's fields do (`common/core/Letters.h`), and only well-formed UTF-8 is
// counted. Names and mottos are bounded wherever they are shown to someone else.
constexpr int32_t MaxNickNameLength = 20, MaxSignatureLength = 30;

// What a text may hold besides what is printed: a line no control character at all, a box of several lines (a
// complaint's) tabs and line breaks, which a player may paste there.
enum class TextShape { Line, Box };

// Text from the wire: well-formed UTF-8 without control characters, or `invalid` before its length is counted; then
// within a limit of `letters`, or `tooLong`. Gives the error code, or success.
int32_t CheckText(std::string_view text, int32_t letters, int32_t invalid = EC::InvalidArg);
int32_t CheckText(std::string_view text, int32_t letters, int32_t invalid, int32_t tooLong,
                  TextShape shape = TextShape::Line);
// The same, as a handler's refusal.
void RequireText(std::string_view text, int32_t letters, int32_t invalid = EC::InvalidArg);
void RequireText(std::string_view text, int32_t letters, int32_t invalid, int32_t tooLong,
                 TextShape shape = TextShape::Line);

// What others' answers may carry of a text kept from before these checks: its well-formed start within a limit of
// `letters`.
std::string Bounded(std::string_view text, int32_t letters);

}  // namespace server
