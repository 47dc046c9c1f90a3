#pragma once

#include "client/ui/views/ViewName.h"

// Views that code opens already, but whose layouts are still to be written: opening one logs that it has no layout,
// and closing one does nothing. The screen that brings a layout takes its line out here, as the constant that the
// build writes for its folder takes the place of this one (the views' test includes both, and stops compiling).
namespace views {
inline const client::ViewName UIVIPView{client::ViewName::Constant, "UIVIPView"};
}  // namespace views
