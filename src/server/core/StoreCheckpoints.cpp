#include "server/core/StoreCheckpoints.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "common/core/log/Logger.h"

namespace server {

StoreCheckpoints::StoreCheckpoints(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
  m_database = {database, sqlite3_close};
  if (opened != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database));
  // A checkpoint waits for no writer; this covers the moments when the log's index is being read or mended.
  sqlite3_busy_timeout(database, 5'000);
  // A connection learns that the file is in the log's mode once it has read it; until then it has nothing to copy.
  if (sqlite3_exec(database, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(database));
  m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

StoreCheckpoints::~StoreCheckpoints() {
  m_thread.request_stop();
  if (m_thread.joinable()) m_thread.join();
}

void StoreCheckpoints::Follow(sqlite3* writer) {
  sqlite3_wal_hook(
      writer,
      [](void* self, sqlite3*, const char*, int pages) {
        if (pages >= LogPages) {
          auto& checkpoints = *static_cast<StoreCheckpoints*>(self);
          {
            const std::lock_guard guard(checkpoints.m_lock);
            checkpoints.m_due = true;
          }
          checkpoints.m_asked.notify_one();
        }
        return SQLITE_OK;
      },
      this);
}

void StoreCheckpoints::BeforeEach(std::function<void()> hold) {
  const std::lock_guard guard(m_lock);
  m_beforeEach = std::move(hold);
}

// Passive: it copies what no reader still needs and never stops the writer, which goes on appending meanwhile.
void StoreCheckpoints::Run(const std::stop_token& stop) {
  while (true) {
    std::function<void()> hold;
    {
      std::unique_lock guard(m_lock);
      if (!m_asked.wait(guard, stop, [this] { return m_due; })) return;
      m_due = false;
      hold = m_beforeEach;
    }
    if (hold) hold();
    const int result =
        sqlite3_wal_checkpoint_v2(m_database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Told once a spell: the next commit asks again, and the log only grows meanwhile.
    const bool failed = result != SQLITE_OK && result != SQLITE_BUSY;
    if (failed && !std::exchange(m_failing, true))
      Logger::LogWarning("The store's log could not be copied into its file: {0}", sqlite3_errmsg(m_database.get()));
    if (!failed && std::exchange(m_failing, false)) Logger::LogInfo("The store's log is copied into its file again");
  }
}

}  // namespace server
