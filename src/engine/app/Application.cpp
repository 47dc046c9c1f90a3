#include "engine/app/Application.h"

#include <QTimer>
#include <mutex>

#include "common/async/MessageLooper.h"

#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/input/detail/PointerArea.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Stage.h"
#include "engine/widgets/detail/GradientText.h"
#include "engine/widgets/detail/LetterLimit.h"
#include "engine/widgets/detail/RectangleItem.h"
#include "engine/widgets/detail/SpriteItem.h"

namespace engine {
namespace {

// After a stall, animations go on from where they were instead of jumping to their end.
constexpr TimeSpan LongestFrame{TimeSpan::TicksPerMillisecond * 333};
// A still screen sleeps; it looks in this often all the same, for whatever may change unseen.
constexpr int LongestSleepMilliseconds = 1000;

struct ApplicationState : Singleton<ApplicationState> {
  bool Exists = false;
  int FrameRate = 60;
  std::optional<int> ExitCode;
  Life QuitQueryOwner;
  std::function<bool()> QuitQuery;
  Event<> OnQuitting;
  Event<bool> OnFocusChanged;
  std::function<void()> WakeUp;  // the running loop's, on the main thread
};

ApplicationState& AppState() { return ApplicationState::Instance(); }

// Any thread: the loop wakes on the main thread. A queued call by name: one of a lambda would make Qt allocate a call
// that clang's analyser, not seeing Qt free it, reports as a leak.
void WakeLoop() { QMetaObject::invokeMethod(&Stage::Current(), "wakeRequested", Qt::QueuedConnection); }

}  // namespace

Application::Application(const ApplicationOptions& options) : m_headless(options.Headless) {
  if (Exists()) throw InvalidOperationError("There is an application already");
  if (m_headless) Clock::Freeze();
  m_stage = std::make_unique<Stage>(options.Title, QSize(options.Width, options.Height), m_headless);
  static std::once_flag registered;
  std::call_once(registered, [] {
    qmlRegisterType<PointerArea>("Kit.Native", 1, 0, "PointerArea");
    qmlRegisterType<SpriteItem>("Kit.Native", 1, 0, "SpriteItem");
    qmlRegisterType<GradientText>("Kit.Native", 1, 0, "GradientText");
    qmlRegisterType<LetterLimit>("Kit.Native", 1, 0, "LetterLimit");
    qmlRegisterType<RectangleItem>("Kit.Native", 1, 0, "RectangleItem");
  });
  QObject::connect(m_stage.get(), &Stage::eventArrived, [](QEvent* event) { Input::Observe(*event); });
  QObject::connect(m_stage.get(), &Stage::closeRequested, [] { Quit(); });
  AppState().Exists = true;
  AppState().ExitCode.reset();
  QObject::connect(&m_stage->Window(), &QWindow::activeChanged, [] {
    if (!Exists()) return;
    TryAndLog([] { OnFocusChanged()(IsFocused()); });
    Frame::Wake();
  });
}

Application::~Application() {
  AnnounceQuit();
  Scenes::UnloadAll();
  AppState().Exists = false;
  m_stage.reset();
  if (m_headless) Clock::Freeze(false);
}

// Headless, frames follow each other in stepped time. Otherwise, after a frame that nothing woke the loop sleeps, and
// the frame after a sleep moves time on by one frame, so that what starts then starts from its beginning.
int Application::Run() {
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  Stopwatch sinceFrame;
  bool asleep = false;
  const auto frameInterval = [] { return 1000 / AppState().FrameRate; };
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    TimeSpan delta = std::min(sinceFrame.Elapsed(), LongestFrame), slept;
    if (std::exchange(asleep, false)) {
      slept = sinceFrame.Elapsed();
      delta = std::min(slept, TimeSpan::FromMilliseconds(frameInterval()));
      slept = slept - delta;
    }
    sinceFrame.Restart();
    if (m_headless) {
      Step({TimeSpan::TicksPerMillisecond * ticker.interval()});
    } else {
      RunFrame(delta, slept);
      // Layouts that the frame changed are settled before the window is drawn, not while it is: a layout that moves
      // its items while it is drawn asks for the window again, and it would be drawn twice for one change.
      FinishLayout(m_stage->Canvas());
    }
    asleep = !m_headless && Frame::IsStill();
    int interval = frameInterval();
    if (asleep) {
      const double due = std::ceil((Frame::StillUntil() - Frame::Time()) * 1000);
      interval = static_cast<int>(std::clamp<double>(due, interval, LongestSleepMilliseconds));
    }
    if (interval != ticker.interval()) ticker.setInterval(interval);
    if (IsQuitting()) QCoreApplication::exit();
  });
  AppState().WakeUp = [&] {
    if (asleep) ticker.start(0);
  };
  const QMetaObject::Connection waking = QObject::connect(&Stage::Current(), &Stage::wakeRequested, [] {
    if (AppState().WakeUp) AppState().WakeUp();
  });
  Frame::SetWaker(&WakeLoop);
  MessageLooper::Instance().SetWaker(&Frame::Wake);
  ticker.start(0);
  QGuiApplication::exec();
  MessageLooper::Instance().SetWaker(nullptr);
  Frame::SetWaker(nullptr);
  QObject::disconnect(waking);
  AppState().WakeUp = nullptr;
  AnnounceQuit();
  return AppState().ExitCode.value_or(0);
}

void Application::Step(TimeSpan delta) {
  Clock::Advance(delta);
  m_stage->Advance(delta);
  RunFrame(delta);
}

void Application::RunFrame(TimeSpan delta, TimeSpan slept) {
  Frame::Run(static_cast<float>(delta.TotalSeconds()), slept.TotalSeconds());
  Input::EndFrame();
}

void Application::AnnounceQuit() {
  if (!std::exchange(m_quitAnnounced, true)) TryAndLog([] { OnQuitting()(); });
}

bool Application::Exists() { return AppState().Exists; }
void Application::SetTargetFrameRate(int framesPerSecond) {
  AppState().FrameRate = std::clamp(framesPerSecond, 1, 240);
}

void Application::Quit(int exitCode) {
  bool mayQuit = true;
  const auto query = AppState().QuitQuery;
  if (query && !AppState().QuitQueryOwner.IsOver()) TryAndLog([&] { mayQuit = query(); });
  if (mayQuit) AppState().ExitCode = exitCode;
}

bool Application::IsQuitting() { return AppState().ExitCode.has_value(); }

void Application::SetQuitQuery(const Object& owner, std::function<bool()> mayQuit) {
  AppState().QuitQueryOwner = owner.CurrentLife();
  AppState().QuitQuery = std::move(mayQuit);
}

Event<>& Application::OnQuitting() { return AppState().OnQuitting; }
void Application::SetFullScreen(bool fullScreen) { Stage::Current().SetFullScreen(fullScreen); }
bool Application::IsFocused() { return Stage::Current().Window().isActive(); }
Event<bool>& Application::OnFocusChanged() { return AppState().OnFocusChanged; }

}  // namespace engine
