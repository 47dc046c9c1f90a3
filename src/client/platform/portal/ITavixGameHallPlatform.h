#pragma once

#include "appcore/platform/IPlatform.h"
#include "common/core/Shared.h"

namespace client {

// What the game hall knows of a player: their hall name and their membership of its club.
struct TavixUserInfo {
  int32_t UserId = 0;
  std::string OpenId;
  std::string NickName;
  bool IsVip = false;
  bool IsSuperVip = false;
  bool IsYearVip = false;
  int32_t VipLevel = 0;
  bool IsValid = false;  // the hall has answered
};

// The game hall's further contract.
class ITavixGameHallPlatform {
 public:
  Event<IPlatform&, const TavixUserInfo&> OnGetTavixUserInfo;

  // The cached record, which turns valid when the hall answers and then raises `OnGetTavixUserInfo`.
  virtual Shared<TavixUserInfo> GetTavixUserInfo(int32_t userId) const = 0;
  virtual void OpenSkyshardVip() = 0;
  virtual void OpenSkyshardVipHome() = 0;

 protected:
  ~ITavixGameHallPlatform() = default;
};

}  // namespace client
