#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "serialisation/progression/HintMessages.h"
#include "server/core/Feature.h"

namespace server {
namespace {

// The marks that the server leaves a player (a membership begun or ended, a level reached, a season's award to see).
// He takes away his own once he has seen them: a panel that shows asks for its types whether he holds them or not, so
// one that he does not hold is nothing to do. A type that does not exist is refused.
class Hints : public Feature<Hints> {
 public:
  void Start() { Handle(&Hints::Remove); }

 private:
  void Remove(Player& player, const RemoveHintReqMsg& request) {
    Require(request.Type > HintType::Undefined && request.Type <= HintType::VipGoodsRefreshed, EC::InvalidArg);
    if (player.HasHint(request.Type)) player.RemoveHint(request.Type);
  }
};

FEATURE(Hints);

}  // namespace
}  // namespace server
