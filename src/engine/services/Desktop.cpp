/*
 * Passes clipboard text and web addresses between the engine's strings and Qt's desktop services;
 * without an application the clipboard reads as empty and ignores writes.
 */
#include "engine/services/Desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include "common/core/log/Logger.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/services/Display.h"

namespace engine::Desktop {

std::string ClipboardText() { return qGuiApp ? FromQt(QGuiApplication::clipboard()->text()) : std::string(); }

void SetClipboardText(const std::string& text) {
  if (qGuiApp) QGuiApplication::clipboard()->setText(ToQt(text));
}

void OpenUrl(const std::string& url) {
  const QUrl address(ToQt(url));
  // `example.org/page` has no scheme, so it counts as relative and is refused.
  if (!address.isValid() || address.isRelative() || address.isLocalFile())
    return Logger::LogWarning("An address that is not of the web was not opened");
  // Listeners hear of the address first, even in a headless application, which opens nothing.
  OnOpenUrl()(url);
  if (Display::Exists()) QDesktopServices::openUrl(address);
}

Event<const std::string&>& OnOpenUrl() {
  static Event<const std::string&> event;
  return event;
}

}  // namespace engine::Desktop
