#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/detail/Renderer.h"
#include "support/common/Folders.h"

namespace engine {
namespace {

// A machine with only a display controller, or none, draws in software; one with a render node, or a player who named
// a backend, keeps Qt's choice.
TEST(Renderer, SoftwareWhereNoGpuDrawsAndNoBackendIsChosen) {
  const support::TemporaryFolder folder;
  const auto machine = [&](const std::string& name, std::initializer_list<const char*> nodes) {
    std::filesystem::path devices = folder.Path() / name;
    std::filesystem::create_directories(devices);
    for (const char* node : nodes) std::ofstream(devices / node).put('\n');
    return devices;
  };
  const struct {
    std::filesystem::path Devices;
    bool BackendChosen;
    Renderer Expected;
  } cases[] = {
      {folder.Path() / "absent", false, Renderer::Software},
      {machine("display-only", {"card0"}), false, Renderer::Software},
      {machine("gpu", {"card0", "renderD128"}), false, Renderer::QtsChoice},
      {folder.Path() / "absent", true, Renderer::QtsChoice},
  };
  for (const auto& [devices, chosen, expected] : cases) {
    SCOPED_TRACE(devices.filename().string() + (chosen ? ", chosen" : ""));
    EXPECT_EQ(ChooseRenderer(chosen, devices), expected);
  }
}

}  // namespace
}  // namespace engine
