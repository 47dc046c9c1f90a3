/*
 * Loads the award preview and connects the server's answers about boxes to the manager's events.
 */
#include "appcore/managers/economy/BoxManager.h"

#include "common/config/ConfigManager.h"

namespace appcore {

void BoxManager::Start() {
  BoxAwardPreviewTable = *ConfigManager::Instance().Get<List<std::string>>("BoxAwardPreviewTable.json");
  Relay<UnlockBoxRspMsg>(OnUnlock, &UnlockBoxRspMsg::BoxId);
  // The answer carries names only; `Defined` stands between them and the event, whose handlers
  // take the defines themselves.
  Relay<OpenBoxRspMsg>(OnOpen, &OpenBoxRspMsg::BoxId, Defined<BoxAwardDefine>(&OpenBoxRspMsg::BoxAwardDefineName),
                       Defined<PropsCardFragmentDefine>(&OpenBoxRspMsg::FragmentDefineNames));
  Relay<RemoveBoxRspMsg>(OnRemove, &RemoveBoxRspMsg::BoxId);
  Relay<HalfBoxByAdRspMsg>(OnHalfByAd, &HalfBoxByAdRspMsg::BoxId);
}

}  // namespace appcore
