/*
 * Opens the address in the system browser and drops the place, size and scroll bar.
 */
#include "client/platform/portal/WebForm.h"

#include "engine/services/Desktop.h"

namespace client {

void WebForm::Open(int, int, int width, int height, const std::string& url, bool scrollBar) {
  Open(width, height, url, scrollBar);
}

void WebForm::Open(int, int, const std::string& url, bool) { engine::Desktop::OpenUrl(url); }

}  // namespace client
