#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "common/core/Singleton.h"
#include "server/account/PasswordHash.h"

namespace common {
template <class T>
class SingleConsumerQueue;
}

namespace server {

// Checks passwords, and hashes new ones, on a few threads of its own, so that the main thread never waits for a slow
// hash, and many players can sign in at once.
class PasswordChecks : public Singleton<PasswordChecks> {
 public:
  // The verdict: whether the password matches, or empty when it could not be checked.
  using Verdict = std::function<void(std::optional<bool> matches)>;
  // The new password's hash, or empty when it could not be made.
  using Made = std::function<void(std::optional<PasswordHash> hash)>;

  PasswordChecks();
  ~PasswordChecks() override;

  // False, at once, while `AccountTuning::WaitingPasswordChecks` wait. Otherwise `verdict` runs on the main thread.
  bool Check(PasswordHash hash, std::string password, Verdict verdict);
  // The same, for a new password.
  bool Make(std::string password, Made made);

 private:
  struct Job {
    std::optional<PasswordHash> Hash;  // to check the password against; empty to hash it anew
    std::string Password;
    Verdict Answer;
    Made MadeAnswer;
  };

  bool Post(Job job);
  void Run(Job& job);

  std::atomic<int32_t> m_waiting = 0;
  // Main thread only; each thread starts with the first check that it is given, and they take turns.
  std::vector<std::unique_ptr<SingleConsumerQueue<Job>>> m_queues;
  size_t m_turn = 0;
};

}  // namespace server
