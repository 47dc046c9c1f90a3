#include "server/services/Ledger.h"

#include <gmock/gmock.h>

#include "common/core/Format.h"

namespace server {
namespace {

struct Tried {
  int64_t Until = INT64_MAX;
  bool IsStale(int64_t now) const { return now >= Until; }
};

// A full ledger once took no new key, so that a crowd that had filled it kept every newcomer out. Now the group that
// holds the most gives way, the entry of it written longest ago first, and a stale entry before any.
TEST(Ledger, AFullLedgerTakesANewcomerFromTheLargestGroupOldestFirst) {
  Ledger<std::string, Tried> ledger(5);
  const auto add = [&](const std::string& key, const char* from, int64_t now = 0) {
    ledger.FindOrAdd(key, now, from);
    EXPECT_TRUE(ledger.Find(key, now)) << key << " is taken";
    EXPECT_LE(ledger.Size(), 5u);
  };
  const auto kept = [&](std::initializer_list<const char*> keys, int64_t now = 0) {
    std::string missing;
    for (const char* key : keys)
      if (!ledger.Find(key, now)) missing += std::string(" ") + key;
    return missing;
  };
  for (const char* key : {"crowd-1", "crowd-2", "crowd-3"}) add(key, "127.2.0.9");
  add("player", "127.0.0.1");
  add("other", "10.1.0.1");
  add("crowd-1", "127.2.0.9");  // written again: the crowd's newest now

  add("newcomer", "127.3.0.1");
  EXPECT_FALSE(ledger.Find("crowd-2", 0)) << "the largest group's oldest gives way";
  EXPECT_EQ(kept({"crowd-1", "crowd-3", "player", "other"}), "");

  // Of groups as large, the one that grew last gives way; and never the newcomer, though it be alone in its group.
  add("crowd-4", "10.1.0.9");
  EXPECT_FALSE(ledger.Find("other", 0));
  EXPECT_EQ(kept({"crowd-1", "crowd-3", "player", "newcomer", "crowd-4"}), "");

  // A stale entry goes before any other.
  ledger.FindOrAdd("player", 0).Until = 100;
  add("late", "127.2.0.9", 2000);
  EXPECT_FALSE(ledger.Find("player", 2000));
  EXPECT_EQ(kept({"crowd-1", "crowd-3", "newcomer", "crowd-4"}, 2000), "");

  Ledger<std::string, Tried> small(2);
  const char* const keys[] = {"first", "second", "third"};
  for (int32_t i = 0; i < 3; ++i) small.FindOrAdd(keys[i], 0, Format("127.{0}.0.1", i));
  EXPECT_TRUE(small.Find("first", 0) && small.Find("third", 0) && !small.Find("second", 0))
      << "each alone in its group, the newcomer stays and the group that grew before it gives way";
}

}  // namespace
}  // namespace server
