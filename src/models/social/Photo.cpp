/*
 * Names the picture states, lists a photo's members and ties its local `Time` to the `Timestamp`
 * that travels.
 */
#include "models/social/Photo.h"

#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"

namespace models {

ENUM_NAMES(ImageState, Unreview, Reviewed, Complained, ReviewFail);
RECORD(Photo, SyncId, UserId, Id, ImageName, Timestamp, LikeCount, ImageState, Local, Time);

void Photo::Describe(Rules<Photo>& rules) {
  rules.For(&Photo::UserId).Announces({"DbHashCode"});
  TimestampTwin<&Photo::Time, &Photo::Timestamp>(rules);
}

}  // namespace models
