#include "server/fight/pvp/Replay.h"

#include <gtest/gtest.h>

#include "common/bytes/TextCodes.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "serialisation/codec/MessagePackSerializer.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"

namespace server {
namespace {

struct Downloaded {
  int32_t ErrorCode{};
  int64_t FightId{};
  std::string Data;
};
JSON_RECORD(Downloaded, ErrorCode, FightId, Data);

size_t RecordsIn(const std::string& answer) {
  return MessagePackSerializer::Deserialize<List<ReplayRecord>>(Base64::Decode(ParseJson<Downloaded>(answer).Data))
      .size();
}

// A live fight's replay, asked for after each move, is made again once a second at most, and shows the fight as it was
// then; the last moves come with the next making.
TEST(Replay, ALiveFightsAnswerIsMadeAgainAtMostOnceASecond) {
  const support::ShippedTables tables;
  const support::SteppedTime time;
  const Shared<Replay> replay = Replay::Begin(7);
  replay->Record({.RecordType = ReplayRecordType::FightStart});
  const auto first = replay->Answer();
  EXPECT_EQ(RecordsIn(*first), 2u) << "the start and the end";

  for (int32_t move = 0; move < 10; ++move) {
    replay->Record({.RecordType = ReplayRecordType::ConnectLineCell});
    time.Pass(Replay::Remade / 10 - 1);
    EXPECT_EQ(replay->Answer(), first);
  }
  time.Pass(10);
  const auto next = replay->Answer();
  EXPECT_NE(next, first);
  EXPECT_EQ(RecordsIn(*next), 12u);

  time.Pass(5 * Replay::Remade);
  EXPECT_EQ(replay->Answer(), next) << "nothing has changed";
  replay->Record({.RecordType = ReplayRecordType::ConnectLineCell});
  EXPECT_EQ(RecordsIn(*replay->Answer()), 13u) << "long after the last making";
}

}  // namespace
}  // namespace server
