#include "client/platform/OpenManager.h"

#include <charconv>
#include <cstdlib>

#include "common/timers/ServerTimestamp.h"
#include "engine/services/StoredSettings.h"

namespace client::OpenManager {
namespace {

constexpr int64_t Day = 24 * 60 * 60;

// The user id in decimals, right before the view's name: 12345UIVIPRenewView.
std::string KeyOf(int32_t userId, const std::string& viewName) { return std::to_string(userId) + viewName; }

}  // namespace

// Whole seconds are kept as text, so that the time is exact.
void ReportViewOpen(int32_t userId, const ViewName& viewName) {
  engine::StoredSettings::SetString(KeyOf(userId, viewName), std::to_string(ServerTimestamp::Instance().Now()));
  engine::StoredSettings::Save();
}

bool HasOpened(int32_t userId, const ViewName& viewName) {
  const std::string stored = engine::StoredSettings::GetString(KeyOf(userId, viewName));
  int64_t openedAt = 0;
  if (std::from_chars(stored.data(), stored.data() + stored.size(), openedAt).ec != std::errc{}) return false;
  return std::llabs(ServerTimestamp::Instance().Now() - openedAt) < Day;
}

}  // namespace client::OpenManager
