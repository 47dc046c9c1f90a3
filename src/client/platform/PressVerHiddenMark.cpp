#include "appcore/platform/PlatformManager.h"
#include "engine/Ui.h"

namespace client {

// Keeps its node out of the press build.
class PressVerHiddenMark : public Component {
  void OnEnabled() override {
    if (PlatformManager::IsPress()) SetActive(false);
  }
};

COMPONENT(PressVerHiddenMark);

}  // namespace client
