#pragma once

#include <string>

#include "common/core/time/DateTime.h"

namespace client {

// A phone's service for local notifications.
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

// Schedules local notifications on one channel, which it registers before its first call of a run. They go to the
// Android layer's notification service; a desktop has none, and the calls do nothing there.
class MobileNotificationHelper {
 public:
  static int32_t AddNotification(const std::string& title, const std::string& text, TimeSpan interval);
  static void RemoveNotification(int32_t id);
  static void RemoveAllNotifications();

  // In place of the Android one; null puts it back. The channel is registered again on the next call.
  static void SetService(INotificationService* service);

 private:
  // Registers the channel, once.
  static INotificationService& InitAndroidNotification();
  static int32_t AddAndroidNotification(const std::string& title, const std::string& text, TimeSpan interval);
  static void RemoveAndroidNotification(int32_t id);
  static void RemoveAllAndroidNotifications();
};

}  // namespace client
