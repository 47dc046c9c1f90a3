#pragma once

#include "appcore/shell/TextFilter.h"
#include "common/async/MessageLooper.h"
#include "common/config/DefineManager.h"
#include "models/general/EC.h"
#include "network/service/NetClientServiceManager.h"

namespace appcore {

// Queues a request, and returns `EC::Success` or `EC::SendMsgFail`. Its answer comes later, or never.
template <class Message>
int32_t SendRequest(const Message& request) {
  return NetClientServiceManager::Instance().Send(request) ? EC::Success : EC::SendMsgFail;
}

// What `Relay` does for a manager or a fight controller: for the sender's life, the message raises the sender's event.
template <class Message, class Sender, class... Args, class... Parts>
void RelayMessage(Sender& sender, Event<Sender&, Args...>& event, Parts... parts) {
  NetClientServiceManager::Instance().RegisterHandler<Message>(
      &sender, [&sender, &event, parts...]([[maybe_unused]] const Message& message) {
        if constexpr (requires { message.ErrorCode; })
          event(sender, message.ErrorCode, std::invoke(parts, message)...);
        else
          event(sender, std::invoke(parts, message)...);
      });
}

// The base of every manager, which turns a screen's calls into requests, and the server's messages into cached state
// and events. Its `Start` lists what it listens to, and `Stop` undoes that list:
//
//   void BoxManager::Start() {
//     Relay<UnlockBoxRspMsg>(OnUnlock, &UnlockBoxRspMsg::BoxId);
//     Handle(&BoxManager::HandleOpenBoxRspMsg);
//     Follow(PlayerManager::Instance().OnMyPlayerChanged, &BoxManager::MyPlayerChanged);
//   }
//
//   int32_t BoxManager::Unlock(int64_t boxId) { return SendRequest(UnlockBoxReqMsg{boxId}); }
template <class Self>
class Manager : public Singleton<Self> {
 public:
  // The event of one of the player's own requests. It is raised whatever the error code.
  template <class... Payload>
  using Answer = Event<Self&, int32_t, Payload...>;
  // The event of something that the server tells unasked.
  template <class... Payload>
  using Notice = Event<Self&, Payload...>;

  // A manager with more to release hides this, and calls it.
  void Stop() {
    NetClientServiceManager::Instance().UnregisterHandlers(this);
    m_followed.Clear();
  }

 protected:
  template <class Message>
  void Handle(void (Self::*handler)(const Message&)) {
    NetClientServiceManager::Instance().RegisterHandler(&This(), handler);
  }
  // A lambda or a method that takes the message, or nothing.
  template <class Message, class Handler>
  void Handle(Handler handler) {
    NetClientServiceManager::Instance().RegisterHandler<Message, Self, Handler>(&This(), std::move(handler));
  }

  // Raises the event with the message's error code, if it has one, and then with the parts: members of the message, or
  // functions of it.
  template <class Message, class... Args, class... Parts>
  void Relay(Event<Self&, Args...>& event, Parts... parts) {
    RelayMessage<Message>(This(), event, parts...);
  }

  // Subscribes to another's event until `Stop`.
  template <class Handler, class... Args>
  void Follow(Event<Args...>& event, Handler handler) {
    m_followed.Add(event, &This(), std::move(handler));
  }

  // For an answer that needs no server. Like any other, it comes after the request has returned.
  template <class... Args, class... Values>
  int32_t AnswerLater(Event<Self&, Args...>& event, Values... values) {
    MessageLooper::Instance().Post(&m_followed, [this, &event, values...] { event(This(), values...); });
    return EC::Success;
  }

  // For a request of one typed text. An illegal one is not sent, and is answered with `ContainsIllegalWord`.
  template <class Request>
  int32_t SendUnlessIllegal(const std::string& text, Answer<>& answer) {
    const auto send = [](const std::string& legal) { return SendRequest(Request{legal}); };
    return TextFilter::SendUnlessIllegal(text, send, [this, &answer](int32_t code) { AnswerLater(answer, code); });
  }

 private:
  Self& This() { return static_cast<Self&>(*this); }

  Subscriptions m_followed;
};

// A part for `Relay`: the define that a member names; empty for an unknown name.
template <class TDefine, class Message>
auto Defined(String Message::*name) {
  return [name](const Message& message) { return DefineManager::Instance().GetDefine<TDefine>(message.*name); };
}

// The same for a list of names. An absent list stays absent.
template <class TDefine, class Message>
auto Defined(List<String> Message::*names) {
  return [names](const Message& message) {
    List<Shared<TDefine>> defines;
    if (!(message.*names).IsAbsent()) defines.clear();
    for (const String& name : message.*names) defines.push_back(DefineManager::Instance().GetDefine<TDefine>(name));
    return defines;
  };
}

}  // namespace appcore
