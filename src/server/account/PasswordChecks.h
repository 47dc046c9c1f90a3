#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "common/core/Ref.h"
#include "common/core/Singleton.h"
#include "server/account/PasswordHash.h"
#include "server/account/PasswordQueue.h"

namespace server {

class Session;

// Checks passwords, and hashes new ones, on a few threads of its own, so that the main thread never waits for a slow
// hash, and many players can sign in at once. The requests wait in a `PasswordQueue`, by rank, account and source,
// bounded by `AccountTuning`.
class PasswordChecks : public Singleton<PasswordChecks> {
 public:
  // The verdict: whether the password matches, or empty when it was not checked, as it waited too long, gave way to
  // another source's, or could not be hashed.
  using Verdict = std::function<void(std::optional<bool> matches)>;
  // The new password's hash, or empty as above.
  using Made = std::function<void(std::optional<PasswordHash> hash)>;

  PasswordChecks();
  ~PasswordChecks() override;

  // False, at once, when the queue is full of requests that do not give way to this one, or when the session's
  // connection has ended. Otherwise `verdict` runs on the main thread. A sign-in names its account's key, which its
  // share is of.
  bool Check(const Session& session, PasswordRank rank, std::string account, PasswordHash hash, std::string password,
             Verdict verdict);
  // The same, for a new password, of the rank that `HashLimits` gave it, or `Other`.
  bool Make(const Session& session, PasswordRank rank, std::string password, Made made);

 private:
  struct Job {
    std::optional<PasswordHash> Hash;  // to check the password against; empty to hash it anew
    std::string Password;
    // Whose it is: once its connection has ended, as one that gave way at the gateway, it is answered unserved when its
    // turn comes, and no thread hashes for nobody.
    Ref<const Session> Asker;
    Verdict Answer;
    Made MadeAnswer;
  };

  bool Post(const Session& session, PasswordRank rank, std::string account, Job job);
  void Serve(std::stop_token stop);
  void Run(Job& job);
  // Answers a job that was not run.
  void Unserved(Job& job);

  std::mutex m_lock;
  std::condition_variable_any m_waiting;
  PasswordQueue<Job> m_queue;
  // Started with the first request; the last member, so that they stop before the rest is gone.
  std::vector<std::jthread> m_threads;
};

}  // namespace server
