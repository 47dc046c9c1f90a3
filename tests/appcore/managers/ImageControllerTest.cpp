/*
 * Tests how images are downloaded, kept in a folder and uploaded, with one fake standing in for
 * the downloader, its factory and the web client. Nothing is answered by itself: a case ends a
 * download with Finish and an upload by calling the completion kept in Posts, so it can put late
 * and overlapping answers in any order. The fixture directs the global services to the fake and a
 * temporary folder, then puts them back.
 */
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

  // Hands out this same object for each download, so a case can finish whichever one is running.
  Shared<IFileDownloader> Create() override { return Share(this); }
  bool Start(const std::string& url, const std::string& path) override {
    // The exchange marks the downloader busy and tells whether it already was. A second start is
    // refused and leaves the address and path of the running one untouched.
    if (std::exchange(m_isDownloading, true)) return false;
    m_url = url;
    m_path = path;
    return true;
  }
  void Stop() override { m_isDownloading = false; }
  void Finish(const char* contents) {
    // The busy mark goes before the events are raised, because a listener may start the next
    // download at once, as happens with b after a has failed. Null contents mean failure;
    // otherwise the file is written before success is told.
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
  // The name given to an upload of the bytes abc, both in the request and in the folder.
  static inline const std::string Abc = "900150983cd24fb0d6963f7d28e17f72";

  Images() {
    DataFolders::SetPersistent(folder.Path());
    FileDownloaderFactory::Instance() = service;
    WebClientManager::Install(service.Get());
    config.ImageUrl = "https://images.test/get";
    config.UploadImageUrl = "https://images.test/put";
    AuthController::Instance().Token = "token";
    Start<ImageController>();
    Watch(images.OnStartDownloadImage, "start");
    Watch(images.OnGetImageSuccess, "got");
    Watch(images.OnGetImageFail, "missing");
    Watch(images.OnUploadImageFail, "failed");
    images.OnUploadImageSuccess.Add(this, [this](const std::string&, ImageState state) { states.push_back(state); });
  }
  ~Images() override {
    config = {};
    AuthController::Instance().Token.clear();
    WebClientManager::Install(nullptr);
    FileDownloaderFactory::Instance().Reset();
    DataFolders::SetPersistent(usualFolder);
  }

  // Without a thumbnail the request carries null for SmallImage. The last argument appears in it
  // as NeedReview.
  void Upload(std::string_view thumbnail = {}) {
    images.UploadImage(ToBytes(AsBytes("abc")), ToBytes(AsBytes(thumbnail)), true);
  }

  // Read by the member initialiser, before the constructor's body points the setting at the
  // temporary folder.
  std::filesystem::path usualFolder = DataFolders::Persistent();
  support::TemporaryFolder folder;
  Shared<ImageService> service = New<ImageService>();
  ClientConfig& config = LiveController::Instance().ClientConfig;
  ImageController& images = ImageController::Instance();
  std::vector<ImageState> states;
};

TEST_F(Images, AreDownloadedOnceAndInTurnThenReadFromTheFolder) {
  // The second request for a joins the one under way and starts nothing. Later b comes from the
  // folder without a start, while a, which failed, is downloaded again.
  for (const char* name : {"a", "b", "a"}) images.GetImage(name);
  service->Finish(nullptr);
  EXPECT_EQ(service->Url(), "https://images.test/get/b");
  service->Finish("picture");
  images.GetImage("b");
  images.GetImage("a");
  EXPECT_THAT(Raised(), ElementsAre("start a", "missing a", "start b", "got b", "got b", "start a"));
  EXPECT_EQ(ReadFile(folder.Path() / "Images/b"), "picture");
}

TEST_F(Images, ANameCannotLeaveTheFolder) {
  // The file lies beside the Images folder, where ../secret would lead, and the second name is its
  // full path. Each name must be reported missing without a download being started.
  const auto secret = folder.Path() / "secret";
  WriteFileAtomically(secret, "secret");
  for (const std::string name : {"../secret", secret.c_str(), "..", ".", "a\\b"}) {
    images.GetImage(name);
    EXPECT_THAT(Raised(), ElementsAre("missing " + name));
    EXPECT_FALSE(images.GetImageFromFile(name));
  }
}

TEST_F(Images, AnAcceptedUploadSucceedsWhetherOrNotItCanBeKept) {
  Upload("t");
  // An upload is under way, so this one fails at once with code 7 and an empty name, which leaves
  // two spaces in the text. The first goes on undisturbed.
  Upload();
  EXPECT_THAT(Raised(), ElementsAre("failed  7"));
  service->Posts.at(0).second(true, R"({"ErrorCode":0,"State":1})");
  EXPECT_EQ(ReadFile(images.GetImagePath(Abc)), "abc");
  EXPECT_EQ(ReadFile(images.GetSmallImagePath(Abc)), "t");

  std::filesystem::remove_all(folder.Path() / "Images");
  // A plain file now stands where the folder should be, so the image cannot be written. The server
  // has accepted it, and the upload must still count as a success.
  WriteFileAtomically(folder.Path() / "Images", "no folder");
  Upload();
  const auto [request, complete] = service->Posts.at(1);
  EXPECT_EQ(request.RequestData, R"({"Name":")" + Abc + R"(","Image":"YWJj","SmallImage":null,"NeedReview":true})");
  EXPECT_EQ(request.Headers.Get("Token"), "token");
  complete(true, R"({"ErrorCode":0,"State":0})");
  EXPECT_THAT(states, ElementsAre(ImageState::Reviewed, ImageState::Unreview));
  EXPECT_FALSE(images.IsUploading());
}

TEST_F(Images, EveryFailedUploadEndsAndLeavesANewerOneAlone) {
  Upload();
  images.StopUploadImage();
  Upload();
  // The late failure belongs to the upload that was stopped, which is reported only once, with
  // code 9. The newer upload must remain in progress.
  service->Posts.at(0).second(false, "");
  EXPECT_TRUE(images.IsUploading());
  service->Posts.at(1).second(true, R"({"ErrorCode":18})");
  Upload();
  service->Posts.at(2).second(true, "<html>");
  // An address without https fails with code 2 and sends nothing, so the service has seen three
  // posts after four uploads.
  config.UploadImageUrl = "http://images.test/put";
  Upload();

  const std::string failed = "failed " + Abc;
  EXPECT_THAT(Raised(), ElementsAre(failed + " 9", failed + " 18", failed + " 2", failed + " 2"));
  EXPECT_EQ(service->Posts.size(), 3u);
  EXPECT_FALSE(images.IsUploading() || images.ExistsImageFile(Abc));
}

}  // namespace
}  // namespace appcore
