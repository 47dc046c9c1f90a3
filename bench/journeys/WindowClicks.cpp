/*
 * Runs the lobby clicks in a second process and brings the times back through a text file.
 * LaunchClicks starts this program again with Flag; in that process RunLaunchedClicks recognises
 * the arguments and RunClicks runs the client with a Clicker. The Clicker is a small state
 * machine: Look, reposted on the message loop, moves it from Settling to Pressed to Open, while
 * OnDrawn, called at each frame swap, stamps the times into the newest Click. Once the buttons are
 * done, the report is written and the client quits, and LaunchClicks parses the report.
 */
#include "WindowClicks.h"

#include <qpa/qwindowsysteminterface.h>

#include <QQuickWindow>
#include <chrono>
#include <cstring>
#include <fstream>

#include "HeadlessClient.h"
#include "Launch.h"
#include "client/startup/AppLauncher.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/views/UIViewManager.h"
#include "client/ui/views/ViewManagerData.h"
#include "common/async/MessageLooper.h"
#include "common/util/Files.h"
#include "engine/app/Application.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Stage.h"
#include "views/Lobby.h"

namespace bench {

using namespace client;
using namespace std::chrono;

namespace {

using System = QWindowSystemInterface;

constexpr const char* Flag = "--launched-clicks";
// The lobby's buttons that open a view, in the order clicked.
constexpr std::array Buttons = {"bag",  "mail",  "settings", "missions",  "friends",   "cards",      "draw",
                                "news", "boxes", "avatar",   "adventure", "moreModes", "leaderboard"};
// Still: no frame drawn for this long, after the role's sway that the pointer's move starts has come to rest.
constexpr milliseconds StillFor{600}, LongestWait{8000}, ViewOpenFor{1500};
// Each of the thirteen clicks takes at least 0.6 s of stillness and 1.5 s of watching, about 27 s
// together; the limit also has to cover the client's start.
constexpr auto LongestClicks = seconds(240);

double Milliseconds(steady_clock::time_point from, steady_clock::time_point to) {
  return duration<double, std::milli>(to - from).count();
}

// `held` is the state after the event: the left button for a press, none for its release.
void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
  QQuickWindow& window = engine::Stage::Current().Window();
  const auto stamp = static_cast<ulong>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  System::handleMouseEvent(&window, stamp, at, window.mapToGlobal(at), held, Qt::LeftButton, type);
}

// The views open now, but for the lobby.
std::vector<ViewName> OpenViews() {
  std::vector<ViewName> open;
  for (const ViewManagerTemplatesData& entry : ViewManagerData::Load().Templates) {
    const auto name = ViewName::Find(entry.Name);
    if (!name || *name == views::UILobbyView || !UIViewManager::ViewIsShow(*name)) continue;
    const auto view = UIViewManager::GetView(*name);
    // A view can be shown before its node is active; it counts only from then on, which is what
    // ViewDrawn is measured against.
    if (view && view->GetNode().ActiveInHierarchy()) open.push_back(*name);
  }
  return open;
}

// Clicks each button on a still lobby, and times what the window draws after it.
class Clicker : public Object {
 public:
  // The connection is direct so that the time is taken at the swap itself, not when the event loop
  // gets round to a queued call.
  explicit Clicker(QQuickWindow& window) : m_window(window) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [this] { OnDrawn(); }, Qt::DirectConnection);
  }

  void Start(std::function<void()> done) {
    m_done = std::move(done);
    Next();
  }

  const std::vector<Click>& Each() const { return m_clicks; }

 private:
  enum class Step { Settling, Pressed, Open };

  void Next() {
    if (m_button == Buttons.size()) return m_done();
    m_stage = Step::Settling;
    m_since = steady_clock::now();
    Look();
  }

  // At every frame until its moment has come.
  void Look() {
    const auto now = steady_clock::now();
    if (m_stage == Step::Settling) {
      const bool clear = HeadlessClient::LobbyTakesInput() && !UIViewManager::TopDialogPanel() && OpenViews().empty();
      if (!clear) {
        // Closes what the last click opened, or whatever else covers the lobby, and starts the
        // wait anew.
        UIViewManager::HidAllViewEX({views::UILobbyView});
        m_since = now;
      } else if (!m_at) {
        const auto button = UIViewManager::GetView(views::UILobbyView)->GetNode().Find(Buttons[m_button]);
        if (!button) return Skip();
        m_at = engine::FromWorld(*m_window.contentItem(), button->WorldRect().Center());
        Mouse(QEvent::MouseMove, *m_at, Qt::NoButton);
        m_since = now;
      } else if (now - std::max(m_since, m_drawnAt) >= StillFor) {
        return Press();
      }
      // Gives up on a button when the lobby keeps drawing for 8 s after the pointer's move. Time
      // spent covered does not count, as it resets m_since.
      if (now - m_since > LongestWait && m_at) return Skip();
    } else if (m_stage == Step::Pressed || m_stage == Step::Open) {
      // Only the first view found is recorded. Going to Open here makes the next swap the one that
      // sets ViewDrawn.
      if (m_clicks.back().View.empty()) {
        if (const auto open = OpenViews(); !open.empty()) {
          m_clicks.back().View = open.front().Text();
          m_stage = Step::Open;
        }
      }
      // The full time is waited whether or not a view opened, so a view that comes later is left
      // unrecorded.
      if (now - m_pressedAt > ViewOpenFor) {
        ++m_button;
        m_at.reset();
        return Next();
      }
    }
    MessageLooper::Instance().DelayPost(1, this, [this] { Look(); });
  }

  // Adds no Click, so a skipped button has no line in the report.
  void Skip() {
    std::fprintf(stderr, "The button %s could not be clicked\n", Buttons[m_button]);
    ++m_button;
    m_at.reset();
    Next();
  }

  // As the window system delivers a click: the press and the release together.
  void Press() {
    // The entry and its start time must stand before the events go out, since OnDrawn writes to
    // the last entry.
    m_clicks.push_back({Buttons[m_button]});
    m_stage = Step::Pressed;
    m_pressedAt = steady_clock::now();
    Mouse(QEvent::MouseButtonPress, *m_at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, *m_at, Qt::NoButton);
    MessageLooper::Instance().DelayPost(1, this, [this] { Look(); });
  }

  void OnDrawn() {
    m_drawnAt = steady_clock::now();
    if (m_stage == Step::Settling || m_clicks.empty()) return;
    Click& click = m_clicks.back();
    // 0 means not yet set, so later frames change nothing. With frames at 20, 60 and 110 ms and
    // the view found active at 70 ms, FirstChange is 20 and ViewDrawn 110.
    if (click.FirstChange == 0) click.FirstChange = Milliseconds(m_pressedAt, m_drawnAt);
    if (m_stage == Step::Open && click.ViewDrawn == 0) click.ViewDrawn = Milliseconds(m_pressedAt, m_drawnAt);
  }

  QQuickWindow& m_window;
  std::function<void()> m_done;
  size_t m_button = 0;
  Step m_stage = Step::Settling;
  std::optional<QPointF> m_at;
  steady_clock::time_point m_since, m_pressedAt, m_drawnAt;
  std::vector<Click> m_clicks;
};

int RunClicks(const std::filesystem::path& report, const std::filesystem::path& deploymentFile,
              const std::filesystem::path& profile) {
  const Deployment deployment = Deployment::Load(deploymentFile);
  Application application;
  Clicker clicker(engine::Stage::Current().Window());
  const Object owner;
  // Captured by reference so that it can repost itself; it has to outlive the run of the loop
  // below.
  std::function<void()> awaitLobby = [&] {
    if (!HeadlessClient::LobbyTakesInput()) return MessageLooper::Instance().DelayPost(1, &owner, awaitLobby);
    clicker.Start([&] {
      std::ofstream out(report);
      for (const Click& click : clicker.Each())
        out << click.Button << ' ' << click.FirstChange << ' ' << click.ViewDrawn << ' '
            << (click.View.empty() ? "-" : click.View) << '\n';
      CustomConfig::QuietQuit = true;
      Application::Quit();
    });
  };
  MessageLooper::Instance().DelayPost(1, &owner, awaitLobby);
  const AppLauncher launcher(LaunchOptions{.DeploymentFile = deploymentFile, .DataDir = profile}, deployment);
  CustomConfig::PingHint.Set(false);
  return application.Run();
}

}  // namespace

std::optional<int> RunLaunchedClicks(int argc, char** argv) {
  if (argc != 5 || std::strcmp(argv[1], Flag) != 0) return std::nullopt;
  try {
    return RunClicks(argv[2], argv[3], argv[4]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "The client failed: %s\n", failure.what());
    return 1;
  }
}

Clicks LaunchClicks(const std::filesystem::path& deployment, const std::filesystem::path& profile) {
  const std::string report = profile.string() + ".clicks", log = profile.string() + ".clicks.log";
  // A report left by an earlier run would otherwise be read as this one's if the client fails
  // before writing.
  std::filesystem::remove(report);
  Clicks clicks;
  clicks.Failure =
      LaunchThisProgram({Flag, report, deployment.string(), profile.string()}, Display::Window, log, LongestClicks);
  std::ifstream lines(report);
  Click click;
  // Fields are split at whitespace, hence the "-" for no view: an empty field would make the next
  // line's button pass for the view.
  while (lines >> click.Button >> click.FirstChange >> click.ViewDrawn >> click.View) {
    if (click.View == "-") click.View.clear();
    clicks.Each.push_back(click);
  }
  if (clicks.Failure.empty() && clicks.Each.empty()) clicks.Failure = "it clicked nothing";
  if (!clicks.Failure.empty()) clicks.Failure += "; its output:\n" + ReadFile(log).value_or("");
  return clicks;
}

}  // namespace bench
