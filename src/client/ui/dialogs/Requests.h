#pragma once

#include <cstdint>

// What a screen does with the code of a request, and with that of its answer. Each toasts a code other than 0, and
// returns whether it was 0.
namespace client {

bool Succeeded(int32_t errorCode);
// For a request: once it is on its way, the waiting indicator shows.
bool WaitForAnswer(int32_t sendResult);
// For its answer: the waiting indicator goes.
bool Answered(int32_t errorCode);

}  // namespace client
