/*
 * Picks the way to save by platform, and reports each outcome through `OnSave`: at once on Android
 * or for an unreadable file, later on iOS and after the desktop dialog.
 */
#include "client/platform/device/ImageSaver.h"

#include "client/platform/android/AndroidNative.h"
#include "client/platform/ios/IOSNative.h"
#include "common/core/log/Logger.h"
#include "common/util/Files.h"
#include "engine/services/FileDialogs.h"

namespace client {

// The iOS answers carry no path, so they are passed on without saying which picture was meant.
ImageSaver::ImageSaver() {
  IOSNative& native = IOSNative::Instance();
  native.OnSaveImageSuccess.Add(this, [this] { OnSave(*this, true); });
  native.OnSaveImageFail.Add(this, [this] { OnSave(*this, false); });
}

void ImageSaver::Save(const std::string& path, const std::string& mimeType) {
  if (IOSNative::Exists()) return IOSNative::SaveImage(path, mimeType);
  if (AndroidNative::Exists()) {
    AndroidNative::Call("saveImage", {path, mimeType});
    return OnSave(*this, true);
  }
  // Read now: the game goes on while the dialog is open, and may write the file anew.
  const auto picture = ReadFile(path);
  if (!picture) return OnSave(*this, false);
  const FileDialogs::Request request{"Save Image", "Image (*.png *.jpg *.gif)", true,
                                     mimeType == ImageMimeTypes::Png ? "png" : "jpg"};
  FileDialogs::Show(request, [this, picture](const auto& chosen) {
    // A cancelled dialog gives no path, so nothing is written and the result is false.
    OnSave(*this, chosen && TryAndLog([&] { WriteFileAtomically(*chosen, *picture, FileAccess::Everyone); }));
  });
}

}  // namespace client
