#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "common/core/Event.h"
#include "common/core/FunctionRef.h"
#include "common/core/Singleton.h"
#include "serialisation/codec/MessagePackSerializer.h"

struct sqlite3;

namespace server {

class StoreCheckpoints;

// What outlives the process: documents, by kind and key, in one SQLite file. A document is anything that the codec can
// write; give a stored `RECORD` new members only at its end. Writes are committed before the next message leaves; the
// log that they are committed to is copied into the file on a thread of its own (`StoreCheckpoints`).
class Store : public Singleton<Store> {
 public:
  Store();
  ~Store() override;

  // Throws when the file cannot be opened, another server has it, or SQLite's quick check finds it damaged.
  void Open(const std::filesystem::path& file);
  void Close();
  // Where the store's file is, for what is kept beside it.
  const std::filesystem::path& Folder() const { return m_folder; }

  template <class T>
  std::optional<T> Load(std::string_view kind, std::string_view key) {
    const auto found = Run("SELECT body FROM documents WHERE kind = ? AND key = ?", {kind, key});
    return found.empty() ? std::nullopt : std::optional(MessagePackSerializer::Deserialize<T>(found[0]));
  }

  // Without reading the document.
  bool Has(std::string_view kind, std::string_view key) {
    return !Run("SELECT 1 FROM documents WHERE kind = ? AND key = ?", {kind, key}).empty();
  }

  // The stored length of a document's body, without reading it; 0 when there is none.
  int64_t SizeOf(std::string_view kind, std::string_view key);

  // In the order in which they were first saved.
  template <class T>
  std::vector<T> LoadAll(std::string_view kind) {
    std::vector<T> documents;
    ForEach<T>(kind, [&](T document) { documents.push_back(std::move(document)); });
    return documents;
  }
  // The same, one at a time, so that no more than one of them is in memory at once.
  template <class T>
  void ForEach(std::string_view kind, FunctionRef<void(T)> visit) {
    Each("SELECT body FROM documents WHERE kind = ? ORDER BY rowid", {kind},
         [&](ByteSpan body) { visit(MessagePackSerializer::Deserialize<T>(body)); });
  }

  template <class T>
  void Save(std::string_view kind, std::string_view key, const T& document) {
    Write("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
          {kind, key, AsText(MessagePackSerializer::Serialize(document))});
  }
  // For what is saved before each commit: a document that cannot be written, being too large, is logged as an error and
  // leaves what was stored before, so that it fails alone and every other write is committed. Gives whether it was
  // saved.
  template <class T>
  bool TrySave(std::string_view kind, std::string_view key, const T& document) {
    try {
      Save(kind, key, document);
      return true;
    } catch (const SerializationError& failure) {
      ReportUnsaved(kind, key, failure);
      return false;
    }
  }
  void Remove(std::string_view kind, std::string_view key) {
    Write("DELETE FROM documents WHERE kind = ? AND key = ?", {kind, key});
  }

  // The next number of a sequence that never repeats, also across restarts.
  int64_t NextId(std::string_view sequence, int64_t first = 1);

  // Raised before each commit, for those who save what has changed only then.
  Event<> OnBeforeCommit;
  // Raised at each write, for those who hold what may not leave before it is committed, and ask for a commit soon.
  Event<> OnWrite;
  // Gives whether there was anything to commit.
  bool Commit();
  // Runs on the checkpoints' thread before each, while the store is open: for a test that holds them back.
  void HoldCheckpoints(std::function<void()> beforeEach);

 private:
  // Returns the first column of each row.
  std::vector<Bytes> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});
  // Gives the first column of each row as it is stepped to.
  void Each(const char* sql, std::initializer_list<std::string_view> parameters, FunctionRef<void(ByteSpan)> visit);
  void Write(const char* sql, std::initializer_list<std::string_view> parameters);
  void RequireIntact(const std::filesystem::path& file);
  // Closes without a commit.
  void Release();
  static void ReportUnsaved(std::string_view kind, std::string_view key, const std::exception& failure);

  std::unique_ptr<StoreCheckpoints> m_checkpoints;  // before the database, as they end first
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database{nullptr, nullptr};
  int m_lock = -1;  // the descriptor that holds the file's lock
  std::filesystem::path m_folder;
};

}  // namespace server
