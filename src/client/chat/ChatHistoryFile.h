#pragma once

#include <filesystem>
#include <vector>

#include "client/chat/ChatChannel.h"

namespace client {

// The private talk of one account with one friend, kept on the device: "chat/<own user id>/<friend's user id>" in the
// profile's data folder, so that the accounts of one device never read each other's talks. Each line of the file is
// the Base64 text of one compressed line record, written as it comes, so a killed client loses nothing.
class ChatHistoryFile {
 public:
  ChatHistoryFile(int32_t ownerId, int32_t friendId);

  const std::filesystem::path& Path() const { return m_path; }

  // Appends one line, flushed at once. A failure is logged once for the file, and the talk goes on without it.
  bool Append(const ChatMessage& line);
  // Every line, oldest first; none for a missing file. A line that does not decode is skipped with a warning.
  std::vector<ChatLine> ReadAll() const;

  static std::string Encode(const ChatMessage& line);
  // Throws for text that is no line.
  static ChatLine Decode(std::string_view text);

 private:
  std::filesystem::path m_path;
  bool m_failed = false;
};

}  // namespace client
