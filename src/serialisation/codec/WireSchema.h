#pragma once

#include <string>

#include "common/records/Type.h"

namespace serialisation {

// Such as "int32", "Room" or "map<int64,LineCell>".
std::string WireTypeName(const Type& type);

// The protocol's reference, as JSON: every record that travels, with its message id and its members by key.
std::string WireSchemaJson();

}  // namespace serialisation
