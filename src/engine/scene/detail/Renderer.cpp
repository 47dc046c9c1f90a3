#include "engine/scene/detail/Renderer.h"

#include <QtGlobal>

namespace engine {
namespace {

// A GPU that can draw shows up as a render node; a display controller alone has only `card` nodes.
bool HasRenderDevice(const std::filesystem::path& devices) {
  std::error_code fault;
  for (std::filesystem::directory_iterator entry(devices, fault), end; !fault && entry != end; entry.increment(fault)) {
    if (entry->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace

Renderer ChooseRenderer(bool backendChosen, const std::filesystem::path& devices) {
  return backendChosen || HasRenderDevice(devices) ? Renderer::QtsChoice : Renderer::Software;
}

bool BackendChosen() {
  return !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
}

}  // namespace engine
