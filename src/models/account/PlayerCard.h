#pragma once

#include "common/records/SyncDictionary.h"
#include "models/general/AccountEnums.h"

namespace models {

class Disguise;
class HeadDisguise;
class HeadFrame;
class Photo;
class Player;
struct DisguiseDefine;

// Who a player is and how others see them: the part of the player's record (`Player.h`) that most of its readers need.
// A source that reads no more takes it from `PlayerManager::MyCard()` and includes this header alone, so that a change
// to the rest of the record does not rebuild it. Timestamps are Unix seconds by the server's clock.
class PlayerCard : public SyncRecord {
 public:
  // Identity and account
  OBSERVED(PlayerType, Type);
  OBSERVED(String, Settings);  // the client's settings, as JSON
  OBSERVED(String, Mobile);    // see `Telephone`
  OBSERVED(int32_t, InviterId);
  OBSERVED(int32_t, InviteCount);

  // Profile and looks
  OBSERVED(String, NickName, "");
  OBSERVED(String, HeadIcon, "");   // see `HeadIconHelper`
  OBSERVED(String, HeadFrame, "");  // see `PlayerHeadFrameHelper`
  OBSERVED(String, Fashion, "");
  OBSERVED(models::Sex, Sex);
  OBSERVED(int32_t, Age);
  OBSERVED(String, Signature, "");
  OBSERVED(String, City, "");
  OBSERVED(bool, EnabledGeoLocation, true);
  OBSERVED(int32_t, FreeModifyTimesOfNickName);
  OBSERVED(String, LineCellFace, "");
  OBSERVED(int32_t, LikeCount);
  OBSERVED(int32_t, LikePhotoCount);
  StrKeySyncDictionary<models::HeadFrame> HeadFrames;
  StrKeySyncDictionary<HeadDisguise> HeadDisguises;
  StrKeySyncDictionary<Disguise> Disguises;
  LongKeySyncDictionary<Photo> Photos;

  // These never travel; they are for the side that keeps the record.
  OBSERVED(int32_t, PlatformId);
  OBSERVED(String, Account);
  OBSERVED(String, Device);
  OBSERVED(bool, IsGuest);
  OBSERVED(bool, IsThirdGuest);
  OBSERVED(String, ChannelId);
  OBSERVED(bool, TakenBindAward);

  // Raised after `PropertyChanged`; some with the old and the new value.
  Event<Player&> OnNickNameChanged, OnHeadIconChanged, OnHeadFrameChanged, OnFashionChanged, OnSexChanged, OnAgeChanged,
      OnSignatureChanged;
  Event<Player&, int32_t, int32_t> OnLikeCountChanged;
  Event<Player&, const String&, const String&> OnCityChanged, OnLineCellFaceChanged;

  bool IsAnyGuest() const { return IsGuest() || IsThirdGuest(); }
  bool IsRobot() const;
  std::string InviteCode() const;
  Shared<DisguiseDefine> FashionDefine() const;
  std::string Role() const;
  Shared<DisguiseDefine> RoleDefine() const;

 protected:
  PlayerCard();
  ~PlayerCard() override;
};

}  // namespace models
