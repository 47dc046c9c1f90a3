#pragma once

#include "engine/scene/Node.h"

namespace engine {

// One scene is loaded at a time. The scene "Lobby" is the template "Scenes/Lobby", stretched over the canvas.
class Scenes {
 public:
  // At the end of the frame, destroys every node but those kept across scenes, and builds the new scene.
  static void Load(std::string_view name);
  // Empty before the first scene.
  static const std::string& Current();
  static Event<const std::string&>& OnLoaded();

  // The parent of the nodes that have none. Both fill the canvas; the kept nodes draw above the scene.
  static Node& Root();
  static Node& KeptRoot();

  // The first such component on an active node.
  template <class T>
  static Ref<T> Find() {
    const auto found = Root().GetComponentInChildren<T>();
    return found ? found : KeptRoot().GetComponentInChildren<T>();
  }

  // Destroys every node at once, also the kept ones: for the exit.
  static void UnloadAll();

 private:
  friend class Frame;

  static void LoadRequested();
};

}  // namespace engine
