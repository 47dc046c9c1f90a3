// A match that the server starts, from a room or a contest, shows the matching whichever screen is open.
#include "appcore/managers/play/FightMatchManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "views/Lobby.h"

namespace client {

class LobbyReactions : public Reactions<LobbyReactions> {
 public:
  void Start() {
    Follow(FightMatchManager::Instance().OnNotifyStartMatch, [] { UIViewManager::ShowView(views::UIMatchingView); });
  }
};

REACTIONS(LobbyReactions);

}  // namespace client
