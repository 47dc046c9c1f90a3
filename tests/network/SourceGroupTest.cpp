/*
 * Checks which addresses fall into one source group, by comparing the groups of two addresses at a
 * time.
 */
#include "network/SourceGroup.h"

#include <gmock/gmock.h>

namespace network {
namespace {

TEST(SourceGroup, AddressesAreGroupedByTheirNetworks) {
  struct Case {
    const char* first;
    const char* second;
    bool together;
  };
  // IPv4 addresses go together by their first two numbers, also when mapped into IPv6, and IPv6
  // ones by their leading parts. Text that is no address groups with its equal.
  const Case cases[] = {
      {"10.1.2.3", "10.1.200.4", true},
      {"10.1.2.3", "10.2.2.3", false},
      {"127.0.0.1", "127.0.200.9", true},
      {"127.0.0.1", "127.2.0.1", false},
      {"2001:db8:1:2::1", "2001:db8:1:ffff::2", true},
      {"2001:db8:1::1", "2001:db8:2::1", false},
      {"::ffff:10.1.2.3", "10.1.9.9", true},
      {"fe80::1%eth0", "fe80::2", true},
      {"::1", "127.0.0.1", false},
      {"not an address", "not an address", true},
      {"not an address", "another", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SourceGroupOf(c.first) == SourceGroupOf(c.second), c.together) << c.first << " and " << c.second;
}

}  // namespace
}  // namespace network
