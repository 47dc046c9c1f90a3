/*
 * Opens the card or the space of a player, ignoring the id 0, and installs ShowPlayer as what
 * PlayerHeadIcon calls to show a player.
 */
#include "client/screens/playerspace/PlayerCards.h"

#include "appcore/account/PlayerManager.h"
#include "client/screens/playerspace/UIPlayerInfoView.h"
#include "client/screens/playerspace/UIPlayerSpaceView.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "views/PlayerSpace.h"

namespace client::PlayerCards {

void ShowPlayer(int32_t userId) {
  if (userId == 0) return;
  if (userId == PlayerManager::MyUserId()) return ShowSpace(userId);
  if (const auto card = UIViewManager::ShowView<UIPlayerInfoView>()) card->Refresh(userId);
}

void ShowSpace(int32_t userId, const std::string& tab) {
  if (userId == 0) return;
  const auto space = UIViewManager::ShowView<UIPlayerSpaceView>();
  if (!space) return;
  // The player is set before the tab is chosen.
  space->QueryInfo(userId);
  space->ShowToggle(tab);
}

namespace {

// Initialised for its side effect alone: it registers ShowPlayer, and the value is never read.
[[maybe_unused]] const bool installed = PlayerHeadIcon::InstallShowPlayer(&ShowPlayer);

}  // namespace

}  // namespace client::PlayerCards
