#include "server/account/Looks.h"

#include "common/config/DefineManager.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/cosmetics/PlayerHeadFrameHelper.h"
#include "models/player/Player.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/social/PhotoMessages.h"
#include "server/core/Feature.h"
#include "server/services/Bag.h"
#include "server/services/Newcomer.h"
#include "server/services/Players.h"

namespace server {
namespace {

// What others see of a player: the role that stands for them in its fashion, the faces of their board's cells, and
// their head, with an icon, a frame around it and a disguise over it. Only what the player owns, and has not seen
// expire, can be worn; a photo only once it has been reviewed.
class Looks : public Feature<Looks> {
 public:
  void Start() {
    Handle(&Looks::UseBuiltinHeadIcon);
    Handle(&Looks::UsePhotoHeadIcon);
    Handle(&Looks::UseHeadFrame);
    Handle(&Looks::UseHeadDisguise);
    Handle(&Looks::ConfirmUnlockHeadFrame);
    Handle(&Looks::ConfirmUnlockHeadDisguise);
    Handle(&Looks::UseDisguise);
    Handle(&Looks::ModifyRoleFashion);
  }

 private:
  template <class Record>
  static Record& Wearable(StrKeySyncDictionary<Record>& owned, const std::string& name) {
    const Shared<Record> record = owned.Find(name);
    Require(record && !record->IsExpired(), EC::InvalidOperation);
    return *record;
  }

  static Shared<DisguiseDefine> Look(const std::string& name, DisguiseType type) {
    auto define = RequestedDefine<DisguiseDefine>(name);
    Require(define && define->Type == type, EC::InvalidArg);
    return define;
  }

  // The fashion that a role put on last, while the player still has it; else the role's own.
  static std::string FashionOf(const Player& player, const Disguise& role, const DisguiseDefine& roleDefine) {
    const std::string& chosen = role.Fashion();
    const Shared<Disguise> fashion = chosen.empty() ? nullptr : player.Disguises.Find(chosen);
    return fashion && !fashion->IsExpired() ? chosen : roleDefine.DefaultFashion;
  }

  // A cell face or a role; a fashion is put on a role instead.
  void UseDisguise(Player& player, const UseDisguiseReqMsg& request) {
    const auto define = RequestedDefine<DisguiseDefine>(request.DefineName);
    Require(define && define->Type != DisguiseType::Fashion, EC::InvalidArg);
    const Disguise& owned = Wearable(player.Disguises, define->Name);
    if (define->Type == DisguiseType::LineCellFace) return player.LineCellFace.Set(define->Name);
    Require(define->Type == DisguiseType::Role, EC::InvalidArg);
    const std::string fashion = FashionOf(player, owned, *define);
    Require(static_cast<bool>(DefineManager::Instance().GetDefine<DisguiseDefine>(fashion)), EC::InvalidArg);
    const auto before = player.FashionDefine();
    player.Fashion.Set(fashion);
    // A head that came with the role worn before follows the role now worn; one that the player chose stays.
    const std::string given = before ? HeadOfRole(before->Role) : std::string();
    const std::string head = HeadOfRole(define->Name);
    if (!given.empty() && player.HeadIcon() == given && !head.empty()) player.HeadIcon.Set(head);
  }

  // The role keeps the fashion, and shows it at once when it is the role in use.
  void ModifyRoleFashion(Player& player, const ModifyRoleFashionReqMsg& request) {
    const auto role = Look(request.RoleDefineName, DisguiseType::Role);
    const auto fashion = Look(request.FashionDefineName, DisguiseType::Fashion);
    Require(fashion->Role == role->Name, EC::InvalidArg);
    Disguise& owned = Wearable(player.Disguises, role->Name);
    Wearable(player.Disguises, fashion->Name);
    const auto worn = player.FashionDefine();
    owned.Fashion.Set(fashion->Name);
    if (worn && worn->Role == role->Name) player.Fashion.Set(fashion->Name);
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

bool Wardrobe::Sells(const GoodsDefine& goods) { return goods.EntityType == "DisguiseGoods"; }

void Wardrobe::Sell(Player& player, const GoodsDefine& goods) {
  const auto look = DefineManager::Instance().GetDefine<DisguiseDefine>(goods.ItemName);
  // Money goods come by a pay order, never by a plain purchase.
  Require(look && goods.CurrencyType != CurrencyType::Money, EC::InvalidArg);
  if (goods.VipLevel > 0) Require(player.IsValidVip() && player.VipLevel() >= goods.VipLevel, EC::VipLevelNotEnough);
  const Shared<Disguise> owned = player.Disguises.Find(look->Name);
  Require(!owned || owned->IsTimeliness(), EC::DisguiseIsUnlocked);
  // A fashion is worn only on its role, so one is sold only to a player who has that role and has not seen it expire.
  if (look->Type == DisguiseType::Fashion) {
    const Shared<Disguise> role = player.Disguises.Find(look->Role);
    Require(role && !role->IsExpired(), EC::InvalidOperation);
  }
  Bag::Charge(player, goods.CurrencyType, goods.Price);
  Bag::GiveDisguise(player, look->Name, goods.ValidityTime);
  if (look->Type != DisguiseType::Role || !look->DefaultFashionDefine()) return;
  Bag::GiveDisguise(player, look->DefaultFashion);
  Disguise& role = *player.Disguises.Find(look->Name);
  if (role.Fashion().empty()) role.Fashion.Set(look->DefaultFashion);
}
}  // namespace server
