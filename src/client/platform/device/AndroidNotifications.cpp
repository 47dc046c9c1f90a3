/*
 * Turns notification requests into calls by name to the Android layer, and its text answer into an
 * id.
 */
#include "client/platform/device/AndroidNotifications.h"

#include "client/platform/android/AndroidNative.h"
#include "common/core/Strings.h"
#include "common/core/log/Logger.h"

namespace client {

void AndroidNotifications::RegisterChannel(const Channel& channel) {
  // The layer gets these values without names, so their order is part of the agreement with it.
  AndroidNative::Call("createNotificationChannel",
                      {channel.Id, channel.Name, channel.Description, channel.HighImportance, channel.CanBypassDnd,
                       channel.CanShowBadge, channel.EnableLights, channel.EnableVibration, channel.ShownOnLockScreen});
}

int32_t AndroidNotifications::Send(const std::string& channelId, const std::string& title, const std::string& text,
                                   DateTime fireTime) {
  // The fire time in milliseconds since 1970, which the layer's alarm takes; too big a number for an argument.
  const auto sinceEpoch = fireTime.ToUniversalTime() - DateTime::UnixEpoch();
  // At UTC+2, 02:00:01.500 on 1 January 1970 becomes "1500". Without the conversion to universal
  // time the alarm would be two hours off.
  const std::string fireAt = std::to_string(static_cast<int64_t>(sinceEpoch.TotalMilliseconds()));
  const std::string answer = AndroidNative::CallForText("sendNotification", {channelId, title, text, fireAt});
  const auto id = ParseInt32(answer);
  // Without a layer the answer is an empty text, which is expected and not logged. The caller gets
  // 0 in both cases.
  if (!id && AndroidNative::Exists()) Logger::LogWarning("The notification service gave no id, but \"{0}\"", answer);
  return id.value_or(0);
}

void AndroidNotifications::Cancel(int32_t id) { AndroidNative::Call("cancelNotification", {id}); }

void AndroidNotifications::CancelAll() { AndroidNative::Call("cancelAllNotifications"); }

}  // namespace client
