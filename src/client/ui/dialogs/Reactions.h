#pragma once

#include "common/core/Enum.h"
#include "common/core/Event.h"
#include "common/core/Singleton.h"

// Has a folder's reactions started with the lobby. Goes in the reactions' .cpp file.
#define REACTIONS(Class)                                                                          \
  [[maybe_unused]] static const bool PASTE(reactions, __COUNTER__) = ::client::AllReactions::Add( \
      ::common::ManagerEntry{[] { Class::Instance().Start(); }, [] { Class::Instance().Stop(); }})

namespace client {

struct AllReactions {
  static bool Add(common::ManagerEntry entry);
  // In no particular order: a `Start` only lists what it follows.
  static void StartAll();
  static void StopAll();
};

// What a screen folder shows of the managers' events whichever screen is open: a notice, or the result of a request
// that no single screen owns. A screen's answers to its own requests are its own (`Request`).
//
//   void RoomReactions::Start() { Follow(RoomManager::Instance().OnNotifyInvitedBy, &RoomReactions::OnInvited); }
//   REACTIONS(RoomReactions);
template <class Self>
class Reactions : public common::Singleton<Self> {
 public:
  void Stop() { m_followed.Clear(); }

 protected:
  // Subscribes until `Stop`: a method of its own, or a lambda.
  template <class Handler, class... Args>
  void Follow(common::Event<Args...>& event, Handler handler) {
    m_followed.Add(event, &static_cast<Self&>(*this), std::move(handler));
  }

 private:
  common::Subscriptions m_followed;
};

}  // namespace client
