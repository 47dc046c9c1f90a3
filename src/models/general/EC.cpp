/*
 * Turns a result code into text, falling back to its digits so that a bad table never stops a
 * message.
 */
#include "models/general/EC.h"

#include "common/config/ConfigManager.h"

namespace models::EC {

std::string TextOf(int32_t errorCode, std::span<const FormatArgument> arguments) {
  // Held in a local because text points into this table.
  const auto texts = ConfigManager::Instance().TryGet<OrderedMap<int32_t, std::string>>("ErrorCode.json");
  const std::string* text = texts ? texts->Find(errorCode) : nullptr;
  try {
    return text ? FormatList(*text, arguments) : ToText(errorCode);
  } catch (const FormatError&) {
    return ToText(errorCode);
  }
}

}  // namespace models::EC
