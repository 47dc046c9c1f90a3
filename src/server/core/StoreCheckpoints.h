#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace server {

// Copies the store's log into its file on a thread of its own, through a connection of its own, so that a commit on
// the main thread only appends to the log: a checkpoint syncs the file, which after a large picture takes tens of
// milliseconds. A commit is as safe as it was, as it is in the log once it returns, and the log is copied only up to
// what has been committed; the log is begun again by the next commit once all of it has been copied.
class StoreCheckpoints {
 public:
  // Opens its connection to the store's file, which must be open already in the log's mode.
  explicit StoreCheckpoints(const std::filesystem::path& file);
  // Once the checkpoint under way has ended.
  ~StoreCheckpoints();
  StoreCheckpoints(const StoreCheckpoints&) = delete;
  StoreCheckpoints& operator=(const StoreCheckpoints&) = delete;

  // Asks for one on each commit of the connection that writes, once its log holds as many pages as SQLite would wait
  // for by itself; that connection checkpoints no more by itself.
  void Follow(sqlite3* writer);
  // Runs on the checkpoints' thread before each, so that a test can hold them back.
  void BeforeEach(std::function<void()> hold);

 private:
  static constexpr int LogPages = 1000;  // SQLite's own mark

  void Run(const std::stop_token& stop);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database{nullptr, nullptr};
  std::mutex m_lock;
  std::condition_variable_any m_asked;
  bool m_due = false;
  std::function<void()> m_beforeEach;
  bool m_failing = false;  // of the checkpoints' thread alone
  std::jthread m_thread;   // last, so that it ends before what it uses
};

}  // namespace server
