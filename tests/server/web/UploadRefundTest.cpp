// An upload's budget given back when the door cuts its body, in this process with its clock stepped.

#include <gmock/gmock.h>

#include "models/general/EC.h"
#include "server/core/Store.h"
#include "server/web/PictureKeeping.h"
#include "server/web/Pictures.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"

namespace server {
namespace {

struct UploadRefundTest : testing::Test {
  support::ShippedTables tables;
  support::SteppedTime time;
  support::TemporaryFolder folder;
  PictureKeeping& keeping = PictureKeeping::Instance();

  // Albums that always have room, whatever features of the server this process has started.
  std::function<int32_t(int32_t)> rooms = Pictures::SetAlbumRoom([](int32_t) { return 8; });

  UploadRefundTest() { Store::Instance().Open(folder.Path() / "server.db"); }
  ~UploadRefundTest() override {
    time.Pass(0);
    Store::Instance().Close();
    Pictures::SetAlbumRoom(std::move(rooms));
  }
};

// A refund gives back one of the account's ten a minute, and of its address's thirty that its young accounts share.
TEST_F(UploadRefundTest, ARefundGivesBackWhatTheDoorSpent) {
  constexpr int32_t Young = 910001;
  const std::string address = "127.9.9.9";
  for (int32_t upload = 0; upload < 10; ++upload) ASSERT_EQ(keeping.Admit(Young, address, false), EC::Success);
  EXPECT_EQ(keeping.Admit(Young, address, false), EC::ChatSendTooFrequently);
  keeping.Refund(Young, address, false);
  EXPECT_EQ(keeping.Admit(Young, address, false), EC::Success);
  EXPECT_EQ(keeping.Admit(Young, address, false), EC::ChatSendTooFrequently);

  // The address's thirty, spent by two more young accounts, and given back by one of them.
  for (const int32_t other : {910002, 910003})
    for (int32_t upload = 0; upload < 10; ++upload) ASSERT_EQ(keeping.Admit(other, address, false), EC::Success);
  EXPECT_EQ(keeping.Admit(910004, address, false), EC::ChatSendTooFrequently);
  keeping.Refund(910002, address, false);
  EXPECT_EQ(keeping.Admit(910004, address, false), EC::Success);
}

}  // namespace
}  // namespace server
