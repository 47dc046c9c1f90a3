#include "server/account/PasswordChecks.h"

#include "common/async/MessageLooper.h"
#include "common/async/SingleConsumerQueue.h"
#include "common/core/log/Logger.h"
#include "server/account/AccountTuning.h"

namespace server {

PasswordChecks::PasswordChecks() = default;
PasswordChecks::~PasswordChecks() = default;

bool PasswordChecks::Check(PasswordHash hash, std::string password, Verdict verdict) {
  if (m_waiting >= AccountTuning::Get().WaitingPasswordChecks) return false;
  if (!m_queue) m_queue = std::make_unique<SingleConsumerQueue<Job>>([this](Job& job) { Run(job); });
  ++m_waiting;
  if (m_queue->Post({std::move(hash), std::move(password), std::move(verdict)})) return true;
  --m_waiting;
  return false;
}

// On the queue's thread. It never throws, so that every check gets its verdict.
void PasswordChecks::Run(Job& job) {
  std::optional<bool> matches;
  try {
    matches = job.Hash.Matches(job.Password);
  } catch (const std::exception& failure) {
    Logger::LogError("A password could not be checked: {0}", failure.what());
  }
  std::fill(job.Password.begin(), job.Password.end(), '\0');
  --m_waiting;
  MessageLooper::Instance().Post(
      this, [answer = std::move(job.Answer), matches] { answer(matches); }, "PasswordVerdict");
}

}  // namespace server
