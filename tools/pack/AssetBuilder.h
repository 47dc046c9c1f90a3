#pragma once

#include "pack/ContentFile.h"

namespace pack {

// Turns the content folder into finished assets: merges tables and atlases, synthesises sounds, and
// lists the Kit's components and the views. Sounds are kept in `soundCache` from run to run. An
// error names the file at fault.
Assets BuildAssets(const fs::path& contentRoot, const fs::path& soundCache);

}  // namespace pack
