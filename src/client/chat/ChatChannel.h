#pragma once

#include "appcore/shell/TextFilter.h"
#include "common/core/Event.h"
#include "models/social/Chat.h"

namespace client {

// The key of a channel in the chat hub; one value per channel. `Unkown` names none.
enum class ChatChannelType : int32_t { Unkown = 0, Player = 1, Room = 2, World = 3, Family = 4, Fight = 5, System = 6 };

using ChatLine = Shared<ChatMessage>;

// One of the chat's channels. It takes the routed lines whose chat-type bits meet its own, and sends the player's
// lines. Every channel is a singleton, so the hub holds them by plain pointer.
class IChatChannel {
 public:
  virtual ~IChatChannel() = default;

  // Raised with each line that the channel accepts. A line is shared: every receiver sees one object.
  Event<const ChatLine&> OnRecvMessage;

  virtual ChatChannelType ChannelType() const = 0;
  virtual models::ChatType ChatType() const = 0;

  // True while the chat view shows this channel.
  bool IsFocus() const { return m_isFocus; }
  virtual void SetIsFocus(bool focus) { m_isFocus = focus; }

  virtual IChatChannel& Init() = 0;
  virtual void UnInit() = 0;
  virtual void DoRecvMessage(const ChatLine& message) = 0;
  // The completion hears the request's code (0 once queued, 9 when it could not be sent) and the text as sent.
  virtual void SendMessage(const std::string& text, ChatMessageContentType type, appcore::TextSent completed) = 0;

 private:
  bool m_isFocus = false;
};

// Hears the routed lines of some chat types without being a channel: a thumbnail list, a mission's counter. The object
// that implements it must be an `Object`: the hub forgets a filter that is destroyed without unregistering.
class IChatTypeFilter {
 public:
  virtual ~IChatTypeFilter() = default;

  virtual models::ChatType Flag() const = 0;
  virtual void OnRecvMessage(const ChatLine& message) = 0;
};

// Whether the bits of two chat types meet.
inline bool SharesBits(models::ChatType a, models::ChatType b) {
  return (static_cast<int32_t>(a) & static_cast<int32_t>(b)) != 0;
}

// A line that the client tells itself: its sender is user 0, named as the system.
ChatLine MakeSystemLine(models::ChatType type, const std::string& content);

}  // namespace client
