#pragma once

#include <string>

#include "common/core/Event.h"
#include "common/core/time/TimeSpan.h"

namespace engine {

class Stage;

struct ApplicationOptions {
  std::string Title = "Twinpath";
  int Width = 1280;
  int Height = 720;
  // Needs no display. `Clock` is frozen, and time passes only through `Step`.
  bool Headless = false;
};

// The window and the frame loop. There is one at a time, on the main thread, and nodes exist only while it does.
// Whatever Qt reports goes to `Logger`, so `Logger::OnWriteLog` sees every message of the process.
class Application {
 public:
  explicit Application(const ApplicationOptions& options = {});
  // Raises `OnQuitting` if that has not happened yet, and destroys every node.
  ~Application();

  // Runs frames in real time until the application quits, and returns the exit code.
  int Run();
  // Headless: lets that much time pass on every clock, and runs one frame.
  void Step(TimeSpan delta);

  static bool Exists();
  static void SetTargetFrameRate(int framesPerSecond);

  // Asks the quit query, as the window's close button does, and quits after this frame unless it refuses.
  static void Quit(int exitCode = 0);
  static bool IsQuitting();
  // The query counts while its owner lives; an empty one removes it.
  static void SetQuitQuery(const Object& owner, std::function<bool()> mayQuit);
  static Event<>& OnQuitting();

  // Lets the window cover the screen, or gives it back its own place; a headless application stays as it is.
  static void SetFullScreen(bool fullScreen);
  static bool IsFocused();
  static Event<bool>& OnFocusChanged();

 private:
  void RunFrame(TimeSpan delta, TimeSpan slept = {});
  void AnnounceQuit();

  std::unique_ptr<Stage> m_stage;
  bool m_headless;
  bool m_quitAnnounced = false;
};

}  // namespace engine
