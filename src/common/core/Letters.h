#pragma once

#include <cstdint>
#include <string_view>

// Limits on what players type count letters: what a player sees as one character, such as a letter with its accents,
// a flag or an emoji joined of several. A letter that takes many UTF-16 units spends more of a limit, so that no text
// grows far beyond what its limit once let through: a text within a limit of N holds at most N letters and
// UnitsPerLetter * N units.
namespace common {

constexpr int32_t UnitsPerLetter = 2;

// The letters of a well-formed text. This split is coarser than the one that the client's fields use: where it cannot
// tell, it joins, so that it never counts more letters than a field does. A byte that starts no well-formed character
// counts one letter.
int32_t LetterCount(std::string_view text);
// How much of a limit the text spends: its letters, or its units shared out UnitsPerLetter a letter, whichever is more.
int32_t LimitSpent(int32_t letters, int32_t units);
int32_t LimitSpent(std::string_view text);
// The longest well-formed start of the text that spends at most `limit` and ends between two letters.
std::string_view LimitPrefix(std::string_view text, int32_t limit);

// Whether a well-formed text shows nothing: it holds only white space, of any width, and the invisible marks that
// format a text (zero-width spaces and joiners, the byte order mark, direction marks, overrides and isolates), the
// object replacement character, which stands for something that the text does not hold, the fillers that stand for no
// letter and the blanks of braille and of music, or nothing at all. A name or a line that a player sends must show
// something. A text that is not well-formed is not blank.
bool IsBlank(std::string_view text);

}  // namespace common
