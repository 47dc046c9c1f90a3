#pragma once

#include "models/social/Chat.h"

namespace client {

// Emoji travel as lines of content type `Texture` whose content is the emoji's index in "Emojis.json", in decimal.
// The table is read at the first use, and kept.
namespace EmojiParse {

inline constexpr const char* EmojisTable = "Emojis.json";

// Every row, in table order.
const List<Shared<Emoji>>& Emojis();
// The emoji that a `Texture` line names; empty for anything that is no index of the table, as a peer may send.
Shared<Emoji> EmojiOf(const ChatMessage& message);
// The one-line form of a line: the text, or "[placeholder]" for an emoji. Empty for an emoji that the table lacks and
// for an unknown content type.
std::string GetRealMsgText(const ChatMessage& message);
// Of the emoji whose `Preview` has that name, a copy's "(Clone)" left out; empty when none has it.
std::optional<std::string> GetPlaceholder(const std::string& name);
Shared<Emoji> GetEmoji(const std::string& previewName);
// Outgoing text is sent as typed: placeholders in text stay text.
inline const std::string& ParsePlaceholders(const std::string& text) { return text; }

}  // namespace EmojiParse
}  // namespace client
