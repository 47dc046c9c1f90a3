#pragma once

#include "common/random/Random.h"

namespace common {

// The game's source of chance. Every thread has a generator of its own.
namespace SafeRandom {
Random& Instance();
// Makes the calling thread's draws repeatable.
void Seed(int32_t seed);
}  // namespace SafeRandom

// One process-wide generator, for logic that has to repeat from a seed.
namespace LogicRandom {
void Init(int32_t seed);
// Throws before Init.
Random& Instance();
}  // namespace LogicRandom

}  // namespace common
