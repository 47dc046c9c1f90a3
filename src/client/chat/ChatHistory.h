#pragma once

#include <algorithm>
#include <deque>

#include "client/chat/ChatChannel.h"

namespace client {

// The last lines of a channel, oldest first, for a list that opens later.
class ChatHistory {
 public:
  explicit ChatHistory(size_t capacity) : m_capacity(capacity) {}

  void Add(const ChatLine& line) {
    if (m_lines.size() >= m_capacity) m_lines.pop_front();
    m_lines.push_back(line);
  }
  void Clear() { m_lines.clear(); }
  // Whether a notice of the server's (a line of no sender) with that text is kept.
  bool HoldsNotice(const models::ChatMessage& line) const {
    const auto isNotice = [](const models::ChatMessage& held) { return held.Sender && held.Sender->UserId == 0; };
    return isNotice(line) && std::ranges::any_of(m_lines, [&](const ChatLine& held) {
             return isNotice(*held) && held->Content == line.Content;
           });
  }
  const std::deque<ChatLine>& Lines() const { return m_lines; }
  // Raises the event once for each line, oldest first.
  void Replay(const Event<const ChatLine&>& event) const {
    const auto lines = m_lines;
    for (const ChatLine& line : lines) event(line);
  }

 private:
  size_t m_capacity;
  std::deque<ChatLine> m_lines;
};

}  // namespace client
