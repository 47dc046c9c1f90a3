#include "appcore/managers/social/CosmeticManagers.h"

namespace appcore {

void HeadIconManager::Start() {
  Relay<UseBuiltinHeadIconRspMsg>(OnUseBuiltinHeadIcon);
  Relay<UsePhotoHeadIconRspMsg>(OnUsePhotoHeadIcon);
}

void HeadFrameManager::Start() {
  using Confirmed = ConfirmUnlockHeadFrameRspMsg;
  Relay<UseHeadFrameRspMsg>(OnUse, Defined<HeadFrameDefine>(&UseHeadFrameRspMsg::DefineName));
  Relay<Confirmed>(OnConfirmUnlock, Defined<HeadFrameDefine>(&Confirmed::DefineName));
}

void HeadDisguiseManager::Start() {
  using Confirmed = ConfirmUnlockHeadDisguiseRspMsg;
  Relay<UseHeadDisguiseRspMsg>(OnUse, Defined<HeadDisguiseDefine>(&UseHeadDisguiseRspMsg::DefineName));
  Relay<Confirmed>(OnConfirmUnlock, Defined<HeadDisguiseDefine>(&Confirmed::DefineName));
}

void DisguiseManager::Start() {
  using Dressed = ModifyRoleFashionRspMsg;
  Relay<UseDisguiseRspMsg>(OnUse, Defined<DisguiseDefine>(&UseDisguiseRspMsg::DefineName));
  Relay<Dressed>(OnModifyRoleFashion, Defined<DisguiseDefine>(&Dressed::RoleDefineName),
                 Defined<DisguiseDefine>(&Dressed::FashionDefineName));
}

}  // namespace appcore
