#include "models/cosmetics/HeadDecoration.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/cosmetics/PlayerHeadFrameHelper.h"
#include "models/player/Player.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/social/PhotoMessages.h"
#include "server/account/Players.h"
#include "server/core/Feature.h"

namespace server {
namespace {

// What others see of a player's head: an icon, a frame around it and a disguise over it. Only what the player owns,
// and has not seen expire, can be worn; a photo only once it has been reviewed.
class Looks : public Feature<Looks> {
 public:
  void Start() {
    Handle(&Looks::UseBuiltinHeadIcon);
    Handle(&Looks::UsePhotoHeadIcon);
    Handle(&Looks::UseHeadFrame);
    Handle(&Looks::UseHeadDisguise);
    Handle(&Looks::ConfirmUnlockHeadFrame);
    Handle(&Looks::ConfirmUnlockHeadDisguise);
  }

 private:
  template <class Record>
  static Record& Wearable(StrKeySyncDictionary<Record>& owned, const std::string& name) {
    const Shared<Record> record = owned.Find(name);
    Require(record && !record->IsExpired(), EC::InvalidOperation);
    return *record;
  }

  static PlayerHeadFrameHelper::HeadFrameSetting Worn(const Player& player) {
    return PlayerHeadFrameHelper::GetHeadFrame(player.HeadFrame());
  }

  void UseBuiltinHeadIcon(Player& player, const UseBuiltinHeadIconReqMsg& request) {
    const auto define = RequestedDefine<HeadIconDefine>(request.DefineName);
    Require(define && define->IsVisible, EC::InvalidArg);
    player.HeadIcon.Set(define->Name);
  }

  void UsePhotoHeadIcon(Player& player, const UsePhotoHeadIconReqMsg& request) {
    const Shared<Photo> photo = player.Photos.Find(request.PhotoId);
    Require(photo && photo->ImageState() == ImageState::Reviewed, EC::InvalidOperation);
    player.HeadIcon.Set(HeadIconHelper::MakePhotoHeadIcon(photo->ImageName()));
  }

  void UseHeadFrame(Player& player, const UseHeadFrameReqMsg& request) {
    const auto define = RequestedDefine<HeadFrameDefine>(request.DefineName);
    Require(static_cast<bool>(define), EC::InvalidArg);
    Wearable(player.HeadFrames, define->Name);
    PlayerHeadFrameHelper::SetHeadFrame(player, define->Name, Worn(player).HeadDisguise);
  }

  // An empty name takes the disguise off.
  void UseHeadDisguise(Player& player, const UseHeadDisguiseReqMsg& request) {
    const std::string& name = request.DefineName;
    if (!name.empty()) {
      Require(static_cast<bool>(RequestedDefine<HeadDisguiseDefine>(name)), EC::InvalidArg);
      Wearable(player.HeadDisguises, name);
    }
    PlayerHeadFrameHelper::SetHeadFrame(player, Worn(player).HeadFrame, name);
  }

  void ConfirmUnlockHeadFrame(Player& player, const ConfirmUnlockHeadFrameReqMsg& request) {
    Wearable(player.HeadFrames, request.DefineName).ConfirmedUnlock.Set(true);
  }

  void ConfirmUnlockHeadDisguise(Player& player, const ConfirmUnlockHeadDisguiseReqMsg& request) {
    Wearable(player.HeadDisguises, request.DefineName).ConfirmedUnlock.Set(true);
  }
};

FEATURE(Looks);

}  // namespace
}  // namespace server
