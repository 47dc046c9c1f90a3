#pragma once

#include "pack/ContentFile.h"

namespace pack {

// The assets as one Qt binary resource (format 1) under "Assets/Resource/". That format has no time
// stamps, so the same assets always give the same bytes and a client's cached copy stays valid.
std::string WriteBundle(const Assets& assets);

}  // namespace pack
