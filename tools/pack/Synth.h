#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace pack {

// Plays a sound recipe (see docs/assets.md) into a mono 16-bit WAV file. The result depends on the
// recipe alone. Throws for an unknown instrument or note.
std::string Synthesise(const nlohmann::ordered_json& recipe);

}  // namespace pack
