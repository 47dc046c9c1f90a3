/*
 * Finds the emoji behind a chat line or a preview name and gives its one-line text. All lookups go
 * through Emojis, so without the table they find nothing instead of failing.
 */
#include "client/chat/EmojiParse.h"

#include <charconv>

#include "common/config/ConfigManager.h"
#include "common/core/Format.h"

namespace client::EmojiParse {
namespace {

std::string WithoutClone(std::string name) {
  static constexpr std::string_view clone = "(Clone)";
  // Each search starts again at the front, so repeated suffixes all go: "Smile(Clone)(Clone)"
  // becomes "Smile".
  for (size_t at; (at = name.find(clone)) != std::string::npos;) name.erase(at, clone.size());
  return name;
}

}  // namespace

const List<Shared<Emoji>>& Emojis() {
  // The configuration keeps the one copy; without the table there are no emoji.
  static const List<Shared<Emoji>> none;
  const auto rows = ConfigManager::Instance().TryGet<List<Shared<Emoji>>>(EmojisTable);
  return rows ? *rows : none;
}

Shared<Emoji> EmojiOf(const ChatMessage& message) {
  if (message.ContentType != ChatMessageContentType::Texture) return nullptr;
  const std::string& content = message.Content;
  int64_t index = -1;
  const auto [end, failure] = std::from_chars(content.data(), content.data() + content.size(), index);
  // The whole content must be the number: "12" passes, while "12a", " 12" and an overflowing
  // number are refused. "-1" parses and is turned away by the range check below.
  if (failure != std::errc() || end != content.data() + content.size() || content.empty()) return nullptr;
  const auto& rows = Emojis();
  return index >= 0 && index < static_cast<int64_t>(rows.size()) ? rows[static_cast<size_t>(index)] : nullptr;
}

std::string GetRealMsgText(const ChatMessage& message) {
  switch (message.ContentType) {
    case ChatMessageContentType::Text:
      return message.Content;
    case ChatMessageContentType::Texture: {
      const auto emoji = EmojiOf(message);
      return emoji ? Format("[{0}]", emoji->Placeholder) : std::string();
    }
    default:
      return {};
  }
}

Shared<Emoji> GetEmoji(const std::string& previewName) {
  // Empty rows are passed over, and the first of several rows with the same preview wins.
  for (const auto& emoji : Emojis())
    if (emoji && emoji->Preview == previewName) return emoji;
  return nullptr;
}

std::optional<std::string> GetPlaceholder(const std::string& name) {
  const auto emoji = GetEmoji(WithoutClone(name));
  return emoji ? std::optional(emoji->Placeholder) : std::nullopt;
}

}  // namespace client::EmojiParse
