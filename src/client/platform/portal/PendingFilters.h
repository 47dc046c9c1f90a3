#pragma once

#include <map>
#include <optional>
#include <string>

#include "appcore/platform/IPlatform.h"

namespace client {

// The texts that a portal is filtering, each waiting under its own number for the portal's answer.
class PendingFilters {
 public:
  struct Pending {
    std::string Text;
    IPlatform::FilterCompletion Completed;
  };

  // The number to send with the next text.
  int32_t NextId() { return ++m_lastId; }
  // Waits for the answer to the text sent under the number.
  void Hold(int32_t id, std::string text, IPlatform::FilterCompletion completed) {
    m_pending[id] = {std::move(text), std::move(completed)};
  }
  // The text sent under the number, no longer waiting; none for a number that is not waiting.
  std::optional<Pending> Take(int32_t id) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) return std::nullopt;
    Pending pending = std::move(found->second);
    m_pending.erase(found);
    return pending;
  }

 private:
  int32_t m_lastId = 0;
  std::map<int32_t, Pending> m_pending;
};

}  // namespace client
