#pragma once

#include <cstddef>
#include <cstdint>

namespace network::detail {

// What the peer of a TCP socket has acknowledged of all that was sent on it, as the system counts it; 0 when the
// system cannot say.
int64_t AcknowledgedBytes(int socket);

// Whether the reader of a TCP socket is behind: the system holds unsent or unacknowledged at least half of what it may
// hold for him (`sendBuffer`, as set). While it holds less, it takes what it is given, and what waits in the server
// is the server's own doing. True when the system cannot say.
bool ReaderBehind(int socket, size_t sendBuffer);

// Whether the system holds bytes received on a socket that have not been read from it; false when it cannot say.
bool HasUnread(int socket);

}  // namespace network::detail
