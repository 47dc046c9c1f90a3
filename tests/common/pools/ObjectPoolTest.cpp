/*
 * Follows pooled objects through their lives with a crate that writes a mark for each hook the
 * pool calls, and whose history outlasts its return.
 */
#include "common/pools/ObjectPool.h"

#include <gmock/gmock.h>

#include "common/core/Ref.h"
#include "support/common/LogCapture.h"

namespace common {
namespace {

struct Crate : Object, Poolable {
  std::string History;
  Shared<Crate> Inner;

  void DoInit(char label) { History += label; }
  void DoAfterInit() override { History += '+'; }
  void DoBeforeDestroy() override { History += '-'; }
  void DoDestroy() override {
    History += '.';
    // Inner is emptied before its crate goes back, so the next life starts without it.
    ObjectPool::Instance().Return(std::exchange(Inner, {}));
  }
};

struct ObjectPoolTest : testing::Test {
  ObjectPool& pool = ObjectPool::Instance();

  // The pool is one shared instance, so every test starts and ends with it emptied.
  void SetUp() override { pool.Dispose(); }
  void TearDown() override { pool.Dispose(); }
};

TEST_F(ObjectPoolTest, ReusesAnObjectInANewLife) {
  const Ref<Crate> crate = pool.Rent<Crate>('a');
  Crate* const address = crate.Get();
  crate->Inner = pool.Rent<Crate>('x');
  pool.Return(address);
  pool.Return(address);
  EXPECT_EQ(pool.UsedCount(), 0u);
  // The first life left "a+-.", and "b+" after it proves that the same object came back; the
  // second Return added no marks.
  EXPECT_EQ(pool.Rent<Crate>('b')->History, "a+-.b+");
  EXPECT_FALSE(crate);
}

TEST_F(ObjectPoolTest, NeverHandsOutWhatIsStillHeldAndReportsLeaks) {
  support::LogCapture log;
  const Shared<Crate> held = pool.Rent<Crate>('a');
  pool.Return(held);
  EXPECT_NE(pool.Rent<Crate>('b'), held);
  pool.DumpLeaks();
  EXPECT_THAT(log.Warnings(), testing::ElementsAre("ObjectPool Leaks Type: Crate, UsedObjects: 1"));
}

}  // namespace
}  // namespace common
