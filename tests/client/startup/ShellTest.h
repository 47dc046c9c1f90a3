/*
 * Lets a test play the web server. The fixture installs itself as the web client, so the requests
 * of the live controller land in `gets` and `posts` beside their completions, and the test answers
 * one by calling its completion. The constructor sets the profile folder and the web client before
 * it starts the managers, and the destructor takes the client away again, since the pointer would
 * otherwise outlive the fixture.
 */
#pragma once

#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/web/ResumableDownloader.h"
#include "appcore/web/WebClientManager.h"
#include "engine/services/DataFolders.h"
#include "support/appcore/ManagerTest.h"
#include "support/common/Folders.h"

namespace client {

// The live controller and the default platform, on a fresh profile and a web that the test answers by hand.
class ShellTest : public support::ManagerTest, private IWebClient {
 protected:
  struct Call {
    WebRequest Request;
    WebCompletion Complete;
  };

  explicit ShellTest(std::map<std::string, std::string> tables = {}) : ManagerTest(std::move(tables)) {
    DataFolders::SetPersistent(profile.Path());
    WebClientManager::Install(this);
    FileDownloaderFactory::Instance() = New<ResumableDownloaderFactory>();
    Start<LiveController>().Config.ServerUrl = "https://live/?p={0}&c={1}&os={2}&v={3}&id={4}";
    Start<PlatformManager>();
  }

  ~ShellTest() override {
    WebClientManager::Install(nullptr);
    live.OperatingSystem = ClientOperatingSystem::Undefined;
  }

  // Has the service send this configuration.
  void Configure(const std::string& json) {
    live.Request();
    AnswerLastGet(true, json);
  }

  // Needs an earlier `Get`. The call runs on a copy, because a completion that sends another
  // request grows `gets` and may move its elements while it runs.
  void AnswerLastGet(bool ok, const std::string& text) { Call(gets.back()).Complete(ok, text); }

  support::TemporaryFolder profile;
  LiveController& live = LiveController::Instance();
  std::vector<Call> gets, posts;

 private:
  void Get(const WebRequest& request, WebCompletion completed) override { gets.push_back({request, completed}); }
  void Post(const WebRequest& request, WebCompletion completed, CancellationToken) override {
    posts.push_back({request, completed});
  }
};

}  // namespace client
