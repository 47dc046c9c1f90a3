#include "server/account/PasswordChecks.h"

#include <algorithm>
#include <thread>

#include "common/async/MessageLooper.h"
#include "common/async/SingleConsumerQueue.h"
#include "common/core/log/Logger.h"
#include "server/account/AccountTuning.h"

namespace server {

PasswordChecks::PasswordChecks() = default;
PasswordChecks::~PasswordChecks() = default;

bool PasswordChecks::Check(PasswordHash hash, std::string password, Verdict verdict) {
  return Post({.Hash = std::move(hash), .Password = std::move(password), .Answer = std::move(verdict)});
}

bool PasswordChecks::Make(std::string password, Made made) {
  return Post({.Password = std::move(password), .MadeAnswer = std::move(made)});
}

namespace {

// Half the machine's cores, up to four: the rest is left to the game.
size_t CheckingThreads() { return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 4); }

}  // namespace

bool PasswordChecks::Post(Job job) {
  if (m_waiting >= AccountTuning::Get().WaitingPasswordChecks) return false;
  if (m_queues.empty()) m_queues.resize(CheckingThreads());
  auto& queue = m_queues[m_turn++ % m_queues.size()];
  if (!queue) queue = std::make_unique<SingleConsumerQueue<Job>>([this](Job& job) { Run(job); });
  ++m_waiting;
  if (queue->Post(std::move(job))) return true;
  --m_waiting;
  return false;
}

// On one of the queues' threads. It never throws, so that every job gets its answer.
void PasswordChecks::Run(Job& job) {
  std::optional<bool> matches;
  std::optional<PasswordHash> made;
  try {
    if (job.Hash)
      matches = job.Hash->Matches(job.Password);
    else
      made = PasswordHash::Of(job.Password);
  } catch (const std::exception& failure) {
    Logger::LogError("A password could not be hashed: {0}", failure.what());
  }
  std::fill(job.Password.begin(), job.Password.end(), '\0');
  --m_waiting;
  if (job.Hash) {
    MessageLooper::Instance().Post(
        this, [answer = std::move(job.Answer), matches] { answer(matches); }, "PasswordVerdict");
  } else {
    MessageLooper::Instance().Post(
        this, [answer = std::move(job.MadeAnswer), made = std::move(made)] { answer(made); }, "PasswordHashed");
  }
}

}  // namespace server
