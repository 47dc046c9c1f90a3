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
    ObjectPool::Instance().Return(std::exchange(Inner, {}));
  }
};

struct ObjectPoolTest : testing::Test {
  ObjectPool& Pool = ObjectPool::Instance();

  void SetUp() override { Pool.Dispose(); }
  void TearDown() override { Pool.Dispose(); }
};

TEST_F(ObjectPoolTest, ReusesAnObjectInANewLife) {
  const Ref<Crate> crate = Pool.Rent<Crate>('a');
  Crate* const address = crate.Get();
  crate->Inner = Pool.Rent<Crate>('x');
  Pool.Return(address);
  Pool.Return(address);
  EXPECT_EQ(Pool.UsedCount(), 0u);
  EXPECT_EQ(Pool.Rent<Crate>('b')->History, "a+-.b+");
  EXPECT_FALSE(crate);
}

TEST_F(ObjectPoolTest, NeverHandsOutWhatIsStillHeldAndReportsLeaks) {
  support::LogCapture log;
  const Shared<Crate> held = Pool.Rent<Crate>('a');
  Pool.Return(held);
  EXPECT_NE(Pool.Rent<Crate>('b'), held);
  Pool.DumpLeaks();
  EXPECT_THAT(log.Warnings(), testing::ElementsAre("ObjectPool Leaks Type: Crate, UsedObjects: 1"));
}

}  // namespace
}  // namespace common
