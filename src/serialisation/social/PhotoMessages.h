#pragma once

#include "models/social/Photo.h"

namespace serialisation {

// For another player's album; the own one is part of the player's record.
struct GetPhotosReqMsg {
  int32_t UserId{};
};
struct GetPhotosRspMsg {
  int32_t ErrorCode{};
  Dictionary<int64_t, Shared<Photo>> Photos;  // by id
};

// With what the image service answered to the upload.
struct AddPhotoReqMsg {
  String ImageName;
  models::ImageState ImageState{};
};
struct AddPhotoRspMsg {
  int32_t ErrorCode{};
  int64_t PhotoId{};
};

struct RemovePhotoReqMsg {
  int64_t PhotoId{};
};
struct RemovePhotoRspMsg {
  int32_t ErrorCode{};
  int64_t PhotoId{};
};

struct LikePhotoReqMsg {
  int32_t TargetId{};  // the album's owner
  int64_t PhotoId{};
};
struct LikePhotoRspMsg {
  int32_t ErrorCode{};
  int32_t TargetId{};
  int64_t PhotoId{};
};

struct UsePhotoHeadIconReqMsg {
  int64_t PhotoId{};
};
struct UsePhotoHeadIconRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
