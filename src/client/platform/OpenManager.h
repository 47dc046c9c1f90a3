#pragma once

#include <cstdint>
#include <string>

#include "client/ui/views/ViewName.h"

// Remembers on the device, for each player and view, when a pop-up was last opened, so that it is offered at most once
// in 24 hours.
namespace client::OpenManager {

// Stores the server's time under the player and the view, and saves the settings at once.
void ReportViewOpen(int32_t userId, const ViewName& viewName);
// Whether that player opened the view less than 24 hours ago, by the server's clock; false when it was never reported.
bool HasOpened(int32_t userId, const ViewName& viewName);

}  // namespace client::OpenManager
