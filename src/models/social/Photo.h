#pragma once

#include "common/records/Record.h"

namespace models {

// Only a reviewed picture is shown to other players.
enum class ImageState : int32_t { Unreview, Reviewed, Complained, ReviewFail };

class Photo : public SyncRecord {
 public:
  OBSERVED(int64_t, Id);
  OBSERVED(String, ImageName);
  OBSERVED(int64_t, Timestamp);
  OBSERVED(int32_t, LikeCount);
  OBSERVED(models::ImageState, ImageState);

  // These do not travel.
  OBSERVED(DateTime, Time);

  static void Describe(Rules<Photo>& rules);
};

}  // namespace models
