#include "engine/app/Application.h"

#include <QTimer>

#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "engine/app/detail/Stage.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// After a stall, animations go on from where they were instead of jumping to their end.
constexpr TimeSpan LongestFrame{TimeSpan::TicksPerMillisecond * 333};

struct ApplicationState : Singleton<ApplicationState> {
  bool Exists = false;
  int FrameRate = 60;
  std::optional<int> ExitCode;
  Life QuitQueryOwner;
  std::function<bool()> QuitQuery;
  Event<> OnQuitting;
  Event<bool> OnFocusChanged;
};

ApplicationState& State() { return ApplicationState::Instance(); }

}  // namespace

Application::Application(const ApplicationOptions& options) : m_headless(options.Headless) {
  if (Exists()) throw InvalidOperationError("There is an application already");
  if (m_headless) Clock::Freeze();
  m_stage = std::make_unique<Stage>(options);
  State().Exists = true;
  State().ExitCode.reset();
  QObject::connect(&m_stage->Window(), &QWindow::activeChanged, [] {
    if (Exists()) TryAndLog([] { OnFocusChanged()(IsFocused()); });
  });
}

Application::~Application() {
  AnnounceQuit();
  Scenes::UnloadAll();
  State().Exists = false;
  m_stage.reset();
  if (m_headless) Clock::Freeze(false);
}

int Application::Run() {
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  Stopwatch sinceFrame;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const TimeSpan delta = std::min(sinceFrame.Elapsed(), LongestFrame);
    sinceFrame.Restart();
    if (m_headless) {
      Step({TimeSpan::TicksPerMillisecond * ticker.interval()});
    } else {
      RunFrame(delta);
    }
    if (const int interval = 1000 / State().FrameRate; interval != ticker.interval()) ticker.setInterval(interval);
    if (IsQuitting()) QCoreApplication::exit();
  });
  ticker.start(0);
  QGuiApplication::exec();
  AnnounceQuit();
  return State().ExitCode.value_or(0);
}

void Application::Step(TimeSpan delta) {
  Clock::Advance(delta);
  m_stage->Advance(delta);
  RunFrame(delta);
}

void Application::RunFrame(TimeSpan delta) {
  Frame::Run(static_cast<float>(delta.TotalSeconds()));
  Input::EndFrame();
}

void Application::AnnounceQuit() {
  if (!std::exchange(m_quitAnnounced, true)) TryAndLog([] { OnQuitting()(); });
}

bool Application::Exists() { return State().Exists; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().FrameRate = std::clamp(framesPerSecond, 1, 240); }

void Application::Quit(int exitCode) {
  bool mayQuit = true;
  const auto query = State().QuitQuery;
  if (query && !State().QuitQueryOwner.IsOver()) TryAndLog([&] { mayQuit = query(); });
  if (mayQuit) State().ExitCode = exitCode;
}

bool Application::IsQuitting() { return State().ExitCode.has_value(); }

void Application::SetQuitQuery(const Object& owner, std::function<bool()> mayQuit) {
  State().QuitQueryOwner = owner.CurrentLife();
  State().QuitQuery = std::move(mayQuit);
}

Event<>& Application::OnQuitting() { return State().OnQuitting; }
void Application::SetFullScreen(bool fullScreen) { Stage::Current().SetFullScreen(fullScreen); }
bool Application::IsFocused() { return Stage::Current().Window().isActive(); }
Event<bool>& Application::OnFocusChanged() { return State().OnFocusChanged; }

}  // namespace engine
