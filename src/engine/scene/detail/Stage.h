#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <string_view>

#include "common/core/time/TimeSpan.h"
#include "engine/scene/Geometry.h"

namespace engine {

// Qt's side of the application: the window, the layout engine and the canvas. Layouts know it as `Stage`. It stands
// below what uses it: the application puts it together with the input and the kit's own items.
class Stage : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal pixelRatio READ PixelRatio NOTIFY pixelRatioChanged)
  Q_PROPERTY(int textRevision MEMBER m_textRevision NOTIFY textRevisionChanged)
  Q_PROPERTY(QQuickItem* overlay MEMBER m_overlay CONSTANT)

 public:
  // Headless, it needs no display, and draws only what is asked for.
  Stage(std::string_view title, QSize size, bool headless);
  ~Stage() override;

  // Throws while there is no application.
  static Stage& Current();
  static bool Exists();
  // Empty when there is no such layout.
  static QUrl LayoutUrl(std::string_view path);

  QQmlEngine& Engine() const { return *m_engine; }
  QQuickWindow& Window() const { return *m_window; }
  QQuickItem& Canvas() const { return *m_canvas; }
  QQuickItem& SceneRoot() const { return *m_sceneRoot; }
  QQuickItem& KeptRoot() const { return *m_keptRoot; }

  // Device pixels to one world unit.
  qreal PixelRatio() const { return m_canvas->scale() * m_window->effectiveDevicePixelRatio(); }
  void SetReference(Vec2 size, float match);
  void ReloadTexts();
  // Covers the screen, or goes back to the window's own place and size. A headless stage stays as it is.
  void SetFullScreen(bool fullScreen);

  // Headless: handles Qt's pending events, and moves the animations of layouts on.
  void Advance(TimeSpan delta);
  // Headless, nothing is drawn but the pictures that are asked for, unless this is set.
  void SetDrawing(bool drawing) { m_drawing = drawing; }

  // The text of a key; an unknown one is a fault of the layout around `user`.
  Q_INVOKABLE QString text(QObject* user, const QString& key) const;
  Q_INVOKABLE QString styled(const QString& markup) const;
  // A single line cut to the width, as `Elided` cuts it.
  Q_INVOKABLE QString elided(const QString& text, const QFont& font, qreal width) const;

 signals:
  void pixelRatioChanged();
  // Raised by name from any thread, queued, so that the frame loop wakes on the main thread.
  void wakeRequested();
  void textRevisionChanged();
  // The player pressed, moved the pointer, scrolled or typed in the window. What moves on its own may rest without it.
  void playerActed();
  // Each event of the window, for the input's state, before the items see it.
  void eventArrived(QEvent* event);
  // The window's close button, which asks the quit query; the window stays until the application quits.
  void closeRequested();

 private:
  class SteppedAnimations;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void CreateEngine();
  void CreateWindow(std::string_view title, QSize size);
  QSize FirstWindowSize(QSize size) const;
  static QSize FirstWindowSize(QSize size, QSize screen);
  void FitCanvas();

  std::unique_ptr<QGuiApplication> m_application;
  std::unique_ptr<SteppedAnimations> m_animations;
  std::unique_ptr<QQmlEngine> m_engine;
  std::unique_ptr<QQuickWindow> m_window;
  // The window owns these.
  QQuickItem* m_canvas = nullptr;
  QQuickItem* m_sceneRoot = nullptr;
  QQuickItem* m_keptRoot = nullptr;
  QQuickItem* m_overlay = nullptr;

  Vec2 m_reference{1280, 720};
  float m_match = 1;
  int m_textRevision = 0;
  bool m_drawing = true;
  bool m_headless = false;
  QRect m_windowed;  // the window's place before it covered the screen
};

}  // namespace engine
