/*
 * Lists the JSON members of an image upload and its answer.
 */
#include "models/social/ImageUpload.h"

#include "common/records/Describe.h"

namespace models {

JSON_RECORD(UploadRequest, Name, Image, SmallImage, NeedReview);
JSON_RECORD(UploadResult, ErrorCode, State);

}  // namespace models
