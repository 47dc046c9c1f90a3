/*
 * Turns a test's calls into window-system events for the current stage's window, and steps the
 * application so that their effects show. Mouse calls other than ClickInOneFrame go through
 * SendMouse. Lookups walk the tree of visible items below the canvas, and a click by path waits
 * for the node, scrolls to it, waits until it is uncovered and then sends a press and a release.
 * m_pointer and m_held carry the mouse's state from call to call, which is how Release knows where
 * to let go.
 */
#include "engine/testing/Driver.h"

#include <qpa/qwindowsysteminterface.h>
#include <thread>

#include <QPointingDevice>
#include <QQmlContext>

#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "common/core/time/Clock.h"
#include "engine/input/Pointer.h"
#include "engine/input/detail/Keys.h"
#include "engine/scene/Frame.h"
#include "engine/scene/detail/InlineTemplate.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Stage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

using System = QWindowSystemInterface;
using AtOnce = System::SynchronousDelivery;

constexpr int FramesPerSecond = 60;
// Rounded up, so that 60 frames never add up to less than a second: 1000 ticks a second would give
// 17 a frame and not 16.
constexpr TimeSpan FrameLength{(TimeSpan::TicksPerSecond + FramesPerSecond - 1) / FramesPerSecond};

QQuickWindow& Window() { return Stage::Current().Window(); }
QPointF InWindow(Vec2 world) { return FromWorld(*Window().contentItem(), world); }
ulong Timestamp() { return ulong(Clock::MonotonicMilliseconds()); }

// The nearest match, and of equally near ones the first.
QQuickItem* FindActive(const QQuickItem& top, const QStringList& names, qsizetype depth) {
  // Breadth first. The queue grows while it is being read, so the loop goes by index; an iterator
  // would not survive the append.
  QList<QQuickItem*> queue = top.childItems();
  for (qsizetype i = 0; i < queue.size(); ++i) {
    QQuickItem* item = queue[i];
    // A hidden item's children are not queued either, so nothing below it can match.
    if (!item->isVisible()) continue;
    if (item->objectName() == names[depth] || IdOf(*item) == names[depth]) {
      if (depth + 1 == names.size()) return item;
      // A match that lacks the rest of the path does not end the search. For "A/B" with two nodes
      // A, of which only the second holds a B, the first fails here and the loop goes on to the
      // second.
      if (QQuickItem* found = FindActive(*item, names, depth + 1)) return found;
    }
    queue.append(item->childItems());
  }
  return nullptr;
}

// Both events are handled before this returns, but no frame is stepped. Callers send as many keys
// as they need and then step once.
void SendKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    System::handleKeyEvent<AtOnce>(&Window(), Timestamp(), type, key, modifiers, text);
  }
}

// Climbs from both items until it meets two ancestors with the same parent, and compares those by
// z, then by place among the siblings: z 0 at index 2 comes before z 1 at index 0. When one item
// holds the other, the climb meets a single item twice, and the answer is false.
bool IsDrawnBefore(QQuickItem* first, QQuickItem* second) {
  for (; first->parentItem(); first = first->parentItem()) {
    for (QQuickItem* other = second; other->parentItem(); other = other->parentItem()) {
      if (other->parentItem() != first->parentItem()) continue;
      const auto siblings = first->parentItem()->childItems();
      return std::pair(first->z(), siblings.indexOf(first)) < std::pair(other->z(), siblings.indexOf(other));
    }
  }
  return false;
}

// What would take a click that is meant for the node; empty when nothing is in the way.
Ref<Node> CoverOf(Node& node) {
  const auto hits = Pointer::HitTest(node.WorldRect().Center());
  if (hits.empty()) return nullptr;
  const auto& front = hits.front();
  // The front hit is no cover if it lies in the node, holds the node, or is drawn beneath it. A
  // label in a button is clear in this way, though the button takes the hit.
  const bool clear = front->IsInside(node) || node.IsInside(front) || IsDrawnBefore(&front->Item(), &node.Item());
  return clear ? nullptr : front;
}

}  // namespace

Driver::Driver(int width, int height) : m_application({.Width = width, .Height = height, .Headless = true}) {}

Node& Driver::Build(std::string_view layout) {
  QQmlEngine& qml = Stage::Current().Engine();
  // The QML engine is the parent and deletes the component, so the unique_ptr has to let go of it.
  auto* source = std::make_unique<QQmlComponent>(&qml, &qml).release();
  source->setData("import Kit; " + ToQt(layout).toUtf8(), QUrl("qrc:/Test.qml"));
  return *Template(New<Template::Inline>(source)).Instantiate();
}

void Driver::CheckTemplate(std::string_view path) {
  const auto backstage = Node::Create("Backstage");
  backstage->FillParent();
  // Has to come before the template is built below it, or the hooks would run.
  backstage->SetActive(false);
  if (const auto root = Instantiate(path, backstage)) {
    for (QQmlComponent* inner : root->Item().findChildren<QQmlComponent*>()) {
      const QQmlContext* context = qmlContext(inner);
      // The name is empty for a component without an id, and such a component is passed over.
      if (context && !context->nameForObject(inner).isEmpty()) Template(New<Template::Inline>(inner)).Instantiate(root);
    }
  }
  Step();
  backstage->Destroy();
  Step();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) m_application.Step(FrameLength);
}

// Rounds up to whole frames: 0.02 s is 1.2 frames and steps 2. Zero or less steps none.
void Driver::Advance(double seconds) { Step(int(std::ceil(seconds * FramesPerSecond))); }

bool Driver::WaitUntil(FunctionRef<bool()> condition, double seconds) {
  // The condition is tested before the clock, so one that already holds costs no frame, and one
  // that comes true in the last frame still counts.
  for (const double end = Frame::Time() + seconds; !condition(); Step()) {
    if (Frame::Time() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

Node& Driver::WaitFor(std::string_view path, double seconds) {
  (void)WaitUntil([&] { return bool(Find(path)); }, seconds);
  // The result of the wait can be dropped, because Get searches again and throws with the reason
  // if the node is still not there.
  return Get(path);
}

Ref<Node> Driver::Find(std::string_view path) const {
  QQuickItem& canvas = Stage::Current().Canvas();
  // The search starts with the canvas's children, so the canvas itself is reached by the empty
  // path and not by its name.
  QQuickItem* found = path.empty() ? &canvas : FindActive(canvas, ToQt(path).split('/'), 0);
  return found ? &Node::Of(*found) : nullptr;
}

Node& Driver::Get(std::string_view path) const {
  if (const auto node = Find(path)) return *node;
  // Texts looks up with Find and not with Get, so making this message cannot lead back here.
  throw InvalidOperationError(Format("Nothing active is at {0}. The screen shows: {1}", path, Join(Texts(), " | ")));
}

std::vector<std::string> Driver::Texts(std::string_view path) const {
  std::vector<std::string> texts;
  const auto top = Find(path);
  // A path that leads nowhere gives an empty list, which makes Shows false instead of throwing.
  if (!top) return texts;
  for (const auto& label : top->GetComponentsInChildren<Label>()) {
    if (auto text = label->Text(); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

bool Driver::Shows(std::string_view text, std::string_view path) const {
  // The text must lie within one label: "Gold" and "12" in two labels do not show "Gold 12".
  return std::ranges::any_of(Texts(path), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Driver::Click(NodeRef target) {
  const Ref<Node> node = &*target;
  // The search starts at the parent, so a target that is a scroll view is not asked to reveal
  // itself.
  if (const auto view = node->Parent() ? node->Parent()->GetComponentInParent<ScrollView>() : nullptr)
    view->Reveal(node);
  if (!WaitUntil([&] { return node->ActiveInHierarchy() && !CoverOf(*node); }, 3)) {
    const auto cover = CoverOf(*node);
    throw InvalidOperationError(Format("{0} ({1}) is {2}", node->Name(), SourceOf(node->Item()),
                                       cover ? "covered by " + SourceOf(cover->Item()) : "inactive"));
  }
  // The centre is read only now, as the node may have moved during the frames of the wait.
  ClickAt(node->WorldRect().Center());
}

void Driver::ClickText(std::string_view text, std::string_view path) {
  const auto labels = Get(path).GetComponentsInChildren<Label>();
  // Searched from the end, so that of OK, Cancel, OK the third is clicked. The whole text must
  // match, unlike in Shows.
  const auto found =
      std::find_if(labels.rbegin(), labels.rend(), [&](const auto& label) { return label->Text() == text; });
  if (found == labels.rend()) {
    throw InvalidOperationError(Format("No label reads {0}. There are: {1}", text, Join(Texts(path), " | ")));
  }
  Click(*found);
}

void Driver::SendMouse(Mouse action, Vec2 world) {
  m_pointer = world;
  // A move leaves the button as it was: after a press it drags, otherwise it hovers.
  if (action != Mouse::Move) m_held = action == Mouse::Press;
  // Indexed by the action, so the order must stay that of the enum Mouse.
  constexpr std::array Types = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
  const QPointF point = InWindow(world);
  FinishLayout(Stage::Current().Canvas());
  // Qt wants the buttons held after the event and then the button that caused it: a press gives
  // left and left, a release none and left, a move the held one and none.
  System::handleMouseEvent<AtOnce>(&Window(), Timestamp(), point, Window().mapToGlobal(point),
                                   m_held ? Qt::LeftButton : Qt::NoButton,
                                   action == Mouse::Move ? Qt::NoButton : Qt::LeftButton, Types.at(size_t(action)));
  Step();
}

void Driver::Press(Vec2 world) { SendMouse(Mouse::Press, world); }
void Driver::MoveTo(Vec2 world) { SendMouse(Mouse::Move, world); }
void Driver::Release() { SendMouse(Mouse::Release, m_pointer); }

// Takes two frames, one for the press and one for the release.
void Driver::ClickAt(Vec2 world) {
  Press(world);
  Release();
}

void Driver::ClickInOneFrame(Vec2 world) {
  m_pointer = world;
  m_held = false;
  const QPointF point = InWindow(world);
  FinishLayout(Stage::Current().Canvas());
  // No frame is stepped between the two events, so the application gets both before its next step.
  for (const auto& [type, held] :
       {std::pair{QEvent::MouseButtonPress, Qt::LeftButton}, std::pair{QEvent::MouseButtonRelease, Qt::NoButton}})
    System::handleMouseEvent<AtOnce>(&Window(), Timestamp(), point, Window().mapToGlobal(point), held, Qt::LeftButton,
                                     type);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int Moves = 12;
  Press(from);
  // Each move is a frame. From x 0 to 120 the pointer goes in steps of 10 and ends on the target,
  // then rests for 12 frames before the release.
  for (int i = 1; i <= Moves; ++i) MoveTo(Lerp(from, to, float(i) / Moves));
  Advance(0.2);
  Release();
}

void Driver::Wheel(Vec2 world, int notches) {
  const QPointF point = InWindow(world);
  // Qt counts 120 for one notch of a usual wheel, so 2 notches send 240 and -1 sends -120.
  System::handleWheelEvent(&Window(), Timestamp(), point, Window().mapToGlobal(point), {}, {0, 120 * notches});
  // The wheel event goes out with the default delivery, which may queue it; flushing has it
  // handled before the frame.
  System::flushWindowSystemEvents();
  Step();
}

void Driver::Touch(Vec2 world) {
  const QPointingDevice screen("touch", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                               QInputDevice::Capability::Position, 1, 0);
  System::registerInputDevice(&screen);
  System::TouchPoint point;
  // Touch points are in screen coordinates. With no size, the area's corner is also its centre.
  point.area = {Window().mapToGlobal(InWindow(world)), QSizeF(0, 0)};
  for (const auto state : {QEventPoint::Pressed, QEventPoint::Released}) {
    point.state = state;
    System::handleTouchEvent<AtOnce>(&Window(), Timestamp(), &screen, {point});
    Step();
  }
}

void Driver::Type(std::string_view path, std::string_view text) {
  Click(path);
  // Also throws when no item has the focus, rather than typing into nothing.
  if (!Get(path).Item().isAncestorOf(Window().activeFocusItem())) {
    throw InvalidOperationError(Format("{0} does not take the keys", path));
  }
  // Selects all and deletes it, so that "abc" typed over "12" leaves "abc". An empty text just
  // clears the field.
  SendKey(Qt::Key_A, {}, Qt::ControlModifier);
  SendKey(Qt::Key_Backspace);
  TypeOn(text);
}

void Driver::TypeOn(std::string_view text) {
  // Goes by whole code points, so that a character which takes two UTF-16 units is sent as one
  // key. The text carries the character, not the key code.
  for (const char32_t character : ToQt(text).toUcs4()) SendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
  Step();
}

void Driver::PressKey(Key key) {
  SendKey(ToQtKey(key));
  Step();
}

void Driver::Resize(int width, int height) {
  Window().resize(width, height);
  Step(2);
}

void Driver::CloseWindow() {
  System::handleCloseEvent<AtOnce>(&Window());
  Step();
}

void Driver::SavePicture(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // QImage picks the format by the file's ending and reports failure only through its result.
  if (!Window().grabWindow().save(ToQt(file.string()))) throw std::runtime_error(Format("Cannot write {0}", file));
}

void Driver::Photograph(std::string_view name) {
  const char* folder = std::getenv("TWINPATH_GALLERY");
  if (folder && *folder) SavePicture(std::filesystem::path(folder) / (std::string(name) + ".png"));
}

// Each call grabs the whole window; ColorsIn reads many pixels from one grab.
Color Driver::ColorAt(Vec2 world) { return FromQt(Window().grabWindow().pixelColor(InWindow(world).toPoint())); }

std::vector<Color> Driver::ColorsIn(Rect world) {
  const QImage picture = Window().grabWindow();
  // The mapping may turn the rectangle over, and the loops need top above bottom.
  const QRectF area = QRectF(InWindow(world.Min), InWindow(world.Max)).normalized();
  std::vector<Color> colors;
  // Pixel y has its centre at y + 0.5. An area from 10.2 to 12.5 gives rows 10, 11 and 12, as a
  // centre on the edge counts. Pixels outside the picture are left out.
  for (int y = int(std::ceil(area.top() - 0.5)); y + 0.5 <= area.bottom(); ++y) {
    for (int x = int(std::ceil(area.left() - 0.5)); x + 0.5 <= area.right(); ++x)
      if (picture.rect().contains(x, y)) colors.push_back(FromQt(picture.pixelColor(x, y)));
  }
  return colors;
}

int Driver::CountDrawnFrames(int frames) {
  int drawn = 0;
  // Ends the connection when it is destroyed, which is before `drawn` goes, as it is declared
  // later.
  const QObject counter;
  Window().grabWindow();  // brings the renderer up to date
  QObject::connect(&Window(), &QQuickWindow::afterRendering, &counter, [&] { ++drawn; });
  Stage::Current().SetDrawing(true);
  for (int i = 0; i < frames; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(6));  // Qt draws on a timer of the real clock
  }
  Stage::Current().SetDrawing(false);
  return drawn;
}

}  // namespace engine
