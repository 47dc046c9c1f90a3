#pragma once

#include "appcore/shell/Manager.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadDecoration.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/social/PhotoMessages.h"

namespace appcore {

// How the player looks to others. A choice changes nothing here: it reaches the player's record by synchronisation.

class HeadIconManager : public Manager<HeadIconManager> {
 public:
  Answer<> OnUseBuiltinHeadIcon, OnUsePhotoHeadIcon;

  void Start();

  int32_t UseBuiltinHeadIcon(const std::string& defineName) {
    return SendRequest(UseBuiltinHeadIconReqMsg{defineName});
  }
  int32_t UsePhotoHeadIcon(int64_t photoId) { return SendRequest(UsePhotoHeadIconReqMsg{photoId}); }
};

class HeadFrameManager : public Manager<HeadFrameManager> {
 public:
  Answer<const Shared<HeadFrameDefine>&> OnUse, OnConfirmUnlock;

  void Start();

  int32_t Use(const std::string& defineName) { return SendRequest(UseHeadFrameReqMsg{defineName}); }
  // The player has seen that it is new.
  int32_t ConfirmUnlock(const std::string& defineName) { return SendRequest(ConfirmUnlockHeadFrameReqMsg{defineName}); }
};

class HeadDisguiseManager : public Manager<HeadDisguiseManager> {
 public:
  Answer<const Shared<HeadDisguiseDefine>&> OnUse, OnConfirmUnlock;

  void Start();

  int32_t Use(const std::string& defineName) { return SendRequest(UseHeadDisguiseReqMsg{defineName}); }
  // The player has seen that it is new.
  int32_t ConfirmUnlock(const std::string& defineName) {
    return SendRequest(ConfirmUnlockHeadDisguiseReqMsg{defineName});
  }
};

// Cell faces, roles, and the fashion that a role wears.
class DisguiseManager : public Manager<DisguiseManager> {
 public:
  Answer<const Shared<DisguiseDefine>&> OnUse;
  // With the role and the fashion.
  Answer<const Shared<DisguiseDefine>&, const Shared<DisguiseDefine>&> OnModifyRoleFashion;

  void Start();

  int32_t Use(const std::string& defineName) { return SendRequest(UseDisguiseReqMsg{defineName}); }
  int32_t ModifyRoleFashion(const std::string& roleDefineName, const std::string& fashionDefineName) {
    return SendRequest(ModifyRoleFashionReqMsg{roleDefineName, fashionDefineName});
  }
};

}  // namespace appcore
