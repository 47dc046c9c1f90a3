#include "appcore/managers/social/ImageController.h"

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/web/WebClientManager.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "support/appcore/ManagerTest.h"
#include "support/common/Folders.h"

namespace appcore {
namespace {

using testing::ElementsAre;

// The image service, answering when the test says so.
struct ImageService : IFileDownloader, IFileDownloaderFactory, IWebClient {
  std::vector<std::pair<WebRequest, WebCompletion>> Posts;

  Shared<IFileDownloader> Create() override { return Share(this); }
  bool Start(const std::string& url, const std::string& path) override {
    if (std::exchange(m_isDownloading, true)) return false;
    m_url = url;
    m_path = path;
    return true;
  }
  void Stop() override { m_isDownloading = false; }
  void Finish(const char* contents) {
    Stop();
    if (contents) WriteFileAtomically(m_path, contents);
    (contents ? OnDownloadSuccess : OnDownloadFail)(*this);
  }

  void Get(const WebRequest&, WebCompletion) override { FAIL(); }
  void Post(const WebRequest& request, WebCompletion completed, CancellationToken) override {
    Posts.emplace_back(request, std::move(completed));
  }
};

struct Images : support::ManagerTest {
  static inline const std::string Abc = "900150983cd24fb0d6963f7d28e17f72";

  Images() {
    DataFolders::SetPersistent(m_folder.Path());
    FileDownloaderFactory::Instance() = m_service;
    WebClientManager::Install(m_service.Get());
    m_config.ImageUrl = "https://images.test/get";
    m_config.UploadImageUrl = "https://images.test/put";
    AuthController::Instance().Token = "token";
    Start<ImageController>();
    Watch(m_images.OnStartDownloadImage, "start");
    Watch(m_images.OnGetImageSuccess, "got");
    Watch(m_images.OnGetImageFail, "missing");
    Watch(m_images.OnUploadImageFail, "failed");
    m_images.OnUploadImageSuccess.Add(this,
                                      [this](const std::string&, ImageState state) { m_states.push_back(state); });
  }
  ~Images() override {
    m_config = {};
    AuthController::Instance().Token.clear();
    WebClientManager::Install(nullptr);
    FileDownloaderFactory::Instance().Reset();
    DataFolders::SetPersistent(m_usualFolder);
  }

  void Upload(std::string_view thumbnail = {}) {
    m_images.UploadImage(ToBytes(AsBytes("abc")), ToBytes(AsBytes(thumbnail)), true);
  }

  std::filesystem::path m_usualFolder = DataFolders::Persistent();
  support::TemporaryFolder m_folder;
  Shared<ImageService> m_service = New<ImageService>();
  ClientConfig& m_config = LiveController::Instance().ClientConfig;
  ImageController& m_images = ImageController::Instance();
  std::vector<ImageState> m_states;
};

TEST_F(Images, AreDownloadedOnceAndInTurnThenReadFromTheFolder) {
  for (const char* name : {"a", "b", "a"}) m_images.GetImage(name);
  m_service->Finish(nullptr);
  EXPECT_EQ(m_service->Url(), "https://images.test/get/b");
  m_service->Finish("picture");
  m_images.GetImage("b");
  m_images.GetImage("a");
  EXPECT_THAT(Raised(), ElementsAre("start a", "missing a", "start b", "got b", "got b", "start a"));
  EXPECT_EQ(ReadFile(m_folder.Path() / "Images/b"), "picture");
}

TEST_F(Images, ANameCannotLeaveTheFolder) {
  const auto secret = m_folder.Path() / "secret";
  WriteFileAtomically(secret, "secret");
  for (const std::string name : {"../secret", secret.c_str(), "..", ".", "a\\b"}) {
    m_images.GetImage(name);
    EXPECT_THAT(Raised(), ElementsAre("missing " + name));
    EXPECT_FALSE(m_images.GetImageFromFile(name));
  }
}

TEST_F(Images, AnAcceptedUploadSucceedsWhetherOrNotItCanBeKept) {
  Upload("t");
  Upload();
  EXPECT_THAT(Raised(), ElementsAre("failed  7"));
  m_service->Posts.at(0).second(true, R"({"ErrorCode":0,"State":1})");
  EXPECT_EQ(ReadFile(m_images.GetImagePath(Abc)), "abc");
  EXPECT_EQ(ReadFile(m_images.GetSmallImagePath(Abc)), "t");

  std::filesystem::remove_all(m_folder.Path() / "Images");
  WriteFileAtomically(m_folder.Path() / "Images", "no folder");
  Upload();
  const auto [request, complete] = m_service->Posts.at(1);
  EXPECT_EQ(request.RequestData, R"({"Name":")" + Abc + R"(","Image":"YWJj","SmallImage":null,"NeedReview":true})");
  EXPECT_EQ(request.Headers.Get("Token"), "token");
  complete(true, R"({"ErrorCode":0,"State":0})");
  EXPECT_THAT(m_states, ElementsAre(ImageState::Reviewed, ImageState::Unreview));
  EXPECT_FALSE(m_images.IsUploading());
}

TEST_F(Images, EveryFailedUploadEndsAndLeavesANewerOneAlone) {
  Upload();
  m_images.StopUploadImage();
  Upload();
  m_service->Posts.at(0).second(false, "");
  EXPECT_TRUE(m_images.IsUploading());
  m_service->Posts.at(1).second(true, R"({"ErrorCode":18})");
  Upload();
  m_service->Posts.at(2).second(true, "<html>");
  m_config.UploadImageUrl = "http://images.test/put";
  Upload();

  const std::string failed = "failed " + Abc;
  EXPECT_THAT(Raised(), ElementsAre(failed + " 9", failed + " 18", failed + " 2", failed + " 2"));
  EXPECT_EQ(m_service->Posts.size(), 3u);
  EXPECT_FALSE(m_images.IsUploading() || m_images.ExistsImageFile(Abc));
}

}  // namespace
}  // namespace appcore
