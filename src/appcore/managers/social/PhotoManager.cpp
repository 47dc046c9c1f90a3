/*
 * Points `Photos` at the album of `UserId`: the player's own record where it is theirs, otherwise
 * a dictionary filled from the server's answer. `GetPhotos` sets `UserId` first, since the
 * handlers check against it.
 */
#include "appcore/managers/social/PhotoManager.h"

#include "appcore/account/PlayerManager.h"
#include "models/account/PlayerCard.h"

namespace appcore {

void PhotoManager::Start() {
  Handle(&PhotoManager::HandleGetPhotosRspMsg);
  Relay<AddPhotoRspMsg>(OnAddPhoto, &AddPhotoRspMsg::PhotoId);
  Relay<RemovePhotoRspMsg>(OnRemovePhoto, &RemovePhotoRspMsg::PhotoId);
  Handle(&PhotoManager::HandleLikePhotoRspMsg);
  Follow(PlayerManager::Instance().OnMyPlayerChanged, &PhotoManager::FollowOwnAlbum);
}

bool PhotoManager::ShowsOwnAlbum() const { return PlayerManager::MyCard() && UserId == PlayerManager::MyUserId(); }

// Every connection brings a new record of the player.
void PhotoManager::FollowOwnAlbum() {
  // May be null; `ShowsOwnAlbum` checks that before it is used.
  const Shared<PlayerCard>& me = PlayerManager::MyCard();
  // The pointer aims at the dictionary inside the card but shares ownership of the card, so the
  // card lives as long as the album is held.
  if (ShowsOwnAlbum()) Photos = std::shared_ptr<Album>(me.Std(), &me->Photos);
}

int32_t PhotoManager::GetPhotos(int32_t userId) {
  UserId = userId;
  FollowOwnAlbum();
  if (ShowsOwnAlbum()) return AnswerLater(OnGetPhotos, EC::Success);
  const int32_t code = SendRequest(GetPhotosReqMsg{userId});
  if (code == EC::Success) Photos.Reset();
  return code;
}

void PhotoManager::HandleGetPhotosRspMsg(const GetPhotosRspMsg& answer) {
  // The answer names nobody; one that comes late must not replace the player's own album.
  if (answer.ErrorCode == EC::Success && !ShowsOwnAlbum()) {
    Photos = New<Album>();
    for (const auto& [id, photo] : answer.Photos) {
      if (photo) Photos->Add(id, photo);
    }
  }
  OnGetPhotos(*this, answer.ErrorCode);
}

void PhotoManager::HandleLikePhotoRspMsg(const LikePhotoRspMsg& answer) {
  // The answer may concern an album that is no longer shown, or come while `Photos` is still null.
  if (answer.ErrorCode == EC::Success && answer.TargetId == UserId && Photos) {
    if (const auto photo = Photos->Find(answer.PhotoId)) photo->LikeCount.Set(photo->LikeCount() + 1);
  }
  OnLikePhoto(*this, answer.ErrorCode, answer.TargetId, answer.PhotoId);
}

}  // namespace appcore
