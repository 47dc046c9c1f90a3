#include <gmock/gmock.h>

#include "appcore/resources/bundles/DownloadHandlerFile.h"
#include "appcore/resources/bundles/FileDownloadSpeendCal.h"
#include "common/core/time/Clock.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"

namespace appcore {
namespace {

class DownloadHandlerFileTest : public testing::Test {
 protected:
  DownloadHandlerFileTest() {
    DataFolders::SetPersistent(profile.Path());
    DownloadHandlerFile interrupted(target);
    interrupted.ReceiveHeaders(200, 6);
    interrupted.ReceiveData("abcd");
  }

  std::string Finish(int32_t status, std::string_view body) {
    DownloadHandlerFile handler(target);
    handler.ReceiveHeaders(status, body.size());
    handler.ReceiveData(body);
    EXPECT_EQ(handler.TotalSize(), 6u);
    EXPECT_EQ(handler.GetProgress(), 1);
    handler.CompleteContent();
    return ReadFile(target).value();
  }

  support::TemporaryFolder profile;
  const std::filesystem::path target = profile.Path() / "Package.apk";
};

TEST_F(DownloadHandlerFileTest, APartialAnswerIsAppended) { EXPECT_EQ(Finish(206, "ef"), "abcdef"); }
TEST_F(DownloadHandlerFileTest, AWholeAnswerStartsOver) { EXPECT_EQ(Finish(200, "ABCDEF"), "ABCDEF"); }

TEST_F(DownloadHandlerFileTest, OnlyARefusedRangeDiscardsWhatIsThere) {
  for (const auto& [status, kept] : {std::pair{503, 4u}, {416, 0u}}) {
    EXPECT_ANY_THROW(DownloadHandlerFile(target).ReceiveHeaders(status, 9));
    EXPECT_EQ(DownloadHandlerFile(target).TempFileSize(), kept);
  }
}

TEST(FileDownloadSpeendCalTest, BlendsTwoWindowsAndFallsToZeroInSilence) {
  const support::SteppedTime time;
  FileDownloadSpeendCal meter(2);
  const std::tuple<double, uint64_t, float> readings[] = {{0, 0, 0},       {1, 3000, 3000}, {2, 3000, 3000},
                                                          {3, 4000, 2000}, {4, 4000, 1000}, {6, 4000, 0}};
  for (const auto& [seconds, total, speed] : readings) {
    meter.UpdateDownloadBytes(Clock::Monotonic() + TimeSpan::FromSeconds(seconds), total);
    EXPECT_FLOAT_EQ(meter.Speed(), speed) << seconds;
  }
}

}  // namespace
}  // namespace appcore
