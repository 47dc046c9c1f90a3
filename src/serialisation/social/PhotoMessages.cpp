/*
 * Numbers the photo album's requests and answers.
 */
#include "serialisation/social/PhotoMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1260, GetPhotosReqMsg, UserId);
// Does not name the album's owner, so the asker has to remember whose photos it wanted.
MESSAGE(1261, GetPhotosRspMsg, ErrorCode, Photos);

MESSAGE(1262, AddPhotoReqMsg, ImageName, ImageState);
MESSAGE(1263, AddPhotoRspMsg, ErrorCode, PhotoId);

MESSAGE(1264, RemovePhotoReqMsg, PhotoId);
MESSAGE(1265, RemovePhotoRspMsg, ErrorCode, PhotoId);

MESSAGE(1266, LikePhotoReqMsg, TargetId, PhotoId);
MESSAGE(1267, LikePhotoRspMsg, ErrorCode, TargetId, PhotoId);

// This pair's numbers lie around 1240 and 1241, which the message board's clearing uses.
MESSAGE(1239, UsePhotoHeadIconReqMsg, PhotoId);
MESSAGE(1242, UsePhotoHeadIconRspMsg, ErrorCode);

}  // namespace serialisation
