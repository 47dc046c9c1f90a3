#pragma once

#include <cstdint>

// The overlay that blocks input while a request is under way. Each call cancels the time-out of an earlier one.
namespace client::Waiting {

void Show();
void Show(int64_t timeoutMs);
// Blocks without being seen.
void ShowEmpty();
void Hide();
void CancelShow();

}  // namespace client::Waiting
