#pragma once

#include "engine/assets/Bundle.h"
#include "pack/BundleWriter.h"

namespace support {

// Mounts files that a test spells out, by their names below content/, for as long as the result lives.
inline std::unique_ptr<engine::Bundle> MountTestBundle(const pack::Assets& files) {
  return engine::Bundle::Mount("test", pack::WriteBundle(files));
}

}  // namespace support
