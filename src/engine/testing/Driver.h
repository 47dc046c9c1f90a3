#pragma once

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a headless application as a person would: through the window's own input events, one stepped frame at a time.
// What cannot be done, such as a click on something hidden or covered, throws with the reason.
//
// A path is names and ids, each anywhere below the one before: "UIOpenBoxView/m_btnUnlock". Only active nodes count.
class Driver {
 public:
  explicit Driver(int width = 1280, int height = 720);

  // Builds a layout from its text, which needs no import. Its faults are logged as those of the file "Test.qml".
  Node& Build(std::string_view layout);
  // Builds a template, and each `Component` with an id in it, without running any hook, so that every fault is logged.
  void CheckTemplate(std::string_view path);

  // Time. A frame is 1/60 s.

  void Step(int frames = 1);
  void Advance(double seconds);
  // Lets that much time pass in a single frame.
  void Jump(TimeSpan span) { m_application.Step(span); }
  // Steps until the condition holds, and returns false when that much game time passes first. Each frame leaves other
  // threads and processes a millisecond of real time.
  [[nodiscard]] bool WaitUntil(FunctionRef<bool()> condition, double seconds = 30);
  // The node, as soon as it is active.
  Node& WaitFor(std::string_view path, double seconds = 30);

  // Looking.

  // Empty when there is none.
  Ref<Node> Find(std::string_view path) const;
  Node& Get(std::string_view path) const;
  // The component on that node, or the first one below it.
  template <class T>
  T& Get(std::string_view path) const {
    return *Get(path).GetComponentInChildren<T>();
  }
  // Of the active labels at or below the path, or of all.
  std::vector<std::string> Texts(std::string_view path = {}) const;
  // Whether one of those contains the text.
  bool Shows(std::string_view text, std::string_view path = {}) const;

  // Acting. Each of these ends with a frame.

  // Scrolls the node into view, gives whatever covers it three seconds to go, and clicks its centre.
  void Click(std::string_view path) { Click(WaitFor(path, 3)); }
  void Click(NodeRef node);
  // The frontmost label with exactly this text.
  void ClickText(std::string_view text, std::string_view path = {});
  void ClickAt(Vec2 world);
  // As the window system hands a click over: its press and its release together, in one frame.
  void ClickInOneFrame(Vec2 world);
  void Press(Vec2 world);
  void MoveTo(Vec2 world);
  void Release();
  // Comes to rest before it lets go, so that nothing is flung.
  void Drag(Vec2 from, Vec2 to);
  void Wheel(Vec2 world, int notches);
  void Touch(Vec2 world);
  // Clicks the text field and types over what it holds.
  void Type(std::string_view path, std::string_view text);
  // Types into whatever holds the keys, without a click first, as the player goes on typing.
  void TypeOn(std::string_view text);
  void PressKey(Key key);
  void Resize(int width, int height);
  void CloseWindow();

  // Pictures.

  void SavePicture(const std::filesystem::path& file);
  // Saves <name>.png in the folder that TWINPATH_GALLERY names, as `./check gallery` has it do; else does nothing.
  void Photograph(std::string_view name);
  Color ColorAt(Vec2 world);
  // Of every pixel of the window whose centre lies in the rectangle, row by row, from a single picture.
  std::vector<Color> ColorsIn(Rect world);
  // Steps with the renderer on, and returns how often the window was drawn.
  int CountDrawnFrames(int frames);

 private:
  enum class Mouse { Press, Move, Release };

  void SendMouse(Mouse action, Vec2 world);

  Application m_application;
  Vec2 m_pointer;
  bool m_held = false;
};

}  // namespace engine
