#include "server/account/PasswordChecks.h"

#include <algorithm>

#include "common/async/MessageLooper.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "server/account/AccountTuning.h"
#include "server/core/Session.h"
#include "server/core/SourceGroup.h"

namespace server {

PasswordChecks::PasswordChecks() = default;

PasswordChecks::~PasswordChecks() {
  for (std::jthread& thread : m_threads) thread.request_stop();
  m_threads.clear();
}

bool PasswordChecks::Check(const Session& session, PasswordRank rank, std::string account, PasswordHash hash,
                           std::string password, Verdict verdict) {
  return Post(session, rank, std::move(account),
              {.Hash = std::move(hash), .Password = std::move(password), .Answer = std::move(verdict)});
}

bool PasswordChecks::Make(const Session& session, PasswordRank rank, std::string password, Made made) {
  return Post(session, rank, {}, {.Password = std::move(password), .MadeAnswer = std::move(made)});
}

namespace {

// Half the machine's cores, up to four: the rest is left to the game.
size_t CheckingThreads() { return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 4); }

}  // namespace

bool PasswordChecks::Post(const Session& session, PasswordRank rank, std::string account, Job job) {
  if (session.HasEnded()) return false;  // no thread hashes for nobody
  // The work is taken up here: its session is told that it waits, and on the main thread, before its answer, whether
  // it moved toward the game. A password that did not match is no step, though it was checked: a guess earns its
  // maker nothing at the gateway.
  const auto told = [asker = Ref<const Session>(&session)](bool done) {
    if (asker) asker->Tell(done ? Session::Work::Done : Session::Work::Failed);
  };
  if (job.Hash) {
    job.Answer = [told, answer = std::move(job.Answer)](std::optional<bool> matches) {
      told(matches.value_or(false));
      answer(matches);
    };
  } else {
    job.MadeAnswer = [told, made = std::move(job.MadeAnswer)](std::optional<PasswordHash> hash) {
      told(hash.has_value());
      made(std::move(hash));
    };
  }
  job.Asker = &session;
  const AccountTuning& tuning = AccountTuning::Get();
  PasswordQueue<Job>::Placed placed;
  {
    const std::lock_guard lock(m_lock);
    m_queue.Bound({.Most = static_cast<size_t>(std::max(tuning.WaitingPasswordChecks, 1)),
                   .LongestWait = tuning.LongestPasswordWait,
                   .LongestTurnWait = tuning.LongestPasswordTurnWait,
                   .Shares = {std::max(tuning.SeasonedShare, 1), std::max(tuning.YoungShare, 1),
                              std::max(tuning.OthersShare, 1), 0}});
    PasswordAsker asker{std::move(account), SourceGroupOf(session.Address()), session.Address()};
    placed = m_queue.Push(std::move(asker), rank, Clock::MonotonicMilliseconds(), std::move(job),
                          [](const Job& waiting) { return !waiting.Asker; });
  }
  if (placed.Waits) {
    session.Tell(Session::Work::Waits);
    m_waiting.notify_one();
  }
  if (placed.GaveWay) Unserved(*placed.GaveWay);
  if (m_threads.empty()) {
    for (size_t thread = 0; thread < CheckingThreads(); ++thread)
      m_threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
  }
  return placed.Waits;
}

void PasswordChecks::Serve(std::stop_token stop) {
  std::vector<Job> late;
  while (!stop.stop_requested()) {
    std::optional<Job> job;
    {
      std::unique_lock lock(m_lock);
      m_waiting.wait(lock, stop, [this] { return m_queue.Size() > 0; });
      if (stop.stop_requested()) return;
      job = m_queue.Take(Clock::MonotonicMilliseconds(), late);
    }
    for (Job& unserved : late) Unserved(unserved);
    late.clear();
    // Its life is an atomic flag, which this thread may read.
    if (job && !job->Asker) {
      Unserved(*job);
    } else if (job) {
      Run(*job);
    }
  }
}

// On one of the checking threads. It never throws, so that every job gets its answer.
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
  if (job.Hash) {
    MessageLooper::Instance().Post(
        this, [answer = std::move(job.Answer), matches] { answer(matches); }, "PasswordVerdict");
  } else {
    MessageLooper::Instance().Post(
        this, [answer = std::move(job.MadeAnswer), made = std::move(made)] { answer(made); }, "PasswordHashed");
  }
}

void PasswordChecks::Unserved(Job& job) {
  std::fill(job.Password.begin(), job.Password.end(), '\0');
  if (job.Hash) {
    MessageLooper::Instance().Post(
        this, [answer = std::move(job.Answer)] { answer(std::nullopt); }, "PasswordVerdict");
  } else {
    MessageLooper::Instance().Post(
        this, [answer = std::move(job.MadeAnswer)] { answer(std::nullopt); }, "PasswordHashed");
  }
}

}  // namespace server
