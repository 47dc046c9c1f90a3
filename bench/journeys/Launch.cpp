#include "Launch.h"

#include <fcntl.h>
#include <qpa/qwindowsysteminterface.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "HeadlessClient.h"
#include "Measures.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/screens/chat/ChatInput.h"
#include "client/startup/AppLauncher.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/views/UIViewManager.h"
#include "common/async/MessageLooper.h"
#include "common/util/Files.h"
#include "engine/app/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Stage.h"
#include "models/account/PlayerStanding.h"
#include "views/Award.h"
#include "views/Chat.h"
#include "views/Guide.h"
#include "views/KoiActivity.h"
#include "views/Lobby.h"
#include "views/PVEMap.h"
#include "views/Settlement.h"
#include "views/Signedin.h"

namespace bench {

using namespace client;
using namespace std::chrono;

namespace {

constexpr const char* Flag = "--launched-client";
// The lobby is left alone this long to settle, then this long to be measured.
constexpr int64_t SettleMilliseconds = 3000, StillMilliseconds = 10000;
// A toast stays 3 s, then leaves in half a second.
constexpr int64_t ToastMilliseconds = 3500;
constexpr auto LongestLaunch = seconds(60);

int64_t Now() { return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count(); }

// Appends "name value" lines to the file that the launcher reads once this process has ended.
class Reporter : public Object {
 public:
  explicit Reporter(std::filesystem::path file) : m_file(std::move(file)) {}

  void Say(const std::string& name, double value) const {
    std::ofstream(m_file, std::ios::app) << name << ' ' << std::fixed << value << '\n';
  }

 private:
  std::filesystem::path m_file;
};

// The screen is open, and nothing covers it.
bool IsOpen(const ViewName& view) { return UIViewManager::ViewIsShow(view) && !HeadlessClient::IsCovered(); }

// Where the launch arrives before it goes to the screen: the lobby taking input, or the first start's question.
bool HasArrived(StillScreen screen) {
  if (screen != StillScreen::Welcome) return HeadlessClient::LobbyTakesInput();
  const auto question = UIViewManager::GetView(views::UISetOldHandGuideView);
  return question && question->IsShown() && !UIViewManager::IsFrozen();
}

// Whether the screen can be opened yet: the lucky bag's button shows once the day's bag is the player's.
bool CanGo(StillScreen screen) {
  return screen != StillScreen::LuckyBag || PlayerManager::MyStanding()->Buffs.ContainsKey("KoiBuff");
}

// Opens the screen from the lobby; its view, once it is open.
const ViewName& GoTo(StillScreen screen) {
  if (screen == StillScreen::Welcome) return views::UISetOldHandGuideView;
  if (screen == StillScreen::LockedTile || screen == StillScreen::SignIn) {
    // Past the pop-ups of entry; the sign-in comes as the last of them comes, and takes today's award.
    UIViewManager::HidAllViewEX({views::UILobbyView});
    if (screen == StillScreen::LockedTile) return views::UILobbyView;
    UIViewManager::ShowView(views::UISignedinView);
    return views::UISignedinView;
  }
  if (screen == StillScreen::Chat || screen == StillScreen::LuckyBag) {
    // Past the pop-ups of entry, the day's lucky bag among them, as a player who closes them is.
    UIViewManager::HidAllViewEX({views::UILobbyView});
    const ViewName& view = screen == StillScreen::Chat ? views::UIChatView : views::UIOneYuanKoiBagView;
    UIViewManager::ShowView(view);
    return view;
  }
  if (screen == StillScreen::ChapterMap) {
    UIViewManager::ShowView(views::UIChoosePVEMapView);
    return views::UIChoosePVEMapView;
  }
  if (screen == StillScreen::Result) {
    FightMatchManager::Instance().StartQuickMatch("Map_Fun_Solo");
    return views::UISoloModeMVPSettlementView;
  }
  return views::UILobbyView;
}

// A press and its release a frame later, through Qt's events as the window system delivers them.
void Tap(const Object& owner, QPointF at) {
  using System = QWindowSystemInterface;
  QQuickWindow& window = engine::Stage::Current().Window();
  const auto stamp = [] {
    return static_cast<ulong>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
  System::handleMouseEvent(&window, stamp(), at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                           QEvent::MouseButtonPress);
  MessageLooper::Instance().DelayPost(17, &owner, [at, stamp] {
    QQuickWindow& window = engine::Stage::Current().Window();
    System::handleMouseEvent(&window, stamp(), at, window.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             QEvent::MouseButtonRelease);
  });
}

// Whether the screen stands as the player leaves it: the sign-in once its award for today is shown over it.
bool IsReady(StillScreen screen) { return screen != StillScreen::SignIn || IsOpen(views::UIAwardView); }

// What the player does on the screen once it is open, before it is left alone: a line said in the chat, sent as the
// chat's send button sends it; a tap on the lobby's locked ranked tile; today's award of the sign-in collected. False
// when it could not be done.
bool ActOn(StillScreen screen, const Object& owner) {
  if (screen == StillScreen::LockedTile) {
    const Ref<UIBaseView> lobby = UIViewManager::GetView(views::UILobbyView);
    const Ref<Node> tile = lobby->GetNode().Find("ranked");
    if (!tile || !tile->Get("locked").AsBool()) return false;
    Tap(owner, engine::FromWorld(*engine::Stage::Current().Window().contentItem(), tile->WorldRect().Center()));
    return true;
  }
  if (screen == StillScreen::SignIn) {
    UIViewManager::HidView(views::UIAwardView);
    return true;
  }
  if (screen != StillScreen::Chat) return true;
  const Ref<UIBaseView> chat = UIViewManager::GetView(views::UIChatView);
  const auto input = chat->GetNode().GetComponentInChildren<ChatTextInput>();
  return input && input->OnInputText("Hello, world", models::ChatMessageContentType::Text);
}

// As twinpath's own main does, but for the reports.
int RunClient(const std::filesystem::path& report, const std::filesystem::path& deploymentFile,
              const std::filesystem::path& profile, StillScreen screen) {
  Reporter reporter(report);
  const Deployment deployment = Deployment::Load(deploymentFile);
  Application application;
  QQuickWindow& window = engine::Stage::Current().Window();
  bool drawn = false;
  int64_t swaps = 0, frames = 0;
  engine::Frame::OnUpdate().Add(&reporter, [&](float) { ++frames; });
  std::optional<int64_t> lobby;  // when the lobby first took input, until the next frame has drawn it
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
    ++swaps;
    if (!std::exchange(drawn, true)) reporter.Say("window", Now());
    if (lobby) reporter.Say("lobby", *std::exchange(lobby, std::nullopt));
  });
  const auto measureStillness = [&] {
    const double before = ProcessorSeconds();
    const int64_t since = Now(), swapsBefore = swaps, framesBefore = frames;
    MessageLooper::Instance().DelayPost(StillMilliseconds, &reporter, [&, before, since, swapsBefore, framesBefore] {
      const double seconds = (Now() - since) / 1e6;
      reporter.Say("core", 100 * (ProcessorSeconds() - before) / seconds);
      reporter.Say("drawn", (swaps - swapsBefore) / seconds);
      reporter.Say("woken", (frames - framesBefore) / seconds);
      reporter.Say("resident", ResidentMiB());
      reporter.Say("proportional", ProportionalMiB());
      CustomConfig::QuietQuit = true;
      Application::Quit();
    });
  };
  // Looks at every frame until the screen is open; the launcher gives up after a minute.
  const ViewName* shown = nullptr;
  std::function<void()> awaitScreen = [&] {
    // The welcome stands over the curtain, which is open until it is answered.
    if (screen != StillScreen::Welcome && (!IsOpen(*shown) || !IsReady(screen)))
      return MessageLooper::Instance().DelayPost(1, &reporter, awaitScreen);
    if (!ActOn(screen, reporter)) {
      std::fprintf(stderr, "The player could not act on the screen\n");
      return Application::Quit(1);
    }
    const int64_t settle = SettleMilliseconds + (screen == StillScreen::LockedTile ? ToastMilliseconds : 0);
    MessageLooper::Instance().DelayPost(settle, &reporter, measureStillness);
  };
  std::function<void()> go = [&] {
    if (!CanGo(screen)) return MessageLooper::Instance().DelayPost(1, &reporter, go);
    shown = &GoTo(screen);
    awaitScreen();
  };
  // Looks at every frame until the lobby takes input.
  std::function<void()> look = [&] {
    if (!HasArrived(screen)) return MessageLooper::Instance().DelayPost(1, &reporter, look);
    lobby = Now();
    reporter.Say("lobby", *lobby);  // in case nothing is left to draw
    go();
  };
  MessageLooper::Instance().DelayPost(1, &reporter, look);
  const AppLauncher launcher(LaunchOptions{.DeploymentFile = deploymentFile, .DataDir = profile}, deployment);
  return application.Run();
}

}  // namespace

std::optional<int> RunLaunchedClient(int argc, char** argv) {
  if (argc != 6 || std::strcmp(argv[1], Flag) != 0) return std::nullopt;
  try {
    return RunClient(argv[2], argv[3], argv[4], static_cast<StillScreen>(std::atoi(argv[5])));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "The client failed: %s\n", failure.what());
    return 1;
  }
}

std::string LaunchThisProgram(const std::vector<std::string>& arguments, Display display,
                              const std::filesystem::path& log, seconds longest) {
  const pid_t process = fork();
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(logFile, STDOUT_FILENO);
    dup2(logFile, STDERR_FILENO);
    if (display == Display::Headless) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      setenv("QT_QUICK_BACKEND", "software", 1);
    } else {
      for (const char* choice : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) unsetenv(choice);
    }
    std::vector<char*> argv{const_cast<char*>("twinpath")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }

  int status = 0;
  const auto limit = steady_clock::now() + longest;
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (steady_clock::now() > limit) {
      kill(process, SIGKILL);
      waitpid(process, &status, 0);
      return "it took longer than " + std::to_string(longest.count()) + " s";
    }
    std::this_thread::sleep_for(milliseconds(10));
  }
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) return "it ended with status " + std::to_string(status);
  return {};
}

Launch LaunchClient(const std::filesystem::path& deployment, const std::filesystem::path& profile, Display display,
                    StillScreen screen) {
  const std::string report = profile.string() + ".report", log = profile.string() + ".log";
  std::filesystem::remove(report);
  const int64_t start = Now();
  Launch launch;
  launch.Failure =
      LaunchThisProgram({Flag, report, deployment.string(), profile.string(), std::to_string(static_cast<int>(screen))},
                        display, log, duration_cast<seconds>(LongestLaunch));

  std::ifstream lines(report);
  std::string name;
  double value = 0;
  const auto sinceStart = [&] { return (value - start) / 1000; };
  while (lines >> name >> value) {
    if (name == "window") launch.FirstWindow = sinceStart();
    if (name == "lobby") launch.Lobby = sinceStart();
    if (name == "resident") launch.ResidentMiB = value;
    if (name == "proportional") launch.ProportionalMiB = value;
    if (name == "core") launch.IdleCorePercent = value;
    if (name == "drawn") launch.IdleFramesPerSecond = value;
    if (name == "woken") launch.IdleWokenPerSecond = value;
  }
  if (launch.Failure.empty() && launch.Lobby == 0) launch.Failure = "it never reached the lobby";
  if (!launch.Failure.empty()) launch.Failure += "; its output:\n" + ReadFile(log).value_or("");
  return launch;
}

}  // namespace bench
