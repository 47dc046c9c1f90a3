#pragma once

#include <cstdint>

// The overlay that blocks input while something is under way. Each call cancels the time-out of an earlier one.
// A request's own is `Request`'s (Requests.h); the rest wait for what is not a request, and say so by their names:
// the connection, a fight's standby, an ad, a card that turns.
namespace client::Waiting {

// For `Request` alone, which counts the requests that wait.
void Show();
void Hide();

void ShowWhileLoading();
void ShowWhileLoading(int64_t timeoutMs);
// Blocks without being seen.
void BlockWhileLoading();
// Also uncovers a question that a request's indicator would hide.
void HideLoading();
void CancelShow();

}  // namespace client::Waiting
