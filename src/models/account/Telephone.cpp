/*
 * Builds, splits and checks phone accounts such as "86_13800138000". `Parse` runs both checks on
 * the trimmed pieces, and `Readable` formats only what passes them. `CheckMobile` walks through
 * the number one UTF-8 character at a time.
 */
#include "models/account/Telephone.h"

#include <algorithm>
#include "common/core/Format.h"

namespace models::Telephone {

namespace {

// Where each script's ten digits begin, in the basic plane.
constexpr char32_t Zeros[] = {0x30,   0x660,  0x6F0,  0x7C0,  0x966,  0x9E6,  0xA66,  0xAE6,  0xB66,  0xBE6,
                              0xC66,  0xCE6,  0xD66,  0xDE6,  0xE50,  0xED0,  0xF20,  0x1040, 0x1090, 0x17E0,
                              0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                              0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

bool IsDigit(char32_t character) {
  return std::ranges::any_of(Zeros, [&](char32_t zero) { return character >= zero && character <= zero + 9; });
}

// Takes the first character off the text. Gives 0 for a broken one, or one beyond the basic plane.
char32_t TakeCharacter(std::string_view& text) {
  const ByteSpan bytes = AsBytes(text);
  // The lead byte tells the length; a stray continuation byte or the lead of a four-byte character
  // gives 0. The text must not be empty, as its first byte is read unchecked.
  const size_t length = bytes[0] < 0x80 ? 1 : bytes[0] >> 5 == 0b110 ? 2 : bytes[0] >> 4 == 0b1110 ? 3 : 0;
  if (length == 0 || length > bytes.size()) return 0;
  // For the bytes D9 A0, the mask leaves 0x19; shifted by six bits and joined with 0x20, that
  // makes 0x660, an Arabic zero.
  char32_t character = bytes[0] & (0xFF >> length);
  for (const uint8_t next : bytes.subspan(1, length - 1)) {
    if (next >> 6 != 0b10) return 0;
    character = character << 6 | (next & 0x3F);
  }
  text.remove_prefix(length);
  // Refuses characters written longer than needed: C0 B0 decodes to 0x30, which fits one byte, so
  // it gives 0.
  return length == (character < 0x80 ? 1 : character < 0x800 ? 2 : 3) ? character : 0;
}

}  // namespace

std::string Make(std::string_view nationCode, std::string_view mobile) {
  return Format("{0}_{1}", Trim(nationCode), Trim(mobile));
}

Parsed Parse(std::string_view account) {
  const std::vector<std::string> pieces = Split(account, '_');
  // Without an underscore both parts stay empty and the result is not valid.
  if (pieces.size() < 2) return {};
  const std::string nationCode(Trim(pieces[0])), mobile(Trim(pieces[1]));
  return {nationCode, mobile, CheckNationCode(nationCode) && CheckMobile(mobile)};
}

std::string Readable(std::string_view account) {
  const Parsed phone = Parse(account);
  return phone.IsValid ? Format("+{0} {1}", phone.NationCode, phone.Mobile) : "";
}

bool CheckNationCode(std::string_view nationCode) { return nationCode == "86"; }

bool CheckMobile(std::string_view mobile) {
  if (mobile.empty()) return false;
  while (!mobile.empty()) {
    // A broken character comes back as 0, which is no digit. Stopping here also matters because
    // the text may not have been shortened.
    if (!IsDigit(TakeCharacter(mobile))) return false;
  }
  return true;
}

}  // namespace models::Telephone
