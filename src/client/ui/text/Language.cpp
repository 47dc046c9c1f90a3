/*
 * Holds the table of display texts behind both the code's TextKey constants and the layouts' keys.
 * Init loads it and hands Find to the layouts; a lookup before that finds nothing, and GetText
 * returns the key itself.
 */
#include "client/ui/text/Language.h"

#include "common/config/ConfigManager.h"
#include "engine/scene/Texts.h"

namespace client {
namespace {

using TextTable = OrderedMap<std::string, std::string>;

Shared<TextTable> texts;

// Returns none for an unknown key, leaving the fallback to the caller.
std::optional<std::string> Find(std::string_view key) {
  const std::string* text = texts ? texts->Find(std::string(key)) : nullptr;
  return text ? std::optional(*text) : std::nullopt;
}

// Letters written right to left, and the marks that set a direction.
bool SetsDirection(char32_t point) {
  return (point >= 0x0590 && point <= 0x08FF) || (point >= 0xFB1D && point <= 0xFDFF) ||
         (point >= 0xFE70 && point <= 0xFEFF) || (point >= 0x10800 && point <= 0x10FFF) ||
         (point >= 0x1E800 && point <= 0x1EFFF) || point == 0x200E || point == 0x200F ||
         (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

}  // namespace

std::string IsolateDirection(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length of a UTF-8 sequence. A stray continuation byte counts as one,
    // so the scan always moves on.
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Keeps the lead byte's payload bits. For the bytes D7 90 that is 0x17, and the next six bits
    // make it 0x05D0, which sets a direction.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    // The second bound stops a sequence cut off at the end of the text from reading past it.
    for (size_t next = 1; next < length && at + next < text.size(); ++next)
      point = (point << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
    if (SetsDirection(point)) return "\u2068" + std::string(text) + "\u2069";
    at += length;
  }
  return std::string(text);
}

// Looked up at each call, so the constants can exist before Init has run.
std::string TextKey::operator()() const { return Language::GetText(Key); }

void Language::Init() {
  auto& configs = ConfigManager::Instance();
  texts = configs.Exists("Language.json") ? configs.Create<TextTable>("Language.json") : nullptr;
  Texts::SetResolver(Find);
}

std::string Language::GetText(std::string_view key) { return Find(key).value_or(std::string(key)); }

}  // namespace client
