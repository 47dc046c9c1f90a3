#pragma once

#include <string>

#include "engine/services/Display.h"

namespace client {

struct ResolutionValue : PixelSize {
  // "1280x720"
  std::string Key() const;
  bool IsValid() const { return Width > 0 && Height > 0; }
};

// The window sizes that suit a screen: its display modes of the same shape, up to 1920 pixels wide.
class ResolutionManager {
 public:
  static constexpr int MAX_WIDTH = 1920;
  static constexpr int MAX_HEIGHT = 1080;
  static constexpr float WindowModeScale = 0.83333f;

  explicit ResolutionManager(PixelSize screen = Display::ScreenSize(),
                             const std::vector<PixelSize>& modes = Display::Modes());

  // Narrowest first; a key's place is its level.
  std::vector<std::string> GetResolutionKeys() const;
  // Level 0 stands in for an unknown level; empty when there is none at all.
  std::string GetResolutionByLevel(int level) const;
  // The screen's size for an unknown key; 0 by 0 when there are no sizes.
  ResolutionValue GetResolutionValue(std::string_view key) const;
  // Throws when there are no sizes.
  ResolutionValue MaxResolutionValue() const;

  // Five sixths of the screen, within the maximum.
  ResolutionValue GetSuitableWindowResolution() const;
  // Shrunk to the maximum, keeping its shape.
  ResolutionValue CheckResolution(ResolutionValue size) const;
  bool CheckValidResolution(ResolutionValue size, bool fullScreen) const;

 private:
  ResolutionValue m_screen;
  PixelSize m_max;
  std::vector<ResolutionValue> m_sizes;
};

}  // namespace client
