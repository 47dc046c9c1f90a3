#pragma once

#include "models/social/Photo.h"

namespace models {

// The JSON bodies of an upload to the image service, and of its answer.
struct UploadRequest {
  String Name;        // the picture's MD5, in lower-case hexadecimal
  String Image;       // Base64
  String SmallImage;  // Base64, or absent
  bool NeedReview{};
};

struct UploadResult {
  int32_t ErrorCode{};
  ImageState State{};
};

}  // namespace models
