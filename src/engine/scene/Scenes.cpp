/*
 * Changes scenes in two steps: `Load` only notes the name, and `LoadRequested` later destroys the
 * old scene's nodes and builds the new one. The kept root is left alone until `UnloadAll`.
 */
#include "engine/scene/Scenes.h"

#include "common/core/log/Logger.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/Stage.h"

namespace engine {
namespace {

struct SceneState : Singleton<SceneState> {
  std::string Current;
  std::optional<std::string> Requested;
  Event<const std::string&> OnLoaded;
};

void DestroyChildren(const Node& root) {
  for (const auto& child : root.Children()) child->Destroy();
  Lifecycle::Instance().DestroyMarked();
}

}  // namespace

void Scenes::Load(std::string_view name) {
  // A second call before the change replaces the first.
  SceneState::Instance().Requested = name;
  Frame::Wake();
}
const std::string& Scenes::Current() { return SceneState::Instance().Current; }
Event<const std::string&>& Scenes::OnLoaded() { return SceneState::Instance().OnLoaded; }
Node& Scenes::Root() { return Node::Of(Stage::Current().SceneRoot()); }
Node& Scenes::KeptRoot() { return Node::Of(Stage::Current().KeptRoot()); }

void Scenes::LoadRequested() {
  auto& state = SceneState::Instance();
  // Taken out first, so a `Load` called while the new scene is built stays as the next request.
  const auto name = std::exchange(state.Requested, std::nullopt);
  if (!name) return;
  DestroyChildren(Root());
  state.Current = *name;
  // If nothing could be built, the scene stays empty, but its name is current and `OnLoaded` still
  // fires.
  if (const auto scene = Instantiate("Scenes/" + *name)) scene->FillParent();
  TryAndLog([&] { state.OnLoaded(*name); });
}

void Scenes::UnloadAll() {
  DestroyChildren(Root());
  DestroyChildren(KeptRoot());
  SceneState::Instance().Current.clear();
  // Also drops a request made while the nodes were being destroyed.
  SceneState::Instance().Requested.reset();
}

}  // namespace engine
