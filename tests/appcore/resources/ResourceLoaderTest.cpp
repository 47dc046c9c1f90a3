/*
 * Runs whole passes of the resource loader against a small loopback file server and checks what is
 * fetched, cached, mounted and reported. Publish packs content into the served folder; RunPass
 * then starts a pass and steps the driver until a success or error handler fills outcome. Restart
 * stops the loader and empties the request list first, so the next check sees the requests of the
 * new pass alone. The loader is one shared instance, so the fixture stops it and clears the pool
 * after each test. The last tests check manifest parsing and the accepted addresses without a
 * loader.
 */
#include "appcore/resources/ResourceLoader.h"

#include "appcore/resources/AssetBundleLoadingProgressBar.h"
#include "appcore/resources/ConfigLoader.h"
#include "appcore/resources/pools/ResourcePool.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "common/core/time/Clock.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "engine/services/StoredSettings.h"
#include "network/web/server/HttpContext.h"
#include "network/web/server/HttpListener.h"
#include "pack/ContentFile.h"
#include "pack/Packer.h"
#include "support/common/Folders.h"
#include "support/engine/SceneTest.h"
#include "support/engine/TestBundle.h"

namespace appcore {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Serves a folder on loopback, and notes the names asked for. It never answers for the name "stall".
class FileServer {
 public:
  explicit FileServer(fs::path root) : folder(std::move(root)) {}

  std::string Url() const { return Format("http://127.0.0.1:{0}", listener.Ports().front()); }
  std::vector<std::string> TakeRequests() {
    const std::lock_guard guard(lock);
    return std::exchange(requests, {});
  }

 private:
  // The listener calls this outside the test's own flow, so the lock guards the request list
  // against TakeRequests.
  void Answer(Shared<HttpContext> context, Action done) {
    const std::lock_guard guard(lock);
    if (requests.emplace_back(fs::path(context->RequestPath).filename()) == "stall") return unanswered.push_back(done);
    // Joined as strings because the request path begins with a slash: the path operator would take
    // it as absolute and drop the folder.
    if (const auto data = ReadFile(folder.string() + context->RequestPath)) {
      context->ResponseHeaders.Set("Content-Length", std::to_string(data->size()));
      context->WriteResponseBytes(AsBytes(*data));
    } else {
      context->SetResponseStatusCode(404, "Not Found");
    }
    done();
  }

  fs::path folder;
  std::mutex lock;
  std::vector<std::string> requests;
  // Port 0 lets the system choose, and Url reads the result. The folder, lock and requests used by
  // the callback are declared earlier, so they exist before the listener and outlive it.
  HttpListener listener{{"127.0.0.1:0"}, {}, {.OnRequest = std::bind_front(&FileServer::Answer, this)}};
  std::vector<Action> unanswered;  // dropping one would close its connection
};

class ResourceLoaderTest : public support::SceneTest {
 protected:
  ResourceLoaderTest() {
    Resources::UnmountBundles();
    DataFolders::SetPersistent(root.Path() / "profile");
    fs::create_directories(cache);
    // With this setting and the cache folder in place, a pass does not unpack the package's own
    // bundles. The test that wants the unpacking removes the folder.
    StoredSettings::SetInt("Decompressor_From_StremingAssets", 1);
    Publish({{"Bundles.json", R"({"Platform": "Linux", "Bundles": {
                "package": {"Folders": ["Kit"]}, "friend": {"Folders": ["Views/Friend"]}}})"},
             {"Config/Misc.json", "[1]"},
             {"Views/Friend/Row.qml", "import Kit\nItem {}"}});
    loader.OnSuccess.Add(this, [this] { outcome = "success"; });
    loader.OnError.Add(this, [this](const std::string& error) { outcome = error; });
  }
  ~ResourceLoaderTest() override {
    loader.Stop();
    ResourcePool::Clear();
  }

  // Files of earlier calls stay in the content folder, so publishing one changed file packs it
  // together with all the others.
  void Publish(const pack::Assets& files) {
    for (const auto& [name, text] : files) WriteFileAtomically(root.Path() / "content" / name, text);
    pack::Pack(root.Path() / "content", root.Path());
  }
  // Writes the manifest alone, with no bundle behind it. Name and hash go in unescaped, so a quote
  // in the name breaks the JSON itself.
  void PublishManifest(const std::string& name, const std::string& hash) {
    WriteFileAtomically(served / "manifest.json",
                        R"({"m_Keys": [")" + name + R"("], "m_Values": [{"m_Crc": 1, "m_Hash": ")" + hash + "\"}]}");
  }
  // After the back-off of any failure before.
  std::string RunPass(const std::string& url = {}, int32_t stallSeconds = 20) {
    // A minute covers even the longest back-off. The outcome is cleared before the pass starts, or
    // an old result would end the wait at once.
    driver.Jump(TimeSpan::FromMinutes(1));
    outcome.clear();
    loader.CheckVersion(url.empty() ? server.Url() : url, stallSeconds);
    EXPECT_TRUE(driver.WaitUntil([&] { return !outcome.empty(); }, 60));
    return outcome;
  }
  std::string Restart() {
    loader.Stop();
    server.TakeRequests();
    return RunPass();
  }
  BundleVerInfo Version(size_t index) const { return ParseManifest(*ReadFile(served / "manifest.json")).at(index); }

  ResourceLoader& loader = ResourceLoader::Instance();
  support::TemporaryFolder root;
  const fs::path cache = root.Path() / "profile/Cache/Bundles", served = root.Path() / "remote/Linux";
  FileServer server{root.Path() / "remote"};
  std::string outcome;
};

TEST_F(ResourceLoaderTest, DownloadsOnceAndAfterwardsOnlyWhatChanged) {
  std::vector<std::string> counts;
  loader.OnFilesProgressChanged.Add(this, [&](int done, int total, bool network) {
    counts.push_back(Format("{0}/{1}{2}", done, total, network ? " net" : ""));
  });
  ASSERT_EQ(RunPass(), "success");
  // Each bundle gives three reports: one without the network flag, then two with it, before and
  // after the count goes up.
  EXPECT_THAT(counts, ElementsAre("0/2", "0/2 net", "1/2 net", "1/2", "1/2 net", "2/2 net"));
  EXPECT_EQ(ConfigLoader().Load("Misc.json"), "[1]");
  EXPECT_EQ(ConfigLoader().Load("Absent"), std::nullopt);
  const BundleVerInfo first = Version(0);
  EXPECT_TRUE(fs::is_directory(cache / "config" / first.hash / std::to_string(first.crc)));

  ASSERT_EQ(Restart(), "success");
  EXPECT_THAT(server.TakeRequests(), ElementsAre("manifest.json"));

  Publish({{"Config/Misc.json", "[2]"}});
  ASSERT_EQ(RunPass(), "success");
  EXPECT_THAT(server.TakeRequests(), ElementsAre("manifest.json", "config"));
  // Found with a backslash and without the extension, though it was published as Config/Misc.json.
  EXPECT_EQ(loader.Load<TextAsset>("Config\\Misc")->Text, "[2]");
  EXPECT_FALSE(fs::exists(cache / "config" / first.hash));
}

TEST_F(ResourceLoaderTest, ThePackagesOwnBundlesAreUnpackedOnceAndNeedNoDownload) {
  fs::remove_all(cache);
  // The server now offers the package's own manifest, so the unpacked bundles already match it and
  // the manifest is the one file requested.
  fs::copy_file(Resources::StreamingAssetsFolder() / "manifest.json", served / "manifest.json",
                fs::copy_options::overwrite_existing);
  std::vector<bool> unpacked;
  loader.DecompressCompleted.Add(this, [&](bool ran) { unpacked.push_back(ran); });
  ASSERT_EQ(RunPass(), "success");
  EXPECT_THAT(server.TakeRequests(), ElementsAre("manifest.json"));
  EXPECT_EQ(loader.BundleOf("Art/Music/MainBgm_loop"), "music");
  Restart();
  EXPECT_THAT(unpacked, ElementsAre(true, false));
}

TEST_F(ResourceLoaderTest, ACorruptCacheHealsAndATamperedDownloadIsNeverMounted) {
  RunPass();
  // The replacement has the same length, so the size stays and the contents differ. The write
  // gives the file a new time, which is why the cached copy is checked again.
  const auto spoil = [](const fs::path& file) { WriteFileAtomically(file, ReplaceAll(*ReadFile(file), "[1]", "[6]")); };
  spoil(cache / "config" / Version(0).hash / "__data");
  server.TakeRequests();
  EXPECT_EQ(Restart(), "success");  // fetched again in the same pass
  EXPECT_THAT(server.TakeRequests(), testing::Contains("config"));
  EXPECT_EQ(ConfigLoader().Load("Misc"), "[1]");

  // Without the cached copy the loader has to fetch the spoiled one. The manifest is left alone
  // and still states the hash and CRC of the bundle as it was packed.
  fs::remove_all(cache / "config");
  spoil(served / "config");
  EXPECT_EQ(Restart(), "load bundle is null");
  EXPECT_FALSE(Resources::Exists("Config/Misc"));
  const auto warnings = log.Warnings();
  ASSERT_EQ(warnings.size(), 2u);
  for (const std::string& warning : warnings) {
    EXPECT_THAT(warning, testing::MatchesRegex("The bundle config does not match the manifest: expected hash " +
                                               Version(0).hash + " and CRC " + std::to_string(Version(0).crc) +
                                               ", got hash [0-9a-f]{32} and CRC [0-9]+ in [0-9]+ bytes"));
  }
}

// A bundle is checked whole when it is written, and trusted afterwards while its size and time stay: a change that
// keeps both and still mounts goes unseen, one that keeps both and does not mount is caught, and any other is checked.
TEST_F(ResourceLoaderTest, ACheckedBundleIsTrustedByItsSizeAndTimeUntilItNoLongerMounts) {
  RunPass();
  const fs::path data = cache / "config" / Version(0).hash / "__data";
  const auto rewriteInPlace = [&](const std::string& from, const std::string& to) {
    // Read before the write, which would change it, and put back afterwards. The replaced texts
    // must be equally long, or the size would give the change away.
    const auto written = fs::last_write_time(data);
    WriteFileAtomically(data, ReplaceAll(*ReadFile(data), from, to));
    support::SetWriteTime(data, written);
  };
  rewriteInPlace("[1]", "[6]");
  EXPECT_EQ(Restart(), "success");
  EXPECT_EQ(ConfigLoader().Load("Misc"), "[6]");

  rewriteInPlace("qres", "xres");
  EXPECT_EQ(Restart(), "success");  // caught as it failed to mount, and fetched again at once
  EXPECT_THAT(log.Warnings(), testing::Contains("The bundle config does not mount"));
  EXPECT_EQ(ConfigLoader().Load("Misc"), "[1]");
}

TEST_F(ResourceLoaderTest, AHostileManifestTouchesNothing) {
  const fs::path precious = cache / "../precious/file";
  WriteFileAtomically(precious, "");
  const std::string hash(32, 'a');
  // The names lead out of the cache, stand for the cache folder itself or, as an absolute path,
  // would replace it when joined. The next two rows have a plain name but a hash that climbs or is
  // too short, and the last one is broken JSON. Each must fail before any bundle is requested.
  for (const auto& [name, digits] :
       std::vector<std::pair<std::string, std::string>>{{"..", hash},
                                                        {"../precious", hash},
                                                        {precious.parent_path(), hash},
                                                        {"", hash},
                                                        {".", hash},
                                                        {"a", "../../../../../../../../precious"},
                                                        {"a", "abc"},
                                                        {"\"", hash}}) {
    PublishManifest(name, digits);
    EXPECT_THAT(RunPass(), HasSubstr("manifest")) << name;
    EXPECT_THAT(server.TakeRequests(), ElementsAre("manifest.json"));
  }
  EXPECT_TRUE(fs::exists(precious) && fs::exists(cache));
}

TEST_F(ResourceLoaderTest, AMissingOrStalledBundleEndsThePass) {
  PublishManifest("absent", std::string(32, 'a'));
  EXPECT_THAT(RunPass(), HasSubstr("404"));
  PublishManifest("stall", std::string(32, 'a'));
  // The empty address selects the test server, and a limit of 0 seconds saves waiting for the
  // answer that is held back.
  EXPECT_EQ(RunPass({}, 0), "Request aborted");
  EXPECT_THAT(log.Warnings(), ElementsAre("timeout load from url : " + server.Url() + "/Linux/stall"));
}

TEST_F(ResourceLoaderTest, RetryingFromTheErrorHandlerWaitsLongerEachTimeUpToAMinute) {
  std::vector<TimeSpan> failures;
  bool retrying = true;
  // The address is refused for not using https, so a pass fails without any network traffic and
  // the gaps between failures are the back-off alone. The new pass is started from inside the
  // error event.
  loader.OnError.Add(this, [&] {
    failures.push_back(Clock::Monotonic());
    if (retrying) loader.CheckVersion("http://example.org", 1);
  });
  loader.CheckVersion("http://example.org", 1);
  // Nine failures give eight gaps, 183 seconds in all; 5,000 frames of 100 ms allow 500.
  for (int frames = 0; frames < 5'000 && failures.size() < 9; ++frames) driver.Jump(TimeSpan::FromMilliseconds(100));
  std::vector<int64_t> waits;  // in whole seconds
  // Cutting to whole seconds hides the part of a frame by which a failure may come late.
  for (size_t i = 1; i < failures.size(); ++i) waits.push_back(int64_t((failures[i] - failures[i - 1]).TotalSeconds()));
  EXPECT_THAT(waits, ElementsAre(1, 2, 4, 8, 16, 32, 60, 60));
  EXPECT_THAT(outcome, HasSubstr("https"));

  // A pass that succeeds starts the count again.
  retrying = false;
  EXPECT_EQ(RunPass(), "success");
  outcome.clear();
  // Two frames are enough for the error to arrive. Had the count gone on, the wait would still be
  // a minute.
  loader.CheckVersion("http://example.org", 1);
  driver.Step(2);
  EXPECT_THAT(outcome, HasSubstr("https"));
}

TEST_F(ResourceLoaderTest, UnloadingDestroysABundlesObjectsAndTheNextRequestMountsItAgain) {
  RunPass();
  const auto table = ResourcePool::LoadResource<TextAsset>("Config/Misc");
  // One object stays in use and the other goes back to the pool, so unloading has to reach both
  // kinds.
  const auto out = SceneObjectPool::Allocate("Views/Friend/Row"), free = SceneObjectPool::Allocate("Views/Friend/Row");
  SceneObjectPool::Free(free);

  loader.UnloadBundleAndAllLoadedObjects("friend");
  driver.Step();
  EXPECT_FALSE(out || free || Resources::Exists("Views/Friend/Row"));
  // The config bundle was not unloaded, so the pool still returns the same object. Asked for as
  // another type, the same path gives null and not the pooled text.
  EXPECT_EQ(ResourcePool::LoadResource<TextAsset>("Config/Misc"), table);
  EXPECT_FALSE(ResourcePool::LoadResource<TemplateAsset>("Config/Misc"));
  EXPECT_TRUE(SceneObjectPool::Allocate("Views/Friend/Row"));
}

TEST_F(ResourceLoaderTest, TheProgressBarShowsADownloadInMegabytes) {
  const auto layout = support::MountTestBundle({{"Test/Bar.qml", R"(import Kit
    Item {
      Script { type: "AssetBundleLoadingProgressBar" }
      ProgressBar { id: _downloadedProgressBar }
      Label { id: _downloadedPercentText } Label { id: _downloadSpeed } Label { id: _downloadedFileSizeText }
    })"}});
  Instantiate("Test/Bar")->GetComponent<AssetBundleLoadingProgressBar>()->Init([](const auto&) { return "{0} KB/s"; });
  // The events are raised by hand, without a pass: 2048 bytes per second show as 2 KB/s, and 1 <<
  // 20 of 2 << 20 bytes as 1.00M of 2.00M.
  loader.OnDownloading("url", 2048, 1 << 20, 2 << 20);
  loader.OnProgressChanged(0.5f);
  EXPECT_THAT(driver.Texts(), ElementsAre("50.0%", "2 KB/s", "(1.00M/2.00M)"));
  loader.OnError("");
  EXPECT_THAT(driver.Texts(), ElementsAre());
}

TEST(BundleManifestTest, PairsUpToTheShorterListAndKeepsTheFirstOfAName) {
  const std::string details = R"({"m_Hash": "0123456789ABCDEF0123456789abcdef", "m_Crc": )";
  // Three keys meet two values, so b has no partner and is left out, and the second a loses to the
  // first. The hash comes back in lower case, and the CRC is the largest unsigned 32-bit value,
  // which a signed type could not hold.
  const auto bundles =
      ParseManifest(R"({"m_Keys": ["a", "a", "b"], "m_Values": [)" + details + "4294967295}, " + details + "2}]}");
  EXPECT_THAT(bundles, ElementsAre(BundleVerInfo{"a", "0123456789abcdef0123456789abcdef", 4294967295}));
}

TEST(BundleManifestTest, OnlyTlsAndThisMachineAreTrusted) {
  // Plain http is accepted for loopback hosts alone, and the scheme may be in capitals.
  for (const char* url : {"https://example.org/x", "http://127.0.0.1:80/x", "HTTP://localhost", "http://[::1]:1/"})
    EXPECT_TRUE(IsTrustedResourceUrl(url)) << url;
  // The second address merely begins like a loopback one. In the third, localhost:1 is the user
  // part before the @, and the host is example.org.
  for (const char* url :
       {"http://example.org", "http://127.0.0.1.example.org/", "http://localhost:1@example.org/", "file:///x", ""})
    EXPECT_FALSE(IsTrustedResourceUrl(url)) << url;
}

}  // namespace
}  // namespace appcore
