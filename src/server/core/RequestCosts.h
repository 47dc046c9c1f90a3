#pragma once

#include <string>

#include "common/records/Record.h"

namespace server {

// What each kind of message that a client sends costs the main thread, about in microseconds of one core, as floods of
// each kind measured it (docs/performance.md, "Requests in the game"): the estimate that the gateway's budgets charge a
// request as it is taken up (`RequestTurns`), until what it took as it was served is charged in its place. Every kind
// that a handler serves has its cost here, or the server does not start (`Requests::RequireCosts`); one that none
// serves, and which is refused, costs `Default`.
struct RequestCosts {
  static const RequestCosts& Get();

  int32_t Default{};
  Dictionary<std::string, int32_t> Costs;  // by the message's name

  int64_t Of(const RecordTable& type) const;
};

}  // namespace server
