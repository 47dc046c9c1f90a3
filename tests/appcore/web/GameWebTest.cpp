#include "appcore/shell/AppUniqueId.h"
#include "appcore/web/ResumableDownloader.h"
#include "appcore/web/WebClientManager.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "network/web/WebFixture.h"
#include "support/common/Folders.h"

namespace appcore {
namespace {

using testing::ElementsAre;

struct GameWebTest : WebFixture {
  GameWebTest() {
    DataFolders::SetPersistent(profile.Path());
    downloader.OnDownloadSuccess.Add(&owner, [this] { outcomes.push_back("success"); });
    downloader.OnDownloadFail.Add(&owner, [this] { outcomes.push_back("fail"); });
  }

  WebCompletion Note() {
    return [this](bool ok, const std::string& text) { outcomes.push_back(ok ? text : "fail" + text); };
  }

  void AwaitOutcomes(size_t count) {
    support::RunUntil([&] { return outcomes.size() >= count; });
  }

  support::TemporaryFolder profile;
  std::string target = profile.Path() / "game.apk";
  ResumableDownloader downloader;
  std::vector<std::string> outcomes;
};

TEST_F(GameWebTest, AnErrorStatusFailsAndIsLoggedWithoutSecrets) {
  Answer("/*", 404, "Nobody is " + AppUniqueId::Value());
  WebClientManager::Instance().Post({.Url = Url("/" + AppUniqueId::Value() + "?token=hush&flag")}, Note());
  WebClientManager::Instance().Get({.Url = Url("/quiet"), .IgnoreException = true}, Note());
  AwaitOutcomes(2);
  EXPECT_THAT(outcomes, ElementsAre("fail", "fail"));
  EXPECT_THAT(log.Errors(), ElementsAre(testing::AllOf(testing::StartsWith(Url("/***?token=***&***\n")),
                                                       testing::EndsWith("\nNobody is ***"))));
}

TEST_F(GameWebTest, ADownloadGoesOnFromItsTemporaryFile) {
  WriteFileAtomically(DataFolders::TemporaryCache() / "game", "first ");
  server.RegisterHttpHandler("/file", [](HttpContext& context) {
    context.SetResponseStatusCode(206, "Partial Content");
    context.WriteResponseData("after " + context.RequestHeaders.Get("Range"));
  });
  ASSERT_TRUE(downloader.Start(Url("/file"), target));
  EXPECT_FALSE(downloader.Start(Url("/other"), target));
  AwaitOutcomes(1);
  EXPECT_THAT(outcomes, ElementsAre("success"));
  EXPECT_EQ(ReadFile(target), "first after bytes=6-");
}

TEST_F(GameWebTest, AStoppedDownloadDoesNotEndTheNextOne) {
  const Task<> arrived = NeverAnswer("/stuck");
  Answer("/file", 200, "whole");
  downloader.Start(Url("/stuck"), target);
  support::RunUntil([&] { return arrived.IsCompleted(); });
  downloader.Stop();
  downloader.Start(Url("/file"), target);
  AwaitOutcomes(1);
  EXPECT_THAT(outcomes, ElementsAre("success"));
  EXPECT_EQ(ReadFile(target), "whole");
}

}  // namespace
}  // namespace appcore
