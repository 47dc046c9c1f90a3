#include "client/ui/dialogs/Requests.h"

#include <unordered_map>

#include "client/ui/dialogs/Waiting.h"
#include "client/ui/hints/HintUtility.h"
#include "engine/scene/Frame.h"
#include "models/general/EC.h"
#include "network/service/NetClientServiceManager.h"

namespace client {

bool ToastUnlessSuccess(int32_t errorCode) {
  HintUtility::ShowHintAtErrorCode(errorCode);
  return errorCode == EC::Success;
}

namespace detail {

bool IsAccepted(int32_t errorCode, Refusal refusal) {
  if (refusal == Refusal::Toasted) return ToastUnlessSuccess(errorCode);
  return errorCode == EC::Success;
}

namespace {

// Every answer event that a request waits on, with its queue, and the count that keeps the indicator up.
class Registry : public Singleton<Registry> {
 public:
  AnswerQueue& QueueOf(const void* event, const std::function<Shared<AnswerQueue>()>& make) {
    Shared<AnswerQueue>& queue = m_queues[event];
    if (!queue) queue = make();
    // A connection ends every wait: its answers will never come.
    NetClientServiceManager::Instance().OnDisconnected.Add(this, &Registry::Clear);
    return *queue;
  }

  void AbandonOldest(const void* event) {
    if (const auto queue = m_queues.find(event); queue != m_queues.end())
      Shared<AnswerQueue>(queue->second)->AbandonOldest();
  }

  // A queue lives while a request waits on it.
  bool IsAwaited(const void* event) const { return m_queues.contains(event); }

  void Forget(const AnswerQueue* queue) {
    std::erase_if(m_queues, [queue](const auto& entry) { return entry.second.Get() == queue; });
  }

  void Count() {
    if (m_counted++ > 0) return;
    Waiting::Show();
    // An owner's life ends without a word: see at each frame whether a request has lost its own.
    Frame::OnUpdate().Add(this, &Registry::ReleaseOrphans);
  }

  void Uncount() {
    if (--m_counted > 0) return;
    Frame::OnUpdate().Remove(this, &Registry::ReleaseOrphans);
    Waiting::Hide();
  }

  int32_t Counted() const { return m_counted; }

  void ReleaseAll() {
    const auto queues = m_queues;  // as a release may hide the indicator
    for (const auto& [event, queue] : queues) queue->ReleaseAll();
  }

 private:
  void Clear() {
    // Their waiters release the indicator as they go; take them out of the table first.
    [[maybe_unused]] const auto queues = std::exchange(m_queues, {});
  }

  void ReleaseOrphans() {
    const auto queues = m_queues;  // a release may hide the indicator, whose closing may start a request
    for (const auto& [event, queue] : queues) queue->ReleaseOrphans();
  }

  std::unordered_map<const void*, Shared<AnswerQueue>> m_queues;
  int32_t m_counted = 0;
};

}  // namespace

PendingRequest::PendingRequest(const Object& owner) : m_owner(owner.CurrentLife()) { Registry::Instance().Count(); }

void PendingRequest::Release() {
  if (std::exchange(m_counted, false)) Registry::Instance().Uncount();
}

bool PendingRequest::ReleaseIfOrphaned() {
  if (!m_counted || !m_owner.IsOver()) return false;
  Release();
  return true;
}

void AnswerQueue::ReleaseOrphans() {
  for (Waiter& waiter : m_waiters) waiter.Pending->ReleaseIfOrphaned();
}

void AnswerQueue::ReleaseAll() {
  for (Waiter& waiter : m_waiters) waiter.Pending->Release();
}

AnswerQueue::Waiter AnswerQueue::TakeOldest() {
  if (m_waiters.empty()) return {};
  Waiter oldest = std::move(m_waiters.front());
  m_waiters.pop_front();
  // The answer came, so the indicator goes before the handler runs, which may send the next request.
  oldest.Pending->Release();
  if (m_waiters.empty()) Registry::Instance().Forget(this);
  return oldest;
}

AnswerQueue& QueueOf(const void* event, const std::function<Shared<AnswerQueue>()>& make) {
  return Registry::Instance().QueueOf(event, make);
}

void AbandonOldest(const void* event) { Registry::Instance().AbandonOldest(event); }

bool IsAwaited(const void* event) { return Registry::Instance().IsAwaited(event); }

}  // namespace detail

const Object& WhicheverScreen() {
  static const Object owner;
  return owner;
}

int32_t WaitingRequests() { return detail::Registry::Instance().Counted(); }

void StopWaitingForAnswers() { detail::Registry::Instance().ReleaseAll(); }

}  // namespace client
