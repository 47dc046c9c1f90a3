#pragma once

#include <string>

#include "common/records/Record.h"

namespace server {

// What each kind of message that a client sends costs the main thread, about in microseconds of one core, as floods of
// each kind measured it (docs/performance.md, "Requests in the game"): what the gateway's budgets count
// (`RequestTurns`). A kind that the table does not name costs `Default`.
struct RequestCosts {
  static const RequestCosts& Get();

  int32_t Default{};
  Dictionary<std::string, int32_t> Costs;  // by the message's name

  int64_t Of(const RecordTable& type) const;
};

}  // namespace server
