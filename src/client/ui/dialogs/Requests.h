#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <tuple>

#include "client/ui/views/UIBaseView.h"
#include "common/core/Event.h"

// A request and its answer in one call:
//
//   Request(OpenScope(), rooms.OnJoinRoom, rooms.JoinRoom(id, side, -1), [] {
//   UIViewManager::ShowView(views::UIRoomView);
//   });
//
// The answer is the next raising of the event that the manager relays for that kind of request. The server answers one
// connection's requests in order, so the requests that wait on one event here are answered in the order that they were
// sent. The waiting indicator shows while any request waits for an owner that is still there.
namespace client {

// Toasts a code other than success, and returns whether the code was success. For a request whose answer nobody waits
// for, and for an answer that is not a request's.
bool ToastUnlessSuccess(int32_t errorCode);

namespace detail {

enum class Refusal { Toasted, ShownByCaller };

// Whether the answer's code is success; a refusal is toasted unless its caller shows it.
bool IsAccepted(int32_t errorCode, Refusal refusal);

// One request on its way. The waiting indicator counts it until its answer comes, its owner's life ends (a view's
// opening, a widget's enabling) or the connection drops.
class PendingRequest {
 public:
  explicit PendingRequest(const common::Object& owner);
  PendingRequest(const PendingRequest&) = delete;
  PendingRequest& operator=(const PendingRequest&) = delete;
  ~PendingRequest() { Release(); }

  const common::Life& OwnerLife() const { return m_owner; }
  // Stops counting it; again is harmless.
  void Release();
  // Releases it if its owner is gone, and tells whether it did.
  bool ReleaseIfOrphaned();

 private:
  common::Life m_owner;
  bool m_counted = true;
};

// The requests that wait on one answer event, oldest first. It lives while one waits, and no longer than the
// connection.
class AnswerQueue : public common::Object {
 public:
  void ReleaseOrphans();
  void ReleaseAll();
  void AbandonOldest() { TakeOldest(); }

 protected:
  struct Waiter {
    std::unique_ptr<PendingRequest> Pending;
    std::function<void(const void* arguments)> Deliver;
  };

  // Takes the oldest waiter off the queue, which the registry forgets once it is empty. An empty waiter when none
  // waits.
  Waiter TakeOldest();
  void Push(Waiter waiter) { m_waiters.push_back(std::move(waiter)); }

 private:
  std::deque<Waiter> m_waiters;
};

// The queue of the event, made by `make` (which subscribes it) when there is none.
AnswerQueue& QueueOf(const void* event, const std::function<common::Shared<AnswerQueue>()>& make);
void AbandonOldest(const void* event);
bool IsAwaited(const void* event);

template <class Sender, class... Payload>
class TypedAnswerQueue : public AnswerQueue {
 public:
  using Arguments = std::tuple<int32_t, const Payload&...>;

  explicit TypedAnswerQueue(common::Event<Sender&, int32_t, Payload...>& event) {
    event.Add(this, [this](int32_t errorCode, const Payload&... payload) {
      const Arguments arguments{errorCode, payload...};
      const Waiter oldest = TakeOldest();
      if (oldest.Deliver) oldest.Deliver(&arguments);
    });
  }

  template <class OnSuccess, class OnRefusal>
  void Wait(const common::Object& owner, Refusal refusal, OnSuccess onSuccess, OnRefusal onRefusal) {
    auto pending = std::make_unique<PendingRequest>(owner);
    auto deliver = [life = pending->OwnerLife(), refusal, onSuccess = std::move(onSuccess),
                    onRefusal = std::move(onRefusal)](const void* stored) mutable {
      if (life.IsOver()) return;
      const auto pin = life.Pin();
      const Arguments& arguments = *static_cast<const Arguments*>(stored);
      const int32_t errorCode = std::get<0>(arguments);
      if (!IsAccepted(errorCode, refusal)) return onRefusal(errorCode);
      std::apply(
          [&](int32_t, const Payload&... payload) {
            if constexpr (std::is_invocable_v<OnSuccess&, const Payload&...>)
              onSuccess(payload...);
            else
              onSuccess();
          },
          arguments);
    };
    Push({std::move(pending), std::move(deliver)});
  }
};

template <class Sender, class... Payload, class OnSuccess, class OnRefusal>
bool Send(const common::Object& owner, common::Event<Sender&, int32_t, Payload...>& answer, int32_t sendResult,
          Refusal refusal, OnSuccess onSuccess, OnRefusal onRefusal) {
  if (!ToastUnlessSuccess(sendResult)) return false;
  using Queue = TypedAnswerQueue<Sender, Payload...>;
  auto& queue = QueueOf(&answer, [&answer] { return common::New<Queue>(answer); });
  static_cast<Queue&>(queue).Wait(owner, refusal, std::move(onSuccess), std::move(onRefusal));
  return true;
}

}  // namespace detail

// Sends a request, and waits for its answer while the owner lives: the waiting indicator shows meanwhile, a refusal is
// toasted once, and `onSuccess` gets the answer's payload (all of it, or nothing) when it is a success. `sendResult`
// is what the manager's request returned; a failure to send is toasted at once. Returns whether it was sent.
template <class Sender, class... Payload, class OnSuccess>
bool Request(const common::Object& owner, common::Event<Sender&, int32_t, Payload...>& answer, int32_t sendResult,
             OnSuccess onSuccess) {
  return Request(owner, answer, sendResult, std::move(onSuccess), [](int32_t) {});
}

// The same, with `onRefusal(errorCode)` after the refusal's toast.
template <class Sender, class... Payload, class OnSuccess, class OnRefusal>
bool Request(const common::Object& owner, common::Event<Sender&, int32_t, Payload...>& answer, int32_t sendResult,
             OnSuccess onSuccess, OnRefusal onRefusal) {
  return detail::Send(owner, answer, sendResult, detail::Refusal::Toasted, std::move(onSuccess), std::move(onRefusal));
}

// The same, for a refusal that needs more than a toast: nothing toasts it, and `showRefusal(errorCode)` shows it
// (the sign-in's refusals of play time are dialogs). A failure to send is still toasted at once.
template <class Sender, class... Payload, class OnSuccess, class ShowRefusal>
bool RequestShowingRefusal(const common::Object& owner, common::Event<Sender&, int32_t, Payload...>& answer,
                           int32_t sendResult, OnSuccess onSuccess, ShowRefusal showRefusal) {
  return detail::Send(owner, answer, sendResult, detail::Refusal::ShownByCaller, std::move(onSuccess),
                      std::move(showRefusal));
}

// Ends the oldest wait on the answer event with no answer, for a step that its sender called off before it reached
// the server (a pay channel that was not chosen): nobody is told, and the waiting indicator no longer counts it.
template <class Sender, class... Payload>
void AbandonRequest(common::Event<Sender&, int32_t, Payload...>& answer) {
  detail::AbandonOldest(&answer);
}

// Whether a request waits on the answer event.
template <class Sender, class... Payload>
bool IsAwaited(const common::Event<Sender&, int32_t, Payload...>& answer) {
  return detail::IsAwaited(&answer);
}

template <class Sender, class... Payload, class... Handlers>
bool UIBaseView::Request(Event<Sender&, int32_t, Payload...>& answer, int32_t sendResult, Handlers... handlers) {
  return client::Request(m_whileOpen, answer, sendResult, std::move(handlers)...);
}

// The owner of a request whose answer is wanted whichever screen is open by then; only the connection's end lets go.
const common::Object& WhicheverScreen();

// How many requests the waiting indicator counts.
int32_t WaitingRequests();
// The indicator no longer counts the requests under way, which the player has chosen not to wait for; their answers
// still do what they do when they come.
void StopWaitingForAnswers();

}  // namespace client
