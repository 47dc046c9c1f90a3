#pragma once

#include "common/records/Type.h"

// Which types may travel. One formatter serves them all, so each link of the chain only says whether it answers.
namespace serialisation {

// Records whose table gives keys, enumerations, and pointers to and plain collections of what the chain answers for.
struct GeneratedResolver {
  static bool Resolves(const Type& type);
};

// The change-reporting dictionaries and lists.
struct CustomResolver {
  static bool Resolves(const Type& type);
};

// Numbers, flags, times, texts, bytes and untyped values.
struct StandardResolver {
  static bool Resolves(const Type& type);
};

struct CompositeResolver {
  static bool Resolves(const Type& type);
};

[[noreturn]] void ThrowNotRegistered(const Type& type);

struct RegisterFormatters {
  // Builds every record's table now, not at its first use, and throws for a keyed member that cannot travel.
  static void Execute();
};

}  // namespace serialisation
