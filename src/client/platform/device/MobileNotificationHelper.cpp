#include "client/platform/device/MobileNotificationHelper.h"

#include "client/platform/android/AndroidNotifications.h"

namespace client {
namespace {

struct Notifications {
  AndroidNotifications Android;
  INotificationService* Service = &Android;
  bool Inited = false;
};

Notifications& Current() {
  static Notifications notifications;
  return notifications;
}

INotificationService& Service() {
  Notifications& current = Current();
  if (!std::exchange(current.Inited, true)) current.Service->RegisterChannel({});
  return *current.Service;
}

}  // namespace

int32_t MobileNotificationHelper::AddNotification(const std::string& title, const std::string& text,
                                                  TimeSpan interval) {
  const INotificationService::Channel channel;
  return Service().Send(channel.Id, title, text, DateTime::Now() + interval);
}

void MobileNotificationHelper::RemoveNotification(int32_t id) { Service().Cancel(id); }

void MobileNotificationHelper::RemoveAllNotifications() { Service().CancelAll(); }

void MobileNotificationHelper::SetService(INotificationService* service) {
  Current().Service = service ? service : &Current().Android;
  Current().Inited = false;
}

}  // namespace client
