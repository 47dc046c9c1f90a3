#pragma once

#include "common/records/Type.h"

namespace serialisation {

class MessagePackReader;
class MessagePackWriter;

// The wire form of every type, driven by the types' descriptions. A record is an array of its keyed members.
namespace Formatter {

void Serialize(MessagePackWriter& writer, const Type& type, const void* value);
// Members that a short array lacks become zero or absent, whatever their start values; surplus items are skipped.
void Deserialize(MessagePackReader& reader, const Type& type, void* value);

}  // namespace Formatter
}  // namespace serialisation
