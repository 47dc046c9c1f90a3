#pragma once

#include "common/core/Event.h"
#include "common/core/Singleton.h"

namespace client {

namespace ImageMimeTypes {
inline constexpr const char* Jpeg = "image/jpeg";
inline constexpr const char* Png = "image/png";
}  // namespace ImageMimeTypes

// Saves a picture file: to the phone's gallery, or on a desktop wherever the player chooses.
class ImageSaver : public Singleton<ImageSaver> {
 public:
  // False also when the player cancels. Android gives no answer, and counts as a success.
  Event<ImageSaver&, bool> OnSave;

  ImageSaver();

  void Save(const std::string& path, const std::string& mimeType);
};

}  // namespace client
