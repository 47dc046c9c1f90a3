#pragma once

#include "appcore/platform/IPlatform.h"

namespace client {

// A button of a portal's pop-up. `Func` may be empty.
struct PCVexmoorPopWindowButton {
  std::string Content;
  Action Func;
};

// What the first PC portal wants shown to its player: limits on play time, and the end of play.
struct PCVexmoorPopWindow {
  std::string Title;
  std::string Content;
  std::vector<PCVexmoorPopWindowButton> Buttons;
  bool ShowCloseButton = false;
};

// Opens the dialog of the portal's pop-up, or fills it anew where one is open: a later pop-up takes its place.
void ShowPopWindow(const PCVexmoorPopWindow& window);

// The first PC portal's further contract: its heartbeat raises each pop-up that it brings.
class IPCVexmoorPlatform {
 public:
  Event<IPlatform&, const PCVexmoorPopWindow&> OnHeartBeat;

 protected:
  ~IPCVexmoorPlatform() = default;
};

}  // namespace client
