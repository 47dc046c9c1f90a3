/*
 * Runs the client's managers around each test: the constructor puts in a downloader that fails,
 * starts them, signs the record in and steps one frame, and the destructor stops them in reverse
 * order. Clicks go through the driver and then settle, so the checks for an opened or closed view
 * see the state after the tweens. Those checks throw, which ends a test at the step that went
 * wrong.
 */
#include "support/client/ScreenTest.h"

#include "appcore/Managers.h"
#include "appcore/live/LiveController.h"
#include "appcore/shell/NetPinger.h"
#include "client/ui/Views.h"
#include "client/ui/settings/PlayerSettings.h"
#include "common/async/MessageLooper.h"
#include "models/player/Player.h"
#include "network/web/IFileDownloader.h"
#include "views/Common.h"

namespace support {
namespace {

using namespace client;

// There is no web: every download fails, as it would offline.
class OfflineDownloader : public IFileDownloader, public IFileDownloaderFactory {
 public:
  Shared<IFileDownloader> Create() override { return New<OfflineDownloader>(); }

  bool Start(const std::string& url, const std::string& path) override {
    if (m_isDownloading) return false;
    m_url = url;
    m_path = path;
    m_isDownloading = true;
    OnStarted(*this);
    // Posted, not raised here, so that the caller has its true from Start before the failure
    // arrives.
    MessageLooper::Instance().Post(this, [this] {
      // Cleared before the event, so that a handler can call Start again at once.
      m_isDownloading = false;
      OnDownloadFail(*this);
    });
    return true;
  }

  void Stop() override {
    m_isDownloading = false;
    m_url.clear();
    m_path.clear();
  }
};

}  // namespace

ScreenTest::ScreenTest() : ScreenTest(New<models::Player>()) {}

ScreenTest::ScreenTest(Shared<models::Player> record, std::map<std::string, std::string> replacements)
    : ViewTest(std::move(replacements)) {
  // In place before the managers start, so that a download asked for during their start meets it
  // too.
  FileDownloaderFactory::Instance() = New<OfflineDownloader>();
  for (const ManagerEntry& manager : appcore::Managers()) manager.Start();
  NetPinger::Instance().Stop();  // the connection's own pings are no screen's: the test sees what its screen asks
  SignIn(std::move(record));
  PlayerSettings::Init();
  // The frame runs what the start and the sign-in queued; what was sent by then is forgotten, so
  // that a test finds only messages that came after.
  driver.Step();
  server.ForgetSent();
}

ScreenTest::~ScreenTest() {
  PlayerSettings::UnInit();
  // Counts down from the size, because an unsigned index cannot go below zero: three managers stop
  // as 2, 1, 0.
  for (size_t index = appcore::Managers().size(); index > 0; --index) appcore::Managers()[index - 1].Stop();
  FileDownloaderFactory::Instance().Reset();
  LiveController::Instance().ClientConfig = {};
}

void ScreenTest::Open(std::string_view button, const std::string& view) {
  Click(button);
  if (!UIViewManager::ViewIsShow(ViewName::Find(view).value()))
    throw std::runtime_error(Format("{0} did not open {1}", button, view));
}

void ScreenTest::Shut(const std::string& view) {
  Click(view + "/close");
  if (UIViewManager::ViewIsShow(ViewName::Find(view).value())) throw std::runtime_error(view + " did not close");
}

void ScreenTest::Click(std::string_view path) {
  driver.Click(path);
  Settle();
}

void ScreenTest::Type(std::string_view field, std::string_view text) { driver.Type(field, text); }

void ScreenTest::Answer(const std::string& button) {
  const std::string& dialog = views::UIConfirmDialogView;
  // Checked before the click, so that a missing dialog is reported as such and not as a button
  // that was not found.
  if (!UIViewManager::ViewIsShow(views::UIConfirmDialogView)) throw std::runtime_error("Nothing asks");
  Click(dialog + "/" + button);
  if (UIViewManager::ViewIsShow(views::UIConfirmDialogView)) throw std::runtime_error(dialog + " did not close");
}

// The driver counts in seconds: 250 becomes 0.25.
void ScreenTest::Pass(int64_t milliseconds) { driver.Advance(static_cast<double>(milliseconds) / 1000); }

bool ScreenTest::Showing(std::string_view path) const {
  const auto node = driver.Find(path);
  return node && node->ActiveInHierarchy();
}

// Gathers labels, buttons and toggles, narrows each to the part that a player sees, and names
// those that overlap the rectangle. A node with two of these components is tested once for each.
std::vector<std::string> ScreenTest::CoveredIn(std::string_view view, const Rect& over) const {
  const Node& root = driver.Get(view);
  const Vec2 whole = root.WorldRect().Size();
  std::vector<Ref<Node>> seen;
  for (const auto& label : root.GetComponentsInChildren<Label>()) seen.push_back(&label->GetNode());
  for (const auto& button : root.GetComponentsInChildren<Button>()) seen.push_back(&button->GetNode());
  for (const auto& toggle : root.GetComponentsInChildren<Toggle>()) seen.push_back(&toggle->GetNode());
  std::vector<std::string> covered;
  for (const Ref<Node>& node : seen) {
    if (!node->ActiveInHierarchy()) continue;
    Rect shown = node->WorldRect();
    if (node->GetComponent<Label>()) {  // its words, which a label that fills a row shows at one end or the middle
      // The text's width on the screen, at most the node's own. For a node from 100 to 300 with a
      // content width of 120 at scale 0.5, the words take 60: 100 to 160 on the left, 170 to 230
      // centred, 240 to 300 on the right.
      const float words =
          std::min(static_cast<float>(node->Get("contentWidth").AsNumber()) * node->WorldScale().x, shown.Size().x);
      const int32_t alignment = node->Get("horizontalAlignment").AsInt();  // Qt's: 2 right, 4 centred
      const float from = alignment == 4   ? shown.Center().x - words / 2
                         : alignment == 2 ? shown.Max.x - words
                                          : shown.Min.x;
      shown = {{from, shown.Min.y}, {from + words, shown.Max.y}};
    }
    // Both sides must reach the view's size, so a bar of full width but less height still counts.
    if (shown.Size().x >= whole.x && shown.Size().y >= whole.y) continue;  // a scrim
    if (const auto scroll = node->GetComponentInParent<ScrollView>()) {
      const Rect port = scroll->GetNode().WorldRect();
      // A row from 380 to 420 in a port that ends at 400 counts only from 380 to 400.
      shown = {{std::max(shown.Min.x, port.Min.x), std::max(shown.Min.y, port.Min.y)},
               {std::min(shown.Max.x, port.Max.x), std::min(shown.Max.y, port.Max.y)}};
    }
    if (!shown.Overlaps(over)) continue;
    const auto label = node->GetComponent<Label>();
    // A label without a name goes by its text, so that the result still tells which one it is.
    covered.push_back(node->Name().empty() && label ? label->Text() : node->Name());
  }
  return covered;
}

bool ScreenTest::IsWaiting() {
  const auto view = UIViewManager::GetView(views::PFBWaitingView);
  return view && view->IsShown();
}

}  // namespace support
