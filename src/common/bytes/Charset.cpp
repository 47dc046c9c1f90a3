/*
 * Converts a whole string in one iconv call, with UTF-8 on one side. Decoding and encoding run the
 * same routine with the two names swapped, and each call opens and closes its own converter, so no
 * state passes between calls.
 */
#include "common/bytes/Charset.h"

#include <iconv.h>

#include <memory>

#include "common/core/Errors.h"
#include "common/core/Strings.h"

namespace common::Charset {
namespace {

std::string Convert(std::string_view text, const std::string& from, const std::string& to) {
  std::string input(text);
  if (EqualsIgnoreCase(from, to)) return input;

  const iconv_t opened = iconv_open(to.c_str(), from.c_str());
  // iconv_open reports failure as -1 and not as null, so the test comes before `converter` takes
  // ownership and would close it.
  if (reinterpret_cast<intptr_t>(opened) == -1) throw FormatError("Cannot convert text from " + from + " to " + to);
  const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, &iconv_close);

  // No character grows beyond four times its bytes; the rest is for a byte-order mark.
  std::string output(input.size() * 4 + 4, '\0');
  char* in = input.data();
  char* out = output.data();
  size_t inLeft = input.size();
  size_t outLeft = output.size();
  if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
    throw FormatError("The text cannot be converted from " + from + " to " + to);
  }
  // `outLeft` is the room left unused: 3 bytes of input get 16, and if 13 remain, 3 are kept.
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::string Decode(std::string_view bytes, const std::string& charset) { return Convert(bytes, charset, Utf8); }

std::string Encode(std::string_view text, const std::string& charset) { return Convert(text, Utf8, charset); }

}  // namespace common::Charset
