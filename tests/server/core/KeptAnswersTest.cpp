#include "server/core/KeptAnswer.h"

#include <gmock/gmock.h>

#include "network/service/NetMessageManager.h"
#include "network/service/NetPackage.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/social/ChatMessages.h"

namespace server {
namespace {

struct KeptAnswersTest : testing::Test {
  KeptAnswers& kept = KeptAnswers::Instance();
  const char kind = 0;

  KeptAnswersTest() {
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    NetMessageManager::Instance().Start();
    kept.Clear();
  }
  ~KeptAnswersTest() override {
    kept.Clear();
    NetMessageManager::Instance().Stop();
  }

  // Whether the answer under that key had to be made.
  bool Made(int64_t key, int64_t version = 0) {
    const int64_t before = kept.Made();
    kept.Get<PingRspMsg>({&kind, key}, {version}, [&] { return PingRspMsg{key}; });
    return kept.Made() > before;
  }
};

// The frame is what the outbox would send for the message.
TEST_F(KeptAnswersTest, AFrameIsTheMessageAsSent) {
  const auto frame = kept.Get<PingRspMsg>({&kind, 1}, {}, [] { return PingRspMsg{42}; }).Frame;
  const auto package = NetPackage::FromBytes(*frame, true);
  ASSERT_TRUE(package);
  EXPECT_EQ(package->GetMessage<PingRspMsg>().Timestamp, 42);
  EXPECT_EQ(kept.Get<PingRspMsg>({&kind, 1}, {}, [] { return PingRspMsg{43}; }).Frame, frame);
}

// Past the count or the bytes in all, the answer asked for longest ago goes, and is made again when it is asked for.
TEST_F(KeptAnswersTest, WhatIsKeptIsBoundedInAll) {
  const auto most = static_cast<int64_t>(KeptAnswers::MostKept);
  for (int64_t key = 0; key < most; ++key) ASSERT_TRUE(Made(key));
  EXPECT_FALSE(Made(0)) << "kept, and now the latest asked for";
  EXPECT_TRUE(Made(most));
  EXPECT_EQ(kept.Count(), KeptAnswers::MostKept);
  EXPECT_FALSE(Made(0));
  EXPECT_TRUE(Made(1)) << "the longest unasked went";
  EXPECT_TRUE(Made(2, 1)) << "another version";

  kept.Clear();
  std::string text(1 << 20, 'x');  // of letters that do not pack smaller
  uint32_t spice = 1;
  for (char& letter : text) letter = static_cast<char>('a' + (spice = spice * 1'103'515'245 + 12'345) % 26);
  const auto large = [&](int64_t key) {
    return kept.Get<SendChatToPlayerMsg>({&kind, key}, {}, [&] { return SendChatToPlayerMsg{1, text}; }).Frame;
  };
  const size_t each = large(0)->size();
  for (int64_t key = 1; key < 64; ++key) large(key);
  EXPECT_LE(kept.KeptBytes(), KeptAnswers::MostKeptBytes);
  EXPECT_GE(kept.KeptBytes(), KeptAnswers::MostKeptBytes - each);
}

}  // namespace
}  // namespace server
