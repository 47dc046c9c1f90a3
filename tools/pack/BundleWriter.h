#pragma once

#include "pack/ContentFile.h"

namespace pack {

// The assets as one Qt binary resource (format 2) under "Assets/Resource/". Each file's time stamp comes from its
// content, so the same assets always give the same bytes and a client's cached copy stays valid.
std::string WriteBundle(const Assets& assets);

}  // namespace pack
