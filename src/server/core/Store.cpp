#include "server/core/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "common/core/Format.h"
#include "common/core/ScopeExit.h"
#include "common/core/Strings.h"
#include "common/core/log/Logger.h"
#include "server/core/StoreCheckpoints.h"

namespace server {
namespace {

std::string CausesOf(const std::exception& failure) {
  try {
    std::rethrow_if_nested(failure);
  } catch (const std::exception& cause) {
    return Format("{0} {1}", failure.what(), CausesOf(cause));
  }
  return failure.what();
}

}  // namespace

Store::Store() = default;
// As `Release` does, the checkpoints first: members would go the other way.
Store::~Store() { Release(); }

// One server a store: the file is locked for as long as it is open. SQLite's own locks stay shared, as the
// checkpoints' connection reads it beside the main thread's.
void Store::Open(const std::filesystem::path& file) try {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(file.c_str(), &database);
  m_database = {database, sqlite3_close};
  if (opened != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database));
  m_lock = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (m_lock < 0) throw std::system_error(errno, std::generic_category(), "its lock cannot be opened");
  if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) throw std::runtime_error("another server has it");
    throw std::system_error(errno, std::generic_category(), "it cannot be locked");
  }
  m_folder = absolute(file).parent_path();
  sqlite3_busy_timeout(database, 5'000);  // only while the checkpoints' connection reads the log's index
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");  // a commit survives the process, which is what a local server needs
  RequireIntact(file);
  Run("CREATE TABLE IF NOT EXISTS documents (kind BLOB, key BLOB, body BLOB, PRIMARY KEY (kind, key))");
  m_checkpoints = std::make_unique<StoreCheckpoints>(file);
  m_checkpoints->Follow(database);
} catch (const std::exception& failure) {
  Release();
  throw std::runtime_error(Format("cannot open {0}: {1}", file, failure.what()));
}

void Store::HoldCheckpoints(std::function<void()> beforeEach) {
  if (m_checkpoints) m_checkpoints->BeforeEach(std::move(beforeEach));
}

// Damage is found at the start, before anything is served from the store or written to it, and the file stays as it was
// found for whoever mends it.
void Store::RequireIntact(const std::filesystem::path& file) {
  const std::vector<Bytes> findings = Run("PRAGMA quick_check(1)");
  const std::string first = findings.empty() ? "no answer" : std::string(AsText(findings[0]));
  if (first == "ok") return;
  throw std::runtime_error(
      Format("SQLite's quick check finds it damaged ({0}); put back a copy of {1}, or move it "
             "away and start with --new-store to begin anew",
             ReplaceAll(first, "\n", " "), file.filename()));
}

void Store::Close() {
  if (m_database) Commit();
  Release();
}

// The checkpoints end first, and the last connection's close copies what is left of the log.
void Store::Release() {
  m_checkpoints.reset();
  m_database.reset();
  if (m_lock >= 0) ::close(std::exchange(m_lock, -1));
}

int64_t Store::NextId(std::string_view sequence, int64_t first) {
  const int64_t id = Load<int64_t>("Sequence", sequence).value_or(first);
  Save("Sequence", sequence, id + 1);
  return id;
}

int64_t Store::SizeOf(std::string_view kind, std::string_view key) {
  const auto found = Run("SELECT length(body) FROM documents WHERE kind = ? AND key = ?", {kind, key});
  return found.empty() ? 0 : std::stoll(std::string(AsText(found[0])));
}

bool Store::Commit() {
  OnBeforeCommit();
  if (sqlite3_get_autocommit(m_database.get())) return false;
  Run("COMMIT");
  return true;
}

void Store::ReportUnsaved(std::string_view kind, std::string_view key, const std::exception& failure) {
  Logger::LogError("{0} {1} cannot be stored, and keeps what was stored before: {2}", kind, key, CausesOf(failure));
}

void Store::Write(const char* sql, std::initializer_list<std::string_view> parameters) {
  if (sqlite3_get_autocommit(m_database.get())) Run("BEGIN");
  Run(sql, parameters);
  OnWrite();
}

std::vector<Bytes> Store::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
  std::vector<Bytes> rows;
  Each(sql, parameters, [&](ByteSpan body) { rows.emplace_back(body.begin(), body.end()); });
  return rows;
}

void Store::Each(const char* sql, std::initializer_list<std::string_view> parameters,
                 FunctionRef<void(ByteSpan)> visit) {
  sqlite3_stmt* statement = nullptr;
  const ScopeExit release([&] { sqlite3_finalize(statement); });
  const auto check = [this](int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
      throw std::runtime_error(sqlite3_errmsg(m_database.get()));
    return result;
  };

  check(sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr));
  int position = 0;
  for (const std::string_view parameter : parameters) {
    check(sqlite3_bind_blob64(statement, ++position, parameter.empty() ? "" : parameter.data(), parameter.size(),
                              SQLITE_STATIC));
  }
  while (check(sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* body = static_cast<const uint8_t*>(sqlite3_column_blob(statement, 0));
    visit(ByteSpan(body, static_cast<size_t>(sqlite3_column_bytes(statement, 0))));
  }
}

}  // namespace server
