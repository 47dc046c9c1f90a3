#include "network/web/FileDownloader.h"

#include "common/util/Files.h"
#include "network/web/WebFixture.h"
#include "support/common/Folders.h"

namespace network {
namespace {

struct FileDownloaderTest : WebFixture {
  FileDownloaderTest() {
    Downloader.OnStarted.Add(&Owner, [this] { Story += "started "; });
    Downloader.OnDownloadSuccess.Add(&Owner, [this] { Story += "success"; });
    Downloader.OnDownloadFail.Add(&Owner, [this] { Story += "fail"; });
    Downloader.OnDownloadProgress.Add(&Owner, [this] { Sizes.push_back(Downloader.DownloadedSize()); });
  }

  std::string Download(const std::string& url) {
    EXPECT_TRUE(Downloader.Start(url, File));
    EXPECT_FALSE(Downloader.Start(url, "other"));
    support::RunUntil([&] { return !Downloader.IsDownloading(); });
    return std::exchange(Story, {});
  }

  support::TemporaryFolder Folder;
  std::string File = Folder.Path() / "file";
  FileDownloader Downloader;
  std::string Story;
  std::vector<int64_t> Sizes;
};

TEST_F(FileDownloaderTest, StreamsTheBodyAndReportsItsProgress) {
  const std::string body(30'000, 'x');
  Answer("/sized", 200, body, {{"Content-Length", "30000"}});
  EXPECT_EQ(Download(Url("/sized")), "started success");
  EXPECT_EQ(ReadFile(File), body);
  EXPECT_EQ(Downloader.DownloadedPercent(), 100);
  EXPECT_EQ(Sizes.front(), 0);
  for (size_t i = 1; i < Sizes.size(); ++i) EXPECT_LE(Sizes[i] - Sizes[i - 1], 8192);

  for (const std::string unsized : {"short", ""}) {
    Answer("/unsized" + unsized, 200, unsized);
    EXPECT_EQ(Download(Url("/unsized" + unsized)), "started success");
    EXPECT_EQ(ReadFile(File), unsized);
    EXPECT_EQ(Downloader.DownloadedPercent(), 0);
  }
}

TEST_F(FileDownloaderTest, AFailureDeletesOnlyWhatItsRunMade) {
  Answer("/missing", 404, "an error page");
  Answer("/short", 200, "half", {{"Content-Length", "8"}});
  WriteFileAtomically(File, "good");
  for (const std::string& url :
       {Url("/missing"), Url("/unrouted"), std::string("nowhere"), std::string("http://127.0.0.1:1/")}) {
    EXPECT_EQ(Download(url), "started fail") << url;
    EXPECT_EQ(ReadFile(File), "good");
  }
  EXPECT_EQ(Download(Url("/short")), "started fail");
  EXPECT_EQ(ReadFile(File), std::nullopt);

  Answer("/whole", 200, "whole");
  File = Folder.Path() / "no folder" / "file";
  EXPECT_EQ(Download(Url("/whole")), "started fail");
}

TEST_F(FileDownloaderTest, AStoppedRunFailsButLeavesTheNextAlone) {
  const Task<> arrived = NeverAnswer("/silent");
  Answer("/next", 200, "next");
  Downloader.Start(Url("/silent"), File);
  Await(arrived);
  Downloader.Stop();
  EXPECT_EQ(Downloader.Url(), "");
  support::RunUntil([&] { return Story == "started fail"; });

  FileDownloader().Start(Url("/silent"), File);
  Downloader.Start(Url("/silent"), File);
  Downloader.Stop();
  Story.clear();
  EXPECT_EQ(Download(Url("/next")), "started success");
  EXPECT_EQ(ReadFile(File), "next");
}

}  // namespace
}  // namespace network
