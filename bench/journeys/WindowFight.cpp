#include "WindowFight.h"

#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderer_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAbstractEventDispatcher>
#include <QQuickView>
#include <QQuickWindow>
#include <chrono>
#include <cstring>
#include <fstream>

#include "HeadlessClient.h"
#include "Launch.h"
#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/fight/fight/views/BaseLineFightView.h"
#include "client/startup/AppLauncher.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/views/UIViewManager.h"
#include "common/async/MessageLooper.h"
#include "common/timers/Timer.h"
#include "common/util/Files.h"
#include "engine/app/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Renderer.h"
#include "engine/scene/detail/Stage.h"
#include "models/board/LineGrid.h"
#include "models/fight/FightStateId.h"
#include "support/client/QuickHands.h"
#include "support/network/TableOverrides.h"
#include "views/Common.h"
#include "views/Lobby.h"
#include "views/Season.h"

namespace bench {

using namespace client;
using namespace std::chrono;

namespace {

using System = QWindowSystemInterface;

constexpr const char *Flag = "--launched-fight", *PlainFlag = "--launched-plain-scene";
// Game frames of play that fill the pools, as the first minute of a fight does, then the frames drawn that are taken.
constexpr int64_t WarmUpFrames = 400;
constexpr size_t MeasuredFrames = 600;
// A tap twice a second, held for a frame; a skill's key every few seconds.
constexpr int64_t TapMilliseconds = 500, HoldMilliseconds = 17, SkillMilliseconds = 3333;
constexpr auto LongestFight = seconds(150), LobbyClear = seconds(2), LongestPlainScene = seconds(60);
// Drawn frames of the plain scene before those taken.
constexpr size_t PlainWarmUpFrames = 60;

double Milliseconds(steady_clock::time_point from, steady_clock::time_point to) {
  return duration<double, std::milli>(to - from).count();
}

// The player's own board.
CellCheckerboard& Board() {
  return *UIViewManager::Layer(UIFormType::NormalUp)
              .GetComponentsInChildren<BaseLineFightView>()
              .at(0)
              ->MyCheckerboard();
}

// Quick hands on the window, through Qt's events as the window system delivers them: a tap twice a second that links a
// pair or picks a piece, and a skill's key every few seconds.
class Hands : public Object {
 public:
  int Closed = 0;  // pop-ups closed over the fight

  void Start() {
    m_taps.Every(TapMilliseconds, this, &Hands::Tap);
    m_skills.Every(SkillMilliseconds, this, &Hands::Skill);
  }

  void Stop() {
    for (common::Timer* timer : {&m_taps, &m_skills, &m_release}) timer->Stop();
  }

 private:
  void Tap() {
    // Should the season's preview come over the fight after all, the player closes it.
    if (UIViewManager::ViewIsShow(views::UISeasonAwardPreviewView)) {
      UIViewManager::HidView(views::UISeasonAwardPreviewView);
      ++Closed;
      return;
    }
    QQuickWindow& window = engine::Stage::Current().Window();
    const QPointF at = engine::FromWorld(*window.contentItem(), m_hands.NextTap(Board()));
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    m_release.After(HoldMilliseconds, this, [at] { Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); });
  }

  void Skill() {
    const int key = Qt::Key_1 + static_cast<int>(m_skillsPressed++ % 3);
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
      System::handleKeyEvent(&engine::Stage::Current().Window(), Timestamp(), type, key, {}, QString(QChar(key)));
  }

  static void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QQuickWindow& window = engine::Stage::Current().Window();
    System::handleMouseEvent(&window, Timestamp(), at, window.mapToGlobal(at), held, Qt::LeftButton, type);
  }

  // As the window system stamps its events.
  static ulong Timestamp() {
    return static_cast<ulong>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }

  common::Timer m_taps, m_skills, m_release;
  support::QuickHands m_hands;
  int64_t m_skillsPressed = 0;
};

// The wall time that the GUI thread spends between frames drawn. The thread is busy from the first event that it
// handles after it has slept to the moment that its event loop is back from handling them (the dispatcher's `awake`,
// which Qt's loop on GLib raises after each round of its sources), and drawing from the window's update request to the
// frame being swapped.
class GuiThreadClock : public QObject {
 public:
  explicit GuiThreadClock(QQuickWindow& window) : m_window(window) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [this] {
      if (m_busySince) m_busy += Milliseconds(*std::exchange(m_busySince, std::nullopt), steady_clock::now());
    });
    connect(&window, &QQuickWindow::frameSwapped, this, &GuiThreadClock::OnDrawn, Qt::DirectConnection);
    // The drawing's steps, each from the end of the one before.
    const auto mark = [this](Step step) { return [this, step] { m_stepsAt[step] = steady_clock::now(); }; };
    connect(&window, &QQuickWindow::beforeSynchronizing, this, mark(Polish), Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterSynchronizing, this, mark(Sync), Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterRendering, this, mark(Render), Qt::DirectConnection);
    engine::Frame::OnUpdate().Add(&m_owner, [this](float) { ++m_gameFrames; });
  }

  // From the next frame drawn on.
  void Measure() {
    m_measuring = true;
    m_busy = 0;
    m_gameFrames = 0;
  }

  const std::vector<double>& Whole() const { return m_whole; }
  const std::vector<double>& Drawing() const { return m_drawing; }
  // Of each drawing: from the update request to the sync (animations and layout), the sync of the items into the scene
  // graph, the renderer's picture, and its copy to the window.
  enum Step { Polish, Sync, Render, Copy, Steps };
  const std::vector<double>& TimesOf(Step step) const { return m_steps[step]; }
  double GameFramesPerDrawn() const {
    return m_whole.empty() ? 0 : static_cast<double>(m_gameFramesMeasured) / static_cast<double>(m_whole.size());
  }

 private:
  bool eventFilter(QObject* target, QEvent* event) override {
    const auto now = steady_clock::now();
    if (!m_busySince) m_busySince = now;
    if (target == &m_window && event->type() == QEvent::UpdateRequest) m_drawingSince = now;
    return false;
  }

  void OnDrawn() {
    const auto now = steady_clock::now();
    const double busy = m_busy + (m_busySince ? Milliseconds(*m_busySince, now) : 0);
    if (m_busySince) m_busySince = now;
    m_busy = 0;
    if (m_measuring && m_drawingSince) {
      m_whole.push_back(busy);
      m_drawing.push_back(Milliseconds(*m_drawingSince, now));
      m_stepsAt[Copy] = now;
      steady_clock::time_point from = *m_drawingSince;
      for (int step = Polish; step < Steps; ++step) {
        m_steps[step].push_back(Milliseconds(from, std::max(from, m_stepsAt[step])));
        from = m_stepsAt[step];
      }
      m_gameFramesMeasured += m_gameFrames;
    }
    m_gameFrames = 0;
    m_drawingSince.reset();
  }

  QQuickWindow& m_window;
  Object m_owner;
  bool m_measuring = false;
  std::optional<steady_clock::time_point> m_busySince, m_drawingSince;
  double m_busy = 0;
  int64_t m_gameFrames = 0, m_gameFramesMeasured = 0;
  std::vector<double> m_whole, m_drawing;
  std::array<steady_clock::time_point, Steps> m_stepsAt{};
  std::array<std::vector<double>, Steps> m_steps;
};

// Pieces cleared on all boards, and on the player's own.
std::pair<int32_t, int32_t> Cleared() {
  const auto& fight = *FightManager::Instance().Controller();
  int32_t all = 0;
  for (const auto& [side, team] : fight.FightTeams()) all += team->TotalDestroyedPieceCount();
  return {all, fight.FightTeams().at(fight.MyContext()->Union())->TotalDestroyedPieceCount()};
}

bool IsBattling() {
  const auto& fight = FightManager::Instance().Controller();
  return fight && !fight->MyContext()->BattleEnded() && !fight->MyContext()->CompletedBattle();
}

// The items under `item`, itself included; with `pressable`, only those that Qt looks through for the target of a
// press.
int ItemsUnder(const QQuickItem& item, bool pressable) {
  int count = 1;
  for (const QQuickItem* child : item.childItems())
    if (!pressable || (child->isVisible() && child->isEnabled())) count += ItemsUnder(*child, pressable);
  return count;
}

// The nodes under `node`, and of them those that draw, outside the subtrees that are not drawn (an opacity of 0).
void CountNodes(const QSGNode& node, bool drawn, int& nodes, int& drawing) {
  ++nodes;
  drawn = drawn && !node.isSubtreeBlocked();
  if (drawn && (node.type() == QSGNode::GeometryNodeType || node.type() == QSGNode::RenderNodeType)) ++drawing;
  for (const QSGNode* child = node.firstChild(); child; child = child->nextSibling())
    CountNodes(*child, drawn, nodes, drawing);
}

// The clock's frames, and what the window holds, as `LaunchFight` and `LaunchPlainScene` read them.
void WriteReport(std::ostream& out, const GuiThreadClock& clock, QQuickWindow& window) {
  for (const double whole : clock.Whole()) out << "whole " << whole << '\n';
  for (const double drawing : clock.Drawing()) out << "drawing " << drawing << '\n';
  for (int step = GuiThreadClock::Polish; step < GuiThreadClock::Steps; ++step)
    for (const double part : clock.TimesOf(static_cast<GuiThreadClock::Step>(step)))
      out << "step" << step << ' ' << part << '\n';
  int nodes = 0, drawing = 0;
  // The software renderer draws on this thread, so its scene graph is the one of the last frame drawn; a renderer of
  // its own thread's is not looked at.
  const QSGRenderer* renderer = QQuickWindowPrivate::get(&window)->renderer;
  if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software && renderer && renderer->rootNode())
    CountNodes(*renderer->rootNode(), true, nodes, drawing);
  out << "game_frames_per_drawn " << clock.GameFramesPerDrawn() << '\n'
      << "window " << window.width() << '\n'
      << "window_height " << window.height() << '\n'
      << "items " << ItemsUnder(*window.contentItem(), false) << '\n'
      << "pressable " << ItemsUnder(*window.contentItem(), true) << '\n'
      << "nodes " << nodes << '\n'
      << "drawing_nodes " << drawing << '\n';
}

FightFrames ReadReport(const std::filesystem::path& report) {
  FightFrames frames;
  std::ifstream lines(report);
  std::string name;
  double value = 0;
  while (lines >> name >> value) {
    if (name == "whole") frames.Whole.push_back(value);
    if (name == "drawing") frames.Drawing.push_back(value);
    for (size_t step = 0; step < frames.Steps.size(); ++step)
      if (name == "step" + std::to_string(step)) frames.Steps[step].push_back(value);
    if (name == "game_frames_per_drawn") frames.GameFramesPerDrawn = value;
    if (name == "cleared_by_me") frames.ClearedByMe = static_cast<int>(value);
    if (name == "cleared_by_rivals") frames.ClearedByRivals = static_cast<int>(value);
    if (name == "closed") frames.PopUpsClosed = static_cast<int>(value);
    if (name == "window") frames.WindowWidth = static_cast<int>(value);
    if (name == "window_height") frames.WindowHeight = static_cast<int>(value);
    if (name == "items") frames.Items = static_cast<int>(value);
    if (name == "pressable") frames.PressableItems = static_cast<int>(value);
    if (name == "nodes") frames.Nodes = static_cast<int>(value);
    if (name == "drawing_nodes") frames.DrawingNodes = static_cast<int>(value);
  }
  return frames;
}

// As twinpath's own main does, with the player's hands and the clock on the GUI thread.
int RunFight(const std::filesystem::path& report, const std::filesystem::path& deploymentFile,
             const std::filesystem::path& profile) {
  const Deployment deployment = Deployment::Load(deploymentFile);
  Application application;
  QQuickWindow& window = engine::Stage::Current().Window();
  GuiThreadClock clock(window);
  Hands hands;
  const Object owner;
  MessageLooper& looper = MessageLooper::Instance();
  std::pair<int32_t, int32_t> clearedBefore;
  int64_t warmUntil = 0;

  const auto finish = [&] {
    hands.Stop();
    std::ofstream out(report);
    WriteReport(out, clock, window);
    const auto [all, mine] = Cleared();
    out << "cleared_by_me " << mine - clearedBefore.second << '\n'
        << "cleared_by_rivals " << (all - mine) - (clearedBefore.first - clearedBefore.second) << '\n'
        << "closed " << hands.Closed << '\n';
    CustomConfig::QuietQuit = true;
    Application::Quit();
  };
  // Each of these looks again at the next frame until its moment has come.
  std::function<void()> measure = [&] {
    if (clock.Whole().size() >= MeasuredFrames || !IsBattling()) return finish();
    looper.DelayPost(1, &owner, measure);
  };
  std::function<void()> warmUp = [&] {
    if (engine::Frame::Count() < warmUntil) return looper.DelayPost(1, &owner, warmUp);
    clearedBefore = Cleared();
    clock.Measure();
    measure();
  };
  std::function<void()> awaitBattle = [&] {
    const auto& fight = FightManager::Instance().Controller();
    if (!fight || fight->StateId() != models::PVPFightStateId::RelaxedBattlingState ||
        UIViewManager::ViewIsShow(views::UIEffectSceneView) || UIViewManager::IsFrozen())
      return looper.DelayPost(1, &owner, awaitBattle);
    hands.Start();
    warmUntil = engine::Frame::Count() + WarmUpFrames;
    warmUp();
  };
  // The pop-ups of a first entry, the season's preview among them, are closed as a player closes them, and the fight
  // starts from a lobby that has stood clear for a while.
  std::optional<steady_clock::time_point> clearSince;
  std::function<void()> awaitLobby = [&] {
    const bool clear = HeadlessClient::LobbyTakesInput() && !UIViewManager::TopDialogPanel();
    if (!clear && UIViewManager::ViewIsShow(views::UILobbyView) && !HeadlessClient::IsCovered())
      UIViewManager::HidAllViewEX({views::UILobbyView});
    if (!clear) clearSince.reset();
    if (clear && !clearSince) clearSince = steady_clock::now();
    if (!clear || steady_clock::now() - *clearSince < LobbyClear) return looper.DelayPost(1, &owner, awaitLobby);
    FightMatchManager::Instance().StartQuickMatch("Map_Fun_Solo_Props");
    awaitBattle();
  };
  looper.DelayPost(1, &owner, awaitLobby);
  const AppLauncher launcher(LaunchOptions{.DeploymentFile = deploymentFile, .DataDir = profile}, deployment);
  Logger::Instance().Masks = LogMask::Warning | LogMask::Error;
  CustomConfig::PingHint.Set(false);
  CustomConfig::Effect.Set(true);
  return application.Run();
}

// The plain scene: each board a grid of rectangles with a letter, as a Qt Quick layout would have it written by hand.
// A timer of the frame's length gives the next cell a new colour, as the fight's frame loop gives a board its changes.
constexpr const char* PlainScene = R"(
import QtQuick

Rectangle {
    id: scene
    color: "#2b2540"
    property int changed: 0

    Grid {
        anchors.fill: parent
        anchors.margins: 8
        columns: 3
        spacing: 8
        Repeater {
            id: boards
            model: 6
            Rectangle {
                property alias cells: cells
                width: (scene.width - 32) / 3
                height: (scene.height - 24) / 2
                radius: 12
                color: "#3d3566"
                Grid {
                    id: grid
                    anchors.centerIn: parent
                    columns: 14
                    spacing: 2
                    readonly property real side: Math.floor(Math.min((parent.width - 40) / 14, (parent.height - 30) / 10))
                    Repeater {
                        id: cells
                        model: 140
                        Rectangle {
                            width: grid.side
                            height: grid.side
                            radius: grid.side / 6
                            color: Qt.hsla((index % 7) / 7, 0.6, 0.7, 1)
                            Text {
                                anchors.centerIn: parent
                                text: String.fromCharCode(65 + index % 26)
                                font.pixelSize: grid.side * 0.55
                                font.bold: true
                                color: "#302850"
                            }
                        }
                    }
                }
            }
        }
    }
    Timer {
        interval: 16
        repeat: true
        running: true
        onTriggered: {
            const cell = boards.itemAt(scene.changed % 6).cells.itemAt(Math.floor(scene.changed / 6) % 140)
            cell.color = Qt.hsla((scene.changed % 11) / 11, 0.8, 0.6, 1)
            ++scene.changed
        }
    }
}
)";

int RunPlainScene(const std::filesystem::path& report, const std::filesystem::path& layout, int width, int height) {
  if (engine::ChooseRenderer(engine::BackendChosen()) == engine::Renderer::Software)
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  static int argumentCount = 1;
  static char name[] = "twinpath";
  static char* arguments[] = {name, nullptr};
  const QGuiApplication application(argumentCount, arguments);
  if (!(std::ofstream(layout) << PlainScene)) throw std::runtime_error("could not write the plain scene's layout");
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setSource(QUrl::fromLocalFile(QString::fromStdString(layout.string())));
  if (view.status() != QQuickView::Ready) throw std::runtime_error("the plain scene did not load");
  view.resize(width, height);
  GuiThreadClock clock(view);
  size_t drawn = 0;
  QObject::connect(
      &view, &QQuickWindow::frameSwapped, &view,
      [&] {
        if (++drawn == PlainWarmUpFrames) clock.Measure();
        if (clock.Whole().size() < MeasuredFrames) return;
        std::ofstream out(report);
        WriteReport(out, clock, view);
        QCoreApplication::quit();
      },
      Qt::QueuedConnection);
  view.show();
  return QGuiApplication::exec();
}

}  // namespace

std::map<std::string, std::string> BusiestFight() {
  auto overrides = support::BriskFights("Board_Maze", 1000, R"({"RobotSkillPercent": 40, "SeriousDuration": 600000})");
  return WithoutGuide(overrides);
}

std::optional<int> RunLaunchedFight(int argc, char** argv) {
  if (argc != 5 || std::strcmp(argv[1], Flag) != 0) return std::nullopt;
  try {
    return RunFight(argv[2], argv[3], argv[4]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "The client failed: %s\n", failure.what());
    return 1;
  }
}

std::optional<int> RunLaunchedPlainScene(int argc, char** argv) {
  if (argc != 6 || std::strcmp(argv[1], PlainFlag) != 0) return std::nullopt;
  try {
    return RunPlainScene(argv[2], argv[3], std::stoi(argv[4]), std::stoi(argv[5]));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "The plain scene failed: %s\n", failure.what());
    return 1;
  }
}

FightFrames LaunchFight(const std::filesystem::path& deployment, const std::filesystem::path& profile) {
  const std::string report = profile.string() + ".report", log = profile.string() + ".log";
  std::filesystem::remove(report);
  const std::string failure =
      LaunchThisProgram({Flag, report, deployment.string(), profile.string()}, Display::Window, log, LongestFight);
  FightFrames frames = ReadReport(report);
  frames.Failure = failure;
  if (frames.Failure.empty() && frames.Whole.empty()) frames.Failure = "it drew no frame of the fight";
  if (!frames.Failure.empty()) frames.Failure += "; its output:\n" + ReadFile(log).value_or("");
  return frames;
}

FightFrames LaunchPlainScene(const std::filesystem::path& folder, int width, int height) {
  const std::filesystem::path report = folder / "plain.report", log = folder / "plain.log";
  std::filesystem::remove(report);
  const std::string failure = LaunchThisProgram(
      {PlainFlag, report.string(), (folder / "PlainScene.qml").string(), std::to_string(width), std::to_string(height)},
      Display::Window, log, LongestPlainScene);
  FightFrames frames = ReadReport(report);
  frames.Failure = failure;
  if (frames.Failure.empty() && frames.Whole.size() < MeasuredFrames) frames.Failure = "it drew too few frames";
  if (!frames.Failure.empty()) frames.Failure += "; its output:\n" + ReadFile(log).value_or("");
  return frames;
}

}  // namespace bench
