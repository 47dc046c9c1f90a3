/*
 * Takes a copy from the pool for each text, and gives it back when its move is complete.
 */
#include "client/fight/fight/board/FloatingText.h"

#include "appcore/resources/pools/SceneObjectPool.h"
#include "engine/tween/NodeTweens.h"

namespace client {

COMPONENT(FloatingText, resPath, offset, duration);

void FloatingText::Show(const std::string& text) {
  const Ref<Node> floating = SceneObjectPool::Allocate(resPath, &GetNode());
  if (!floating) return;
  if (const auto label = floating->GetComponentInChildren<Label>()) label->SetText(text);
  // A copy that was used before is still where its last rise ended, so its scale and place are
  // reset first.
  floating->SetScale({1, 1});
  floating->SetLocalPosition({0, 0});
  floating->SetActive(true);
  Tweens::MoveBy(floating, offset, duration).OnComplete(this, [floating] { SceneObjectPool::Free(floating); });
}

void FloatingText::Reserve(size_t count) const {
  if (!resPath.empty()) SceneObjectPool::Reserve(resPath, count);
}

}  // namespace client
