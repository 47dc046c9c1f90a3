/*
 * Runs web requests and resumable downloads against the fixture's server and checks their
 * outcomes, log and files. Handlers append to Outcomes as answers arrive, and AwaitOutcomes runs
 * until enough are there. The persistent folder is pointed at a temporary one before a test body
 * starts.
 */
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
    DataFolders::SetPersistent(Profile.Path());
    Downloader.OnDownloadSuccess.Add(&owner, [this] { Outcomes.push_back("success"); });
    Downloader.OnDownloadFail.Add(&owner, [this] { Outcomes.push_back("fail"); });
  }

  WebCompletion Note() {
    return [this](bool ok, const std::string& text) { Outcomes.push_back(ok ? text : "fail" + text); };
  }

  void AwaitOutcomes(size_t count) {
    support::RunUntil([&] { return Outcomes.size() >= count; });
  }

  support::TemporaryFolder Profile;
  // Profile has to stay declared above this member, whose initialiser reads its path.
  std::string Target = Profile.Path() / "game.apk";
  ResumableDownloader Downloader;
  std::vector<std::string> Outcomes;
};

TEST_F(GameWebTest, AnErrorStatusFailsAndIsLoggedWithoutSecrets) {
  Answer("/*", 404, "Nobody is " + AppUniqueId::Value());
  WebClientManager::Instance().Post({.Url = Url("/" + AppUniqueId::Value() + "?token=hush&flag")}, Note());
  WebClientManager::Instance().Get({.Url = Url("/quiet"), .IgnoreException = true}, Note());
  AwaitOutcomes(2);
  EXPECT_THAT(Outcomes, ElementsAre("fail", "fail"));
  // The id is masked in path and body, and so are the query value and the bare flag. The second
  // request sets IgnoreException and logs nothing.
  EXPECT_THAT(log.Errors(), ElementsAre(testing::AllOf(testing::StartsWith(Url("/***?token=***&***\n")),
                                                       testing::EndsWith("\nNobody is ***"))));
}

TEST_F(GameWebTest, ADownloadGoesOnFromItsTemporaryFile) {
  WriteFileAtomically(DataFolders::TemporaryCache() / "game", "first ");
  server.RegisterHttpHandler("/file", [](HttpContext& context) {
    context.SetResponseStatusCode(206, "Partial Content");
    context.WriteResponseData("after " + context.RequestHeaders.Get("Range"));
  });
  ASSERT_TRUE(Downloader.Start(Url("/file"), Target));
  EXPECT_FALSE(Downloader.Start(Url("/other"), Target));
  AwaitOutcomes(1);
  EXPECT_THAT(Outcomes, ElementsAre("success"));
  // The temporary file is the target's name without its extension. Its six bytes are kept, so the
  // range starts at 6 and the answer is appended.
  EXPECT_EQ(ReadFile(Target), "first after bytes=6-");
}

TEST_F(GameWebTest, AStoppedDownloadDoesNotEndTheNextOne) {
  const Task<> arrived = NeverAnswer("/stuck");
  Answer("/file", 200, "whole");
  Downloader.Start(Url("/stuck"), Target);
  // Stop has to meet a request that is under way, so wait until the server has it. Its end must
  // not show up as a fail during the next download.
  support::RunUntil([&] { return arrived.IsCompleted(); });
  Downloader.Stop();
  Downloader.Start(Url("/file"), Target);
  AwaitOutcomes(1);
  EXPECT_THAT(Outcomes, ElementsAre("success"));
  EXPECT_EQ(ReadFile(Target), "whole");
}

}  // namespace
}  // namespace appcore
