/*
 * Runs a FileDownloader against the fixture's web server and checks what it reports, what it
 * leaves on disk and how a stopped run affects the next. The event handlers append to one string,
 * so a single comparison covers which events came, how often and in what order.
 */
#include "network/web/FileDownloader.h"

#include "common/util/Files.h"
#include "network/web/WebFixture.h"
#include "support/common/Folders.h"

namespace network {
namespace {

struct FileDownloaderTest : WebFixture {
  FileDownloaderTest() {
    downloader.OnStarted.Add(&owner, [this] { story += "started "; });
    downloader.OnDownloadSuccess.Add(&owner, [this] { story += "success"; });
    downloader.OnDownloadFail.Add(&owner, [this] { story += "fail"; });
    downloader.OnDownloadProgress.Add(&owner, [this] { Sizes.push_back(downloader.DownloadedSize()); });
  }

  std::string Download(const std::string& url) {
    EXPECT_TRUE(downloader.Start(url, file));
    // A second start during a run is refused and leaves that run as it was: the callers still find
    // the first URL's body in file.
    EXPECT_FALSE(downloader.Start(url, "other"));
    support::RunUntil([&] { return !downloader.IsDownloading(); });
    // Emptying the story here lets one test download several times, each compared from a clean
    // start.
    return std::exchange(story, {});
  }

  support::TemporaryFolder folder;
  std::string file = folder.Path() / "file";
  FileDownloader downloader;
  std::string story;
  std::vector<int64_t> Sizes;
};

TEST_F(FileDownloaderTest, StreamsTheBodyAndReportsItsProgress) {
  const std::string body(30'000, 'x');
  Answer("/sized", 200, body, {{"Content-Length", "30000"}});
  EXPECT_EQ(Download(Url("/sized")), "started success");
  EXPECT_EQ(ReadFile(file), body);
  EXPECT_EQ(downloader.DownloadedPercent(), 100);
  EXPECT_EQ(Sizes.front(), 0);
  // Progress may not leap: a body of 30,000 bytes cannot go from 0 to its end in one report.
  for (size_t i = 1; i < Sizes.size(); ++i) EXPECT_LE(Sizes[i] - Sizes[i - 1], 8192);

  for (const std::string unsized : {"short", ""}) {
    Answer("/unsized" + unsized, 200, unsized);
    EXPECT_EQ(Download(Url("/unsized" + unsized)), "started success");
    EXPECT_EQ(ReadFile(file), unsized);
    // Without a Content-Length there is no total to measure against, so the percentage stays 0
    // even after success.
    EXPECT_EQ(downloader.DownloadedPercent(), 0);
  }
}

TEST_F(FileDownloaderTest, AFailureDeletesOnlyWhatItsRunMade) {
  Answer("/missing", 404, "an error page");
  Answer("/short", 200, "half", {{"Content-Length", "8"}});
  // These runs fail before any body is accepted, so the file from before must survive them.
  WriteFileAtomically(file, "good");
  for (const std::string& url :
       {Url("/missing"), Url("/unrouted"), std::string("nowhere"), std::string("http://127.0.0.1:1/")}) {
    EXPECT_EQ(Download(url), "started fail") << url;
    EXPECT_EQ(ReadFile(file), "good");
  }
  // Four bytes come of the eight declared. By then the run has taken over the file, so the failure
  // removes it, and the earlier "good" with it.
  EXPECT_EQ(Download(Url("/short")), "started fail");
  EXPECT_EQ(ReadFile(file), std::nullopt);

  Answer("/whole", 200, "whole");
  // The server answers 200 here; the failure comes from the missing parent folder.
  file = folder.Path() / "no folder" / "file";
  EXPECT_EQ(Download(Url("/whole")), "started fail");
}

TEST_F(FileDownloaderTest, AStoppedRunFailsButLeavesTheNextAlone) {
  const Task<> arrived = NeverAnswer("/silent");
  Answer("/next", 200, "next");
  downloader.Start(Url("/silent"), file);
  // Makes sure that the request has reached the server, so that Stop interrupts a run in progress.
  Await(arrived);
  downloader.Stop();
  // The URL is cleared at once, while the failure may be reported later, hence the wait below.
  EXPECT_EQ(downloader.Url(), "");
  support::RunUntil([&] { return story == "started fail"; });

  // This downloader is destroyed at the end of the statement, with its run unfinished.
  FileDownloader().Start(Url("/silent"), file);
  downloader.Start(Url("/silent"), file);
  downloader.Stop();
  // From here on, a late event of the stopped run would show up in the next story and break its
  // exact match.
  story.clear();
  EXPECT_EQ(Download(Url("/next")), "started success");
  EXPECT_EQ(ReadFile(file), "next");
}

}  // namespace
}  // namespace network
