#pragma once

#include <functional>
#include <string>

namespace client {

// The web window of the PC editions. This desktop has no window of its own to embed a page in, so a page opens in the
// system browser, and there is no window to close: the close callback never comes.
class WebForm {
 public:
  using CloseCallback = std::function<void()>;

  static void Init() {}
  static void Uninit() {}
  // The place and size are the embedded window's; the browser chooses its own.
  static void Open(int left, int top, int width, int height, const std::string& url, bool scrollBar);
  static void Open(int width, int height, const std::string& url, bool scrollBar);
  static void Close() {}
  static void SetCloseCallback(CloseCallback) {}
};

}  // namespace client
