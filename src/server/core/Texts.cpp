#include "server/core/Texts.h"

#include "common/core/Strings.h"
#include "server/core/Requests.h"

namespace server {

int32_t CheckText(std::string_view text, int32_t units, int32_t invalid) {
  return CheckText(text, units, invalid, invalid);
}

int32_t CheckText(std::string_view text, int32_t units, int32_t invalid, int32_t tooLong) {
  if (!IsUtf8(text)) return invalid;
  return Utf16Length(text) <= units ? EC::Success : tooLong;
}

void RequireText(std::string_view text, int32_t units, int32_t invalid) {
  RequireSuccess(CheckText(text, units, invalid));
}

void RequireText(std::string_view text, int32_t units, int32_t invalid, int32_t tooLong) {
  RequireSuccess(CheckText(text, units, invalid, tooLong));
}

std::string Bounded(std::string_view text, int32_t units) { return std::string(Utf16Prefix(text, units)); }

}  // namespace server
