#pragma once

#include "common/config/IConfigLoader.h"
#include "common/core/Shared.h"

namespace models::Tables {

// Brings up the configuration cache, the defines and every manager that only looks things up in a table.
// A table that is missing or broken throws; `Stop` is safe after that too.
void Start(Shared<IConfigLoader> loader);
void Stop();

}  // namespace models::Tables
