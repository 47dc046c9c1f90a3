#pragma once

#include "common/core/Event.h"
#include "common/core/Singleton.h"
#include "common/core/Strings.h"
#include "common/records/Json.h"

namespace client {

// Lets the player choose a picture: with the phone's picker, or on a desktop with the file dialog.
class PicturePicker : public Singleton<PicturePicker> {
 public:
  // (success, the file's bytes)
  Event<bool, const Bytes&> OnReadIPictureBytesEvent;
  Event<> OnCancelEvent;

  PicturePicker();

  void PickPicture();

 private:
  void OnAndroidAnswer(const Json& param);
  void OnIOSPhoto(const std::string& base64);
};

}  // namespace client
