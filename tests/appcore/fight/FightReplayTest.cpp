/*
 * Checks replay playback against a stepped clock, and replay downloads against a local HTTPS
 * server. The playback test writes ticks, released records and stops into one string, so their
 * order is part of each expectation. The download tests share a fixture that points the
 * process-wide controllers at the server and undoes this afterwards. A request is either refused
 * at once through its return value or answered later through an event, unless the controller is
 * stopped first.
 */
#include "appcore/account/AuthController.h"
#include "appcore/fight/replay/FightReplayController.h"
#include "appcore/live/LiveController.h"
#include "common/bytes/TextCodes.h"
#include "common/util/Files.h"
#include "network/TlsTrust.h"
#include "network/web/WebFixture.h"
#include "serialisation/codec/MessagePackSerializer.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"

namespace appcore {
namespace {

List<ReplayRecord> RecordsAt(std::initializer_list<int64_t> milliseconds) {
  List<ReplayRecord> records;
  for (const int64_t time : milliseconds) records.emplace_back().Sequence = time * TimeSpan::TicksPerMillisecond;
  return records;
}

TEST(FightReplayPlayer, ReleasesOneDueRecordOnEachTick) {
  support::SteppedTime time;
  Object owner;
  FightReplayPlayer player(1, RecordsAt({0, 0, 500}));
  std::string heard;
  player.OnTick.Add(&owner, [&] { heard += 'r'; });
  player.OnStop.Add(&owner, [&] { heard += 's'; });
  // The dot goes in before time passes, so whatever a tick raises stands after its own dot.
  const auto ticks = [&](int count) {
    for (int tick = 0; tick < count; ++tick) {
      heard += '.';
      time.Pass(FightReplayPlayer::TickInterval);
    }
    return std::exchange(heard, {});
  };

  player.Play();
  EXPECT_EQ(ticks(3), ".r.r.");
  player.Pause();
  EXPECT_EQ(ticks(3), "...");
  player.Play();
  // The record at 500 ms comes on the second tick after resuming, the fifth played in all, and the
  // stop takes a tick of its own.
  EXPECT_EQ(ticks(4), "..r.s.");

  for (int press = 0; press < 5; ++press) player.IncSpeed();
  EXPECT_EQ(player.PlayMultiple(), 4);
  player.Play();
  // Playing after a stop begins again at the first record. At 4 the 500 ms are over by the third
  // tick, yet one record still leaves per tick.
  EXPECT_EQ(ticks(4), ".r.r.r.s");
  EXPECT_EQ(player.PlayMultiple(), 1);
}

struct FightReplayDownload : WebFixture {
  void SetUp() override {
    server.Options.Certificate = TlsCertificate::MakeForLoopback();
    WriteFileAtomically(folder.Path() / "ca.pem", server.Options.Certificate.CertificatePem);
    TlsTrust::SetCaFile(folder.Path() / "ca.pem");
    server.Start({"https://127.0.0.1:0"});
    // Only the first part is formatted, so the appended {0} survives as the placeholder for the
    // fight id. The port is known only after Start(), because port 0 asks for a free one.
    url = Format("https://127.0.0.1:{0}/", Port()) + "{0}";
    AuthController::Instance().Token = "secret";
    replays.Start();
    replays.OnGetFightReplayDataRsp.Add(&owner, [this](int32_t code, const Shared<FightReplayPlayer>& player) {
      answers.emplace_back(code, player ? player->FightId() : 0);
    });
  }
  ~FightReplayDownload() override {
    replays.Stop();
    TlsTrust::SetCaFile({});
    url.clear();
    AuthController::Instance().Token.clear();
  }

  support::TemporaryFolder folder;
  std::string& url = LiveController::Instance().ClientConfig.ReplayDataUrl;
  FightReplayController& replays = FightReplayController::Instance();
  std::vector<std::pair<int32_t, int64_t>> answers;
};

TEST_F(FightReplayDownload, EveryReplyGetsItsCode) {
  const std::string data = Base64::Encode(MessagePackSerializer::Serialize(RecordsAt({0})));
  Answer("/1", 200, R"({"FightId": 1, "Data": ")" + data + "\"}");
  Answer("/2", 200, R"({"ErrorCode": 16000, "Data": ")" + data + "\"}");
  Answer("/3", 200, R"({"Data": ""})");
  Answer("/4", 200, R"({"Data": "wA=="})");  // nil
  Answer("/5", 200, "<html>");
  Answer("/6", 302, "", {{"Location", "/1"}});
  // Waiting for each answer keeps them in order of fight id. Fight 6 shows that a redirect is not
  // followed, and fight 7 has no prepared answer; both give 30000.
  for (size_t fight = 1; fight <= 7; ++fight) {
    ASSERT_EQ(replays.GetFightReplayData(static_cast<int64_t>(fight)), EC::Success);
    support::RunUntil([&] { return answers.size() == fight; });
  }
  EXPECT_EQ(answers, (decltype(answers){{0, 1}, {16000, 0}, {2, 0}, {2, 0}, {2, 0}, {30000, 0}, {30000, 0}}));
}

TEST_F(FightReplayDownload, TheTokenNeverTravelsInTheClear) {
  for (const char* address : {"http://127.0.0.1:1/{0}", "", "https://127.0.0.1:1/{3}"}) {
    url = address;
    EXPECT_EQ(replays.GetFightReplayData(1), EC::NetworkingError) << address;
  }
}

TEST_F(FightReplayDownload, StoppingCallsADownloadOffWithoutAnAnswer) {
  const Task<> arrived = NeverAnswer("/1");
  Answer("/2", 200, R"({"ErrorCode": 16000})");
  replays.GetFightReplayData(1);
  // The first request must have reached the server, or Stop() would have no download under way to
  // call off.
  Await(arrived);
  replays.Stop();
  replays.Start();
  replays.GetFightReplayData(2);
  support::RunUntil([&] { return !answers.empty(); });
  EXPECT_EQ(answers, (decltype(answers){{16000, 0}}));
}

}  // namespace
}  // namespace appcore
