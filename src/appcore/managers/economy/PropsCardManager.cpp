#include "appcore/managers/economy/PropsCardManager.h"

#include "appcore/account/PlayerManager.h"
#include "models/economy/props/PropsCardDrawChecker.h"

namespace appcore {

void PropsCardManager::Start() {
  Drawings = PropsPackageDrawing::Table();
  Relay<UpLevelPropsCardRspMsg>(OnUpLevel, Defined<PropsCardDefine>(&UpLevelPropsCardRspMsg::DefineName));
  Relay<DrawPropsCardRspMsg>(OnDraw, Defined<PropsCardFragmentDefine>(&DrawPropsCardRspMsg::DefineNames));
  Relay<WearPropsCardRspMsg>(OnWear);
  Relay<UnwearPropsCardRspMsg>(OnUnwear);
  Relay<SetCurrentPropsCardSuitIndexRspMsg>(OnSetCurrentSuitIndex);
}

int32_t PropsCardManager::DrawCheck(PropsPackageType type) const {
  const auto player = PlayerManager::MyPlayer();
  return player ? PropsCardDrawChecker::Check(type, *player).ErrorCode : EC::Internal;
}

}  // namespace appcore
