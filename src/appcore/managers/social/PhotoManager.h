#pragma once

#include "appcore/shell/Manager.h"
#include "common/records/SyncDictionary.h"
#include "serialisation/social/PhotoMessages.h"

namespace appcore {

// The photo album that was asked for last. The pictures themselves come from the `ImageController`.
class PhotoManager : public Manager<PhotoManager> {
 public:
  using Album = LongKeySyncDictionary<Photo>;

  // Whose album it is.
  int32_t UserId = 0;
  // By photo id. The player's own is the very dictionary of their record; another's is empty while it is awaited.
  Shared<Album> Photos;

  Answer<> OnGetPhotos;
  Answer<int64_t> OnAddPhoto, OnRemovePhoto;
  Answer<int32_t, int64_t> OnLikePhoto;  // with the album's owner and the photo's id

  void Start();

  // The player's own is answered without the server.
  int32_t GetPhotos(int32_t userId);
  int32_t AddPhoto(const std::string& imageName, ImageState state) {
    return SendRequest(AddPhotoReqMsg{imageName, state});
  }
  int32_t RemovePhoto(int64_t photoId) { return SendRequest(RemovePhotoReqMsg{photoId}); }
  int32_t LikePhoto(int32_t targetId, int64_t photoId) { return SendRequest(LikePhotoReqMsg{targetId, photoId}); }

 private:
  bool ShowsOwnAlbum() const;
  void FollowOwnAlbum();

  void HandleGetPhotosRspMsg(const GetPhotosRspMsg& answer);
  void HandleLikePhotoRspMsg(const LikePhotoRspMsg& answer);
};

}  // namespace appcore
