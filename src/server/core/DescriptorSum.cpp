/*
 * Works out how many files the server's doors may hold open together, and stops with an error if
 * the process may not open that many. Of adds up the bounds from the tuning and the listeners'
 * options; Require raises the soft limit as far as it goes and compares.
 */
#include "server/core/DescriptorSum.h"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "common/collections/GiveWay.h"
#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "server/core/GatewayAdmissions.h"

namespace server {
namespace {

int64_t Connections(const network::HttpListenerOptions& door) {
  return static_cast<int64_t>(door.Openings + door.WaitingConnections + door.AnsweringConnections);
}

// Every connection holds a file, and the usual soft limit of 1,024 is soon reached; the hard limit is the system's own
// judgement of what this process may hold. The soft limit, raised or not.
rlim_t RaisedLimit() {
  rlimit files{};
  // A limit that cannot be read counts as unlimited, so Require lets the server go on.
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return RLIM_INFINITY;
  if (files.rlim_cur >= files.rlim_max) return files.rlim_cur;
  const rlim_t before = files.rlim_cur;
  files.rlim_cur = files.rlim_max;
  // Failing to raise it is only a warning; the old limit may still be enough for the sum.
  if (setrlimit(RLIMIT_NOFILE, &files) == 0) return files.rlim_max;
  Logger::LogWarning("Could not raise the limit of open files from {0}: {1}", static_cast<uint64_t>(before),
                     std::strerror(errno));
  return before;
}

}  // namespace

DescriptorSum DescriptorSum::Of(const GatewayTuning& tuning, const network::HttpListenerOptions& https,
                                const network::HttpListenerOptions& webSocket) {
  using common::Keeps;
  const common::Kept kept = Admissions::KeptBy(tuning);
  const size_t signs = common::GiveWayNumbers::UnenteredKept(kept[Keeps::PlayersAddress]) + kept[Keeps::InGame];
  // The one added is the newcomer, who holds a file beyond those that the signs keep. A negative
  // FileReserve counts as 0, so it cannot shrink the sum. Answering HTTPS connections count twice,
  // for the connection and the file its answer reads: 10 openings, 100 waiting and 20 answering
  // make 150.
  return {.Gateway = static_cast<int64_t>(signs) + 1,
          .Own = std::max(tuning.FileReserve, 0),
          .SecureWebSocket = Connections(webSocket),
          .Https = Connections(https) + static_cast<int64_t>(https.AnsweringConnections)};
}

void DescriptorSum::Require() const {
  const rlim_t limit = RaisedLimit();
  if (limit == RLIM_INFINITY || limit >= static_cast<rlim_t>(Total())) return;
  throw std::runtime_error(Format(
      "The server may open {0} files, fewer than the {1} that its doors at their bounds hold together: {2} of the "
      "gateway (what its signs keep and a newcomer), {3} kept for its own (FileReserve of Server/GatewayTuning.json), "
      "{4} of the secure WebSocket door before the gateway counts them, {5} of the HTTPS door with the files that its "
      "answers read; raise the limit of open files to {1}",
      static_cast<uint64_t>(limit), Total(), Gateway, Own, SecureWebSocket, Https));
}

}  // namespace server
