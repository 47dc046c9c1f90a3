#pragma once

#include <string>

#include "models/social/family/FamilyIdentity.h"

namespace client::FamilyIdentityExtension {

// The title as players read it; empty for a number that names no title, as one from the wire may.
std::string GetDisplayName(models::FamilyIdentity identity);

}  // namespace client::FamilyIdentityExtension
