#pragma once

#include <map>

#include "engine/scene/Widget.h"

namespace engine {

// Plays one at a time of the `Clip`s that its layout names. It stops when it becomes inactive, and begins with the
// layout's `initial` clip, if any, whenever it becomes active.
class Animator : public Widget {
 public:
  static constexpr int AsAuthored = -1;
  static constexpr int Forever = 0;

  // A clip has played to its end; passes its name. The clip's own `action` has run before.
  Event<const std::string&> OnComplete;

  // From the beginning, cutting off whatever is playing. Throws for an unknown name.
  void Play(const std::string& name, int times = AsAuthored);
  void Stop();
  // Empty while nothing is playing.
  std::string Current() const { return Get("current").AsText(); }

  void Connect() override;
  void BindActions() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

 private:
  void Finish();

  std::map<std::string, std::function<void(const Setting&)>> m_endActions;
};

}  // namespace engine
