#pragma once

#include "common/config/AttributeHelper.h"
#include "server/core/KeptAnswer.h"
#include "server/core/Requests.h"
#include "server/core/Texts.h"

// Has a feature started with the server. Goes in the feature's .cpp file.
#define FEATURE(Class)                                             \
  [[maybe_unused]] static const bool PASTE(feature, __COUNTER__) = \
      ::server::Features::Add([] { Class::Instance().Start(); })

namespace server {

struct Features {
  static bool Add(void (*start)());
  // In no particular order: a feature's `Start` only lists its handlers, subscribes and loads.
  static void StartAll();
};

// The base of one feature's rules and handlers:
//
//   void Boxes::Start() { Handle(&Boxes::Unlock); }
//
//   void Boxes::Unlock(Player& player, const UnlockBoxReqMsg& request) {
//     Require(player.Boxes.ContainsKey(request.BoxId), EC::InvalidArg);
//     player.Boxes.GetValue(request.BoxId)->Unlock();  // pushed and saved by itself
//   }
template <class Self>
class Feature : public Singleton<Self> {
 protected:
  // A handler takes the sender and the request. The sender is a `Player&`, who must be in the game, or a `Session&`.
  // It returns the response; or nothing, and the response, if the request has one, is a success that echoes it.
  template <class Response, class Sender, class Request>
  void Handle(Response (Self::*method)(Sender&, const Request&)) {
    constexpr bool forPlayer = !std::is_same_v<Sender, Session>;
    const auto call = [this, method](Session& session, const void* request) {
      Self& self = static_cast<Self&>(*this);
      if constexpr (forPlayer)
        return (self.*method)(*session.Player, *static_cast<const Request*>(request));
      else
        return (self.*method)(session, *static_cast<const Request*>(request));
    };
    if constexpr (std::is_void_v<Response>) {
      Requests::Instance().Add(TableOf<Request>(), {nullptr, forPlayer, call});
    } else if constexpr (IsKept<Response>) {
      const auto answer = [call](Session& session, const void* request) {
        session.AnswerFrame(call(session, request).Frame);
      };
      Requests::Instance().Add(TableOf<Request>(), {&TableOf<typename Response::Message>(), forPlayer, answer});
    } else {
      const auto answer = [call](Session& session, const void* request) { session.Answer(call(session, request)); };
      Requests::Instance().Add(TableOf<Request>(), {&TableOf<Response>(), forPlayer, answer});
    }
  }

  static void AfterAnswer(Action step) { Requests::Instance().AfterAnswer(std::move(step)); }

 private:
  template <class T>
  static constexpr bool IsKept = requires {
    typename T::Message;
  };
};

}  // namespace server
