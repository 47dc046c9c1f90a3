#include "client/screens/season/SeasonEffects.h"

#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/ui/settings/CustomConfig.h"
#include "engine/tween/NodeTweens.h"

namespace client::SeasonEffects {

bool Fly(const std::string& effect, NodeRef parent, Vec2 from, Vec2 to, float seconds) {
  if (!parent || !parent->ActiveInHierarchy() || !CustomConfig::Effect()) return false;
  const Ref<Node> flight = SceneObjectPool::Allocate(effect, parent);
  if (!flight) return false;
  flight->SetScale({1, 1});
  flight->SetPosition(from);
  // Killed with its node too, so it is given back however it ends.
  Tweens::Fly(flight, to, seconds).OnKill(&*parent, [flight] {
    if (flight) SceneObjectPool::Free(flight);
  });
  return true;
}

}  // namespace client::SeasonEffects
