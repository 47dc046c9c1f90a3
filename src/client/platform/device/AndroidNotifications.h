#pragma once

#include "client/platform/device/MobileNotificationHelper.h"

namespace client {

// Local notifications through the Android layer. Its answer to "sendNotification" is the notification's id, as text.
class AndroidNotifications : public INotificationService {
 public:
  void RegisterChannel(const Channel& channel) override;
  int32_t Send(const std::string& channelId, const std::string& title, const std::string& text,
               DateTime fireTime) override;
  void Cancel(int32_t id) override;
  void CancelAll() override;
};

}  // namespace client
