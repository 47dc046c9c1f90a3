#pragma once

#include <stdexcept>
#include <stop_token>

namespace common {

// `source.request_stop()` cancels, `token.stop_requested()` asks, and a std::stop_callback listens. Copies of a
// source share its state; a default token is never cancelled.
using CancellationSource = std::stop_source;
using CancellationToken = std::stop_token;

struct OperationCancelled : std::runtime_error {
  OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

}  // namespace common
