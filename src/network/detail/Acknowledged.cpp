#include "network/detail/Acknowledged.h"

// The system's own records of a connection: the count of what was acknowledged, which the C library's lacks, and what
// it holds to send and has received unread.
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cstddef>

namespace network::detail {

int64_t AcknowledgedBytes(int socket) {
  tcp_info info{};
  socklen_t size = sizeof info;
  if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
      size < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
    return 0;
  return static_cast<int64_t>(info.tcpi_bytes_acked);
}

bool ReaderBehind(int socket, size_t sendBuffer) {
  int held = 0;
  if (ioctl(socket, SIOCOUTQ, &held) != 0) return true;
  return static_cast<size_t>(held) >= sendBuffer / 2;
}

bool HasUnread(int socket) {
  int unread = 0;
  return ioctl(socket, FIONREAD, &unread) == 0 && unread > 0;
}

}  // namespace network::detail
