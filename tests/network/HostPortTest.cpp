/*
 * Parses "host:port" texts and writes them back, with an IPv4 address mapped into IPv6 written in
 * its plain form.
 */
#include "network/HostPort.h"

#include <gtest/gtest.h>

namespace network {
namespace {

TEST(HostPortTest, SplitsAtTheLastColonAndJoinsAsIpv4) {
  // The colons inside the brackets belong to the host, and the space before the port is skipped.
  const HostPort parsed = HostPort::Parse("[::1]: 80").value();
  EXPECT_EQ(parsed.Host, "[::1]");
  EXPECT_EQ(parsed.Port, 80);
  for (const char* bad : {"", "example", ":80", "example:abc", "example:99999999999"})
    EXPECT_FALSE(HostPort::Parse(bad)) << bad;
  EXPECT_EQ(HostPort::Make("", 80), "");
  EXPECT_EQ(HostPort::Make(IPEndPoint{"::ffff:10.0.0.5", 7000}), "10.0.0.5:7000");
}

}  // namespace
}  // namespace network
