/*
 * Sends all notification calls to one current service, the Android one unless another is set. Each
 * call gets the service through `InitAndroidNotification`, which registers the channel first if
 * needed.
 */
#include "client/platform/device/MobileNotificationHelper.h"

#include <utility>

#include "client/platform/device/AndroidNotifications.h"

namespace client {
namespace {

struct Notifications {
  AndroidNotifications Android;
  // Points into the same object, so a copy of the struct would still use the original's `Android`.
  INotificationService* Service = &Android;
  bool Inited = false;
};

Notifications& Current() {
  static Notifications notifications;
  return notifications;
}

}  // namespace

INotificationService& MobileNotificationHelper::InitAndroidNotification() {
  Notifications& current = Current();
  // `exchange` returns the old flag: false on the first call, which registers the default channel,
  // and true afterwards.
  if (!std::exchange(current.Inited, true)) current.Service->RegisterChannel({});
  return *current.Service;
}

int32_t MobileNotificationHelper::AddNotification(const std::string& title, const std::string& text,
                                                  TimeSpan interval) {
  return AddAndroidNotification(title, text, interval);
}

void MobileNotificationHelper::RemoveNotification(int32_t id) { RemoveAndroidNotification(id); }

void MobileNotificationHelper::RemoveAllNotifications() { RemoveAllAndroidNotifications(); }

int32_t MobileNotificationHelper::AddAndroidNotification(const std::string& title, const std::string& text,
                                                         TimeSpan interval) {
  INotificationService& service = InitAndroidNotification();
  // The id comes from a default `Channel`, as in the registration, so the two match. The interval
  // counts from now: 30 minutes at 12:00 fires at 12:30.
  return service.Send(INotificationService::Channel().Id, title, text, DateTime::Now() + interval);
}

void MobileNotificationHelper::RemoveAndroidNotification(int32_t id) { InitAndroidNotification().Cancel(id); }

void MobileNotificationHelper::RemoveAllAndroidNotifications() { InitAndroidNotification().CancelAll(); }

void MobileNotificationHelper::SetService(INotificationService* service) {
  Current().Service = service ? service : &Current().Android;
  Current().Inited = false;
}

}  // namespace client
