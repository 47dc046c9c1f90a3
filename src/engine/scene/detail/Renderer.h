#pragma once

#include <filesystem>

namespace engine {

// Which of Qt Quick's renderers draws the window.
enum class Renderer { QtsChoice, Software };

// Without a GPU, Qt's own choice draws through OpenGL on a software rasteriser with a dozen render threads: the same
// picture for about twice the memory, launch time and idle time of Qt Quick's software renderer. So where no render
// device exists, and the player has chosen no backend, the window is drawn in software.
Renderer ChooseRenderer(bool backendChosen, const std::filesystem::path& devices = "/dev/dri");

// Whether the player named a backend in the environment (`QT_QUICK_BACKEND`, `QSG_RHI_BACKEND`).
bool BackendChosen();

}  // namespace engine
