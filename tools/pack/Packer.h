#pragma once

#include <filesystem>

namespace pack {

// Packs the content folder into `output`:
//   package                         what the first scene needs
//   streaming/                      the preinstalled bundles, with their manifest
//   remote/<Platform>/              all bundles with their manifest, as a resource server offers them
// Only files whose bytes change are written. Returns their number; throws for faulty content.
int Pack(const std::filesystem::path& contentRoot, const std::filesystem::path& output);

}  // namespace pack
