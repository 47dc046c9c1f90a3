#pragma once

#include <string>

#include "common/core/time/DateTime.h"

namespace client {

// A phone's service for local notifications. A desktop has none.
class INotificationService {
 public:
  struct Channel {
    std::string Id = "channel_id";
    std::string Name = "Default Channel";
    std::string Description = "Generic notifications";
    bool HighImportance = true;
    bool CanBypassDnd = false;
    bool CanShowBadge = true;
    bool EnableLights = true;
    bool EnableVibration = false;
    bool ShownOnLockScreen = true;
  };

  virtual ~INotificationService() = default;
  virtual void RegisterChannel(const Channel& channel) = 0;
  // Returns the notification's id. It goes when the player taps it.
  virtual int32_t Send(const std::string& channelId, const std::string& title, const std::string& text,
                       DateTime fireTime) = 0;
  virtual void Cancel(int32_t id) = 0;
  virtual void CancelAll() = 0;
};

// Schedules notifications on one channel, which it registers before its first call.
class MobileNotificationHelper {
 public:
  explicit MobileNotificationHelper(INotificationService& service) : m_service(service) {}

  int32_t AddNotification(const std::string& title, const std::string& text, TimeSpan interval) {
    return Service().Send(m_channel.Id, title, text, DateTime::Now() + interval);
  }
  void RemoveNotification(int32_t id) { Service().Cancel(id); }
  void RemoveAllNotifications() { Service().CancelAll(); }

 private:
  INotificationService& Service() {
    if (!std::exchange(m_inited, true)) m_service.RegisterChannel(m_channel);
    return m_service;
  }

  INotificationService& m_service;
  INotificationService::Channel m_channel;
  bool m_inited = false;
};

}  // namespace client
