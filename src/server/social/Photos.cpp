#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/social/PhotoMessages.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/services/Newcomer.h"
#include "server/services/Players.h"
#include "server/web/Pictures.h"

namespace server {
namespace {

struct PhotoLike {
  int64_t Timestamp{};
};
RECORD(PhotoLike, Timestamp);

// Players' albums. A photo is a picture that its owner uploaded, and nobody else; the server reviews it itself, which
// here approves it at once, whatever the client says that the upload answered. Others see only reviewed photos, and
// like each once. What the album has room for bounds the uploads that its owner keeps untaken.
class Photos : public Feature<Photos> {
 public:
  void Start() {
    Handle(&Photos::Get);
    Handle(&Photos::Add);
    Handle(&Photos::Remove);
    Handle(&Photos::Like);
    Pictures::SetAlbumRoom([](int32_t userId) {
      const Shared<Player> player = Players::Instance().Find(userId);
      const Misc& misc = *Misc::Get();
      if (!player || player->MaxDivisionExp() < misc.DivisionExpOfAddPhoto) return 0;
      return misc.MaxPhotoCount - player->Photos.Count();
    });
    Pictures::SetGivenWay(&Photos::LoseUpload);
  }

 private:
  GetPhotosRspMsg Get(Player& player, const GetPhotosReqMsg& request) {
    const Shared<Player> owner = Players::Instance().Find(request.UserId);
    Require(static_cast<bool>(owner), EC::PlayerNotExists);
    OrderedMap<int64_t, Shared<Photo>> shown;
    for (const auto& photo : owner->Photos.Values()) {
      if (owner == &player || photo->ImageState() == ImageState::Reviewed) shown.Add(photo->Id(), photo);
    }
    return {.Photos = std::move(shown)};
  }

  AddPhotoRspMsg Add(Player& player, const AddPhotoReqMsg& request) {
    const std::string& name = request.ImageName;
    Require(!name.ends_with("-small") && Pictures::IsUploadedBy(name, player.UserId()), EC::InvalidArg);
    const Misc& misc = *Misc::Get();
    Require(player.Photos.Count() < misc.MaxPhotoCount, EC::InvalidOperation);
    Require(player.MaxDivisionExp() >= misc.DivisionExpOfAddPhoto, EC::DivisionExpNotEnough);
    for (const auto& photo : player.Photos.Values()) Require(photo->ImageName() != name, EC::InvalidOperation);

    const auto photo = New<Photo>();
    photo->Id.Set(Store::Instance().NextId("Photo"));
    photo->ImageName.Set(name);
    photo->Timestamp.Set(ServerTimestamp::Instance().Now());
    photo->ImageState.Set(ImageState::Reviewed);
    player.Photos.Add(photo->Id(), photo);
    Pictures::Taken(name, player.UserId());
    return {.PhotoId = photo->Id()};
  }

  // The photo worn as the head stays until another head is chosen.
  void Remove(Player& player, const RemovePhotoReqMsg& request) {
    const Shared<Photo> photo = player.Photos.Find(request.PhotoId);
    Require(static_cast<bool>(photo), EC::InvalidArg);
    Require(player.HeadIcon() != HeadIconHelper::MakePhotoHeadIcon(photo->ImageName()), EC::InvalidOperation);
    player.Photos.Remove(request.PhotoId);
    Pictures::Released(photo->ImageName(), player.UserId());
  }

  // His upload of the picture gave way to another's: his photos of it go from his album, and a head that showed it
  // shows what it did when he came.
  static void LoseUpload(const std::string& name, int32_t userId) {
    const Shared<Player> player = Players::Instance().Find(userId);
    if (!player) return;
    std::vector<int64_t> lost;
    for (const auto& photo : player->Photos.Values())
      if (photo->ImageName() == name) lost.push_back(photo->Id());
    for (const int64_t id : lost) player->Photos.Remove(id);
    if (player->HeadIcon() != HeadIconHelper::MakePhotoHeadIcon(name)) return;
    const auto fashion = player->FashionDefine();
    player->HeadIcon.Set(HeadOfNewcomer(userId, fashion ? fashion->Role : std::string()));
  }

  void Like(Player& player, const LikePhotoReqMsg& request) {
    const Shared<Player> owner = Players::Instance().Find(request.TargetId);
    Require(owner && owner != &player, EC::InvalidArg);
    const Shared<Photo> photo = owner->Photos.Find(request.PhotoId);
    Require(photo && photo->ImageState() == ImageState::Reviewed, EC::InvalidArg);
    Store& store = Store::Instance();
    const std::string key = Format("{0} likes {1}", player.UserId(), photo->Id());
    Require(!store.Load<PhotoLike>("PhotoLikes", key), EC::PhotoLikeCountTooMuch);
    store.Save("PhotoLikes", key, PhotoLike{ServerTimestamp::Instance().Now()});
    photo->LikeCount.Add(1);
  }
};

FEATURE(Photos);

}  // namespace
}  // namespace server
