#pragma once

#include "common/records/Record.h"
#include "server/core/RequestTurns.h"

namespace server {

// What a connection may cost before it has proved itself, and how long it may keep the server waiting. Times are in
// milliseconds.
struct GatewayTuning {
  static const GatewayTuning& Get();

  int32_t EnterTimeout{};           // from connecting to entering the game
  int32_t QuietTimeout{};           // the longest silence before entering (a client pings while its player signs in)
  int32_t FrameTimeout{};           // to finish a TCP frame once it has begun
  int32_t IdleTimeout{};            // for a WebSocket that hears nothing, pings included
  int32_t ConnectionsPerAddress{};  // over all gateways; loopback is one address, shared by every local player
  int32_t UnenteredPerAddress{};    // of those, the connections that have not entered the game
  int32_t NewcomerGrace{};          // from its admission, while a connection keeps its place at its address's bounds
  int32_t AllUnentered{};           // those that have not entered, of all addresses; past it one gives way
  int32_t FileReserve{};            // open files kept for the server's own, under the process's limit
  int32_t SendQueueBytes{};         // waiting to be sent to a connection, or over KCP to be acknowledged
  int32_t AllSendQueueBytes{};      // the same, of all connections together; past it, those that keep more go
  int32_t CrowdedSendQueueBytes{};  // what one connection may keep waiting meanwhile
  int32_t SendBuffer{};             // what the system may hold to send of one TCP or WebSocket connection
  int32_t SlowestReader{};          // bytes a second that a TCP reader takes, while something waits, or is reset
  int32_t WaitingBytes{};           // received from a connection in the game and not yet served by the main thread
  int32_t UnenteredWaitingBytes{};  // the same, before it has entered
  int32_t AllWaitingBytes{};        // received from all connections together and not yet served
  // What the requests of each connection, of each address and of each source group (spent by young accounts and
  // strangers alone), and of all together may cost the main thread a second, in the units of
  // `Server/RequestCosts.json`.
  int32_t CostPerConnection{};
  int32_t CostPerAddress{};
  int32_t CostPerGroup{};
  int32_t CostInAll{};

  RequestBudgets CostBudgets() const;
  // At start: throws, naming them, unless those budgets are nested within a second of one core
  // (`RequestBudgets::RequireNested`).
  void RequireNestedCosts() const;
};

}  // namespace server
