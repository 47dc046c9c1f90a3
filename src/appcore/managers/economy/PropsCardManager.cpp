/*
 * Connects the server's answers about cards to events, turning define names into defines on the
 * way. A draw can be checked here against the player's own state before it is requested.
 */
#include "appcore/managers/economy/PropsCardManager.h"

#include "appcore/account/PlayerManager.h"
#include "common/config/DefineManager.h"
#include "models/player/PropsCardDrawChecker.h"

namespace appcore {
namespace {

// Asks `IsDefine` before fetching. An unknown name gives null and a warning, an empty one null
// without a warning.
template <class TDefine>
Shared<TDefine> KnownDefine(const std::string& name) {
  const DefineManager& defines = DefineManager::Instance();
  if (defines.IsDefine(name)) return defines.GetDefine<TDefine>(name);
  if (!name.empty()) Logger::LogWarning("The server named {0}, which has no define here", name);
  return nullptr;
}

}  // namespace

void PropsCardManager::Start() {
  Drawings = PropsPackageDrawing::Table();
  // A name that this client has no define for is passed over.
  Relay<UpLevelPropsCardRspMsg>(
      OnUpLevel, [](const UpLevelPropsCardRspMsg& answer) { return KnownDefine<PropsCardDefine>(answer.DefineName); });
  Relay<DrawPropsCardRspMsg>(OnDraw, [](const DrawPropsCardRspMsg& answer) {
    List<Shared<PropsCardFragmentDefine>> fragments;
    if (!answer.DefineNames.IsAbsent()) fragments.clear();
    for (const String& name : answer.DefineNames) {
      // Unknown names are left out, so handlers get no null but perhaps fewer fragments than the
      // server named.
      if (auto fragment = KnownDefine<PropsCardFragmentDefine>(name)) fragments.push_back(std::move(fragment));
    }
    return fragments;
  });
  Relay<WearPropsCardRspMsg>(OnWear);
  Relay<UnwearPropsCardRspMsg>(OnUnwear);
  Relay<SetCurrentPropsCardSuitIndexRspMsg>(OnSetCurrentSuitIndex);
}

int32_t PropsCardManager::DrawCheck(PropsPackageType type) const {
  const auto player = PlayerManager::MyPlayer();
  // Without a player there is nothing to check against, and the answer is an error rather than a
  // crash.
  return player ? PropsCardDrawChecker::Check(type, *player).ErrorCode : EC::Internal;
}

}  // namespace appcore
