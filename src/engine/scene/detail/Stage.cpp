#include "engine/scene/detail/Stage.h"

#include <QAnimationDriver>
#include <QScreen>
#include <cerrno>

#include "common/core/log/Logger.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Texts.h"
#include "engine/scene/detail/Elision.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/Renderer.h"
#include "engine/scene/detail/Script.h"

namespace engine {
namespace {

Stage* currentStage = nullptr;

// While the platform starts, its warnings say why it may fail.
bool startingPlatform = false;
QString platformWarning;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (startingPlatform && type == QtWarningMsg) platformWarning = message;
  if (type == QtDebugMsg || type == QtInfoMsg) return Logger::LogInfo(FromQt(message));
  if (type == QtWarningMsg) return Logger::LogWarning(FromQt(message));
  Logger::LogError(FromQt(message));
  if (type != QtFatalMsg) return;
  if (startingPlatform) {
    // Qt aborts when no display answers, as when DISPLAY names one that is gone: say so in one line, and end as a
    // refused start does.
    std::fprintf(stderr, "%s: there is no display to open the window on: %s\n", program_invocation_short_name,
                 qPrintable(platformWarning.isEmpty() ? message : platformWarning));
    std::_Exit(1);
  }
  std::fprintf(stderr, "%s\n", qPrintable(message));  // the log may not have started
}

std::unique_ptr<QGuiApplication> StartQt(bool headless) {
  static int argumentCount = 1;
  static char name[] = "twinpath";
  static char* arguments[] = {name, nullptr};
  qInstallMessageHandler(LogQtMessage);
  if (headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  } else if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                 qEnvironmentVariableIsEmpty)) {
    throw std::runtime_error("there is no display to open the window on");  // Qt would abort
  } else if (ChooseRenderer(BackendChosen()) == Renderer::Software) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  startingPlatform = true;
  auto application = std::make_unique<QGuiApplication>(argumentCount, arguments);
  startingPlatform = false;
  QGuiApplication::setQuitOnLastWindowClosed(false);
  return application;
}

void RegisterNativeTypes() {
  qmlRegisterType<Script>("Kit.Native", 1, 0, "Script");
  qmlRegisterSingletonType<Stage>("Kit.Native", 1, 0, "Stage", [](QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(currentStage, QQmlEngine::CppOwnership);
    return currentStage;
  });
}

QQuickItem* AddItem(QQuickItem& parent) { return std::make_unique<QQuickItem>(&parent).release(); }

}  // namespace

class Stage::SteppedAnimations : public QAnimationDriver {
 public:
  void Step(TimeSpan delta) {
    if (!isRunning()) return;
    m_elapsed = m_elapsed + delta;
    advance();
  }

  qint64 elapsed() const override { return m_elapsed.Ticks / TimeSpan::TicksPerMillisecond; }

 private:
  void start() override {
    m_elapsed = {};
    QAnimationDriver::start();
  }

  TimeSpan m_elapsed;
};

Stage::Stage(std::string_view title, QSize size, bool headless) : m_application(StartQt(headless)) {
  currentStage = this;
  if (headless) {
    m_animations = std::make_unique<SteppedAnimations>();
    m_animations->install();
  }
  // Stepped runs, the tests', compile their layouts afresh and keep nothing on disk.
  if (headless) qputenv("QML_DISABLE_DISK_CACHE", "1");
  m_headless = headless;
  CreateEngine();
  CreateWindow(title, size);
  m_drawing = !headless;
}

Stage::~Stage() {
  m_window.reset();
  m_engine.reset();
  // What items have left to be deleted later, such as the texture of a painted one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Qt's animation timers outlive the application, and stop in two queued steps. The next one must find them stopped.
  for (int step = 0; step < 2; ++step) QCoreApplication::sendPostedEvents();
  currentStage = nullptr;
}

Stage& Stage::Current() {
  if (!currentStage) throw InvalidOperationError("There is no application");
  return *currentStage;
}

bool Stage::Exists() { return currentStage != nullptr; }

QUrl Stage::LayoutUrl(std::string_view path) {
  const QString url = ToQt(Resources::Url(path));
  return url.endsWith(".qml") ? QUrl(url) : QUrl();
}

void Stage::CreateEngine() {
  static std::once_flag registered;
  std::call_once(registered, RegisterNativeTypes);
  Resources::MountPackage();  // it holds the kit
  m_engine = std::make_unique<QQmlEngine>();
  m_engine->addImportPath(ToQt(Resources::RootUrl));
  m_engine->setOutputWarningsToStandardError(false);
  connect(m_engine.get(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& faults) {
    for (const QQmlError& fault : faults) Logger::LogError(FromQt(fault.toString()));
  });
}

void Stage::CreateWindow(std::string_view title, QSize size) {
  m_window = std::make_unique<QQuickWindow>();
  m_canvas = AddItem(*m_window->contentItem());
  m_canvas->setTransformOrigin(QQuickItem::TopLeft);
  m_sceneRoot = AddItem(*m_canvas);
  m_keptRoot = AddItem(*m_canvas);
  m_overlay = AddItem(*m_canvas);

  m_window->setTitle(ToQt(title));
  m_window->setColor(QColor(0x22, 0x1a, 0x40));
  m_window->setMinimumSize({640, 360});
  m_window->resize(FirstWindowSize(size));
  m_window->installEventFilter(this);
  FitCanvas();
  m_window->show();
  m_window->requestActivate();
  QCoreApplication::processEvents();
}

QSize Stage::FirstWindowSize(QSize size) const {
  const QSize screen = m_window->screen()->availableSize();
  return m_headless ? size : FirstWindowSize(size, screen);
}

// The canvas scales with the window and draws at its size, so the game stays sharp in a window of any size of its
// shape: one that is larger than the screen would lie partly off it where no window manager shrinks it, and one that is
// much smaller than a large screen would keep to a corner of it. So the window takes five sixths of the screen, in the
// shape asked for, unless the size asked for is larger and still fits. A window that would span the screen's width or
// height takes the whole screen: in the shape asked for it would leave a band of the screen that nothing draws and,
// with no window manager, nothing can fill; the canvas keeps its height and widens or narrows to the screen's shape.
QSize Stage::FirstWindowSize(QSize size, QSize screen) {
  if (screen.isEmpty()) return size;
  QSize chosen = size.scaled(screen, Qt::KeepAspectRatio);
  if (size.width() <= screen.width() && size.height() <= screen.height()) {
    const QSize suitable = size.scaled(screen * 5 / 6, Qt::KeepAspectRatio);
    chosen = suitable.width() > size.width() ? suitable : size;
  }
  return chosen.width() >= screen.width() || chosen.height() >= screen.height() ? screen : chosen;
}

void Stage::SetFullScreen(bool fullScreen) {
  if (m_headless || fullScreen == (m_window->visibility() == QWindow::FullScreen)) return;
  if (fullScreen) {
    m_windowed = m_window->geometry();
    // Without a window manager the state alone changes nothing, so the window is also given the screen's place.
    m_window->setGeometry(m_window->screen()->geometry());
    m_window->showFullScreen();
  } else {
    m_window->showNormal();
    if (m_windowed.isValid()) m_window->setGeometry(m_windowed);
  }
  m_window->requestActivate();
}

void Stage::SetReference(Vec2 size, float match) {
  m_reference = size;
  m_match = match;
  FitCanvas();
}

void Stage::FitCanvas() {
  const QSizeF window = m_window->size();
  if (window.isEmpty()) return;
  const qreal scale =
      std::pow(window.width() / m_reference.x, 1 - m_match) * std::pow(window.height() / m_reference.y, m_match);
  m_canvas->setScale(scale);
  for (QQuickItem* item : {m_canvas, m_sceneRoot, m_keptRoot, m_overlay}) item->setSize(window / scale);
  emit pixelRatioChanged();
  TryAndLog([] { Canvas::OnResized()(); });
}

void Stage::ReloadTexts() {
  ++m_textRevision;
  emit textRevisionChanged();
}

void Stage::Advance(TimeSpan delta) {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (m_animations) m_animations->Step(delta);
  FinishLayout(*m_canvas);
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (event->isInputEvent() || type == QEvent::Resize || type == QEvent::Close || type == QEvent::FocusIn ||
      type == QEvent::FocusOut || type == QEvent::Enter || type == QEvent::Leave)
    Frame::Wake();
  switch (type) {
    case QEvent::Close:
      event->ignore();
      emit closeRequested();
      return true;
    case QEvent::UpdateRequest:
      return !m_drawing;
    case QEvent::Resize:
      FitCanvas();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::Wheel:
    case QEvent::KeyPress:
      emit playerActed();
      emit eventArrived(event);
      return false;
    default:
      emit eventArrived(event);
      return false;
  }
}

QString Stage::text(QObject* user, const QString& key) const {
  QString result = key;
  if (key.isEmpty()) return result;
  CheckLayout(user ? *user : static_cast<const QObject&>(*this), FromQt(key), [&] {
    const auto found = Texts::Resolve(FromQt(key));
    if (!found) throw FormatError("there is no such text key");
    result = ToQt(*found);
  });
  return result;
}

QString Stage::styled(const QString& markup) const { return ToQt(MarkupToStyledText(FromQt(markup))); }

QString Stage::elided(const QString& text, const QFont& font, qreal width) const {
  return Elided(text, QFontMetricsF(font), width);
}

}  // namespace engine
