#pragma once

#include <cstdint>

namespace network::detail {

// What the peer of a TCP socket has acknowledged of all that was sent on it, as the system counts it; 0 when the
// system cannot say.
int64_t AcknowledgedBytes(int socket);

}  // namespace network::detail
