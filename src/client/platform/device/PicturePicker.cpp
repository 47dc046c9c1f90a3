/*
 * Runs one of three routes to a picture and reduces their answers to two events: bytes with a
 * success flag, or a cancel. `PickPicture` only starts a route; the phones answer later through
 * the handlers that the constructor adds, while the desktop's answer comes to the dialog's
 * callback. Phones send the picture as Base64 text, and the desktop reads the chosen file itself.
 */
#include "client/platform/device/PicturePicker.h"

#include "client/platform/android/AndroidNative.h"
#include "client/platform/ios/IOSNative.h"
#include "common/bytes/TextCodes.h"
#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "common/util/Files.h"
#include "engine/services/FileDialogs.h"

namespace client {
namespace {

constexpr const char* MethodName = "takePhoto";

struct PictureAnswer {
  AndroidNative::ResultCode Result = AndroidNative::ResultCode::Failed;
  std::string Base64StrBytes;
};

JSON_RECORD(PictureAnswer, Result, Base64StrBytes);

}  // namespace

PicturePicker::PicturePicker() {
  AndroidNative::RegisterMessageHandler(MethodName, [this](const Json& param) { OnAndroidAnswer(param); });
  IOSNative& native = IOSNative::Instance();
  native.OnTakePhotoSuccess.Add(this, [this](IOSNative&, const std::string& base64) { OnIOSPhoto(base64); });
  native.OnTakePhotoCancel.Add(this, [this] { OnCancelEvent(); });
}

void PicturePicker::PickPicture() {
  if (IOSNative::Exists()) return IOSNative::TakePhoto();
  if (AndroidNative::Exists()) {
    AndroidNative::Call(MethodName);
    return;
  }
  FileDialogs::Show({"Choose a picture", "Image (*.png *.jpg *.jpeg)"}, [this](const auto& chosen) {
    if (!chosen) return OnCancelEvent();
    const auto picture = ReadFile(*chosen);
    // A chosen file that cannot be read counts as a failure, (false, no bytes), and not as a
    // cancel.
    OnReadIPictureBytesEvent(picture.has_value(), picture ? Bytes(picture->begin(), picture->end()) : Bytes());
  });
}

void PicturePicker::OnAndroidAnswer(const Json& param) {
  using enum AndroidNative::ResultCode;
  // Starts as `Failed`, so an answer that cannot be parsed is still reported, as (false, no
  // bytes).
  AndroidNative::ResultCode result = Failed;
  Bytes picture;
  const bool readable = TryAndLog([&] {
    const auto answer = FromJson<PictureAnswer>(param);
    // Taken before the decoding: if the Base64 is bad, `result` stays `Success` but `readable` is
    // false, and the event reports a failure.
    result = answer.Result;
    if (result == Success) picture = Base64::Decode(answer.Base64StrBytes);
  });
  if (result == Cancel) OnCancelEvent();
  if (result == Success || result == Failed) OnReadIPictureBytesEvent(readable && result == Success, picture);
}

// Text that is not Base64 fails as a malformed answer from Android does: no bytes, and a line in the log.
void PicturePicker::OnIOSPhoto(const std::string& base64) {
  Bytes picture;
  const bool readable = TryAndLog([&] { picture = Base64::Decode(base64); });
  OnReadIPictureBytesEvent(readable, readable ? picture : Bytes());
}

}  // namespace client
