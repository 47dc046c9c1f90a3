#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "serialisation/progression/HintMessages.h"
#include "server/core/Feature.h"

namespace server {
namespace {

// The marks that the server leaves a player (a membership begun or ended, a level reached, a season's award to see).
// He takes away one of his own once he has seen it; a type that he does not hold, or that does not exist, is refused.
class Hints : public Feature<Hints> {
 public:
  void Start() { Handle(&Hints::Remove); }

 private:
  void Remove(Player& player, const RemoveHintReqMsg& request) {
    Require(player.HasHint(request.Type), EC::InvalidArg);
    player.RemoveHint(request.Type);
  }
};

FEATURE(Hints);

}  // namespace
}  // namespace server
