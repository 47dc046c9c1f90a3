/*
 * Keeps a talk as a text file with one record per line: Append encodes a message and adds it at
 * the end, and ReadAll splits the file and decodes each entry. Serialized bytes may contain line
 * breaks, so the Base64 step is what lets a line break end a record.
 */
#include "client/chat/ChatHistoryFile.h"

#include <fstream>

#include "common/bytes/TextCodes.h"
#include "common/core/log/Logger.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "serialisation/codec/MessagePackSerializer.h"

namespace client {

ChatHistoryFile::ChatHistoryFile(int32_t ownerId, int32_t friendId)
    : m_path(DataFolders::Persistent() / "chat" / std::to_string(ownerId) / std::to_string(friendId)) {}

std::string ChatHistoryFile::Encode(const ChatMessage& line) {
  return Base64::Encode(MessagePackSerializer::Serialize(line));
}

ChatLine ChatHistoryFile::Decode(std::string_view text) {
  const Bytes bytes = Base64::Decode(text);
  auto line = New<ChatMessage>(MessagePackSerializer::Deserialize<ChatMessage>(bytes));
  // Refusing such a record here makes ReadAll skip it, so each line it returns has a sender.
  if (!line->Sender) throw std::invalid_argument("The line has no sender.");
  return line;
}

bool ChatHistoryFile::Append(const ChatMessage& line) {
  std::ofstream file;
  try {
    CreateFolders(m_path.parent_path());
    file = OpenOwnerOnly(m_path, std::ios::binary | std::ios::app);
  } catch (const std::filesystem::filesystem_error&) {
  }
  // After a folder error the stream was never opened; writing to it then fails, so the one check
  // of good() below covers both cases.
  if (file) file << Encode(line) << '\n' << std::flush;
  const bool written = file.good();
  if (!written && !m_failed)
    Logger::LogWarning(Format("The chat history {0} cannot be written; this talk is not kept.", m_path.string()));
  m_failed = m_failed || !written;
  return written;
}

std::vector<ChatLine> ChatHistoryFile::ReadAll() const {
  std::vector<ChatLine> lines;
  std::ifstream file(m_path, std::ios::binary);
  if (!file) return lines;
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Lines end with LF, CR LF or CR.
  size_t number = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    const std::string_view entry = std::string_view(text).substr(start, end - start);
    // For "ab\r\ncd" the first entry ends at 2 and the next starts at 4. Without a final line
    // break, end equals the size, which compare accepts, and the loop stops.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    // Empty lines count too, so that the warning gives the position in the file.
    ++number;
    if (entry.empty()) continue;
    try {
      lines.push_back(Decode(entry));
    } catch (const std::exception& failure) {
      Logger::LogWarning(Format("Line {0} of the chat history {1} is damaged and left out: {2}", number,
                                m_path.string(), failure.what()));
    }
  }
  return lines;
}

}  // namespace client
