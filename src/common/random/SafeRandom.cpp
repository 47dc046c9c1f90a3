/*
 * Holds one generator for each thread, seeded from the system at its first use, and one for the
 * process, which is empty until Init.
 */
#include "common/random/SafeRandom.h"

#include <optional>
#include <random>

#include "common/core/Errors.h"

namespace common {
namespace {

std::optional<Random> logicRandom;

}  // namespace

Random& SafeRandom::Instance() {
  thread_local Random random(static_cast<int32_t>(std::random_device{}()));
  return random;
}

void SafeRandom::Seed(int32_t seed) { Instance() = Random(seed); }

// A second Init starts the sequence over from the new seed.
void LogicRandom::Init(int32_t seed) { logicRandom.emplace(seed); }

Random& LogicRandom::Instance() {
  if (!logicRandom) throw InvalidOperationError("LogicRandom is used before its Init");
  return *logicRandom;
}

}  // namespace common
