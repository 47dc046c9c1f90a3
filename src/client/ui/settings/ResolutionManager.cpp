/*
 * Filters the display modes once, in the constructor, into a sorted list that the lookups by level
 * and by key share. The size checks do not use that list: they work from the screen and from
 * m_max, the smaller of the screen and the fixed limits.
 */
#include "client/ui/settings/ResolutionManager.h"

#include <algorithm>

#include "common/core/Numbers.h"
#include "common/core/log/Logger.h"

namespace client {

std::string ResolutionValue::Key() const { return Format("{0}x{1}", Width, Height); }

ResolutionManager::ResolutionManager(PixelSize screen, const std::vector<PixelSize>& modes)
    : m_screen{screen}, m_max{std::min(screen.Width, MAX_WIDTH), std::min(screen.Height, MAX_HEIGHT)} {
  if (!m_screen.IsValid()) {
    Logger::LogInfo("Resolution Not Valid");
    // Leaves the list empty, which the lookups below each handle in their own way.
    return;
  }
  for (const PixelSize& mode : modes) {
    const ResolutionValue size{mode};
    // Cross products compare the shapes without rounding: 1280x720 on a 1920x1080 screen gives
    // 1382400 on both sides. 64 bits keep large sizes from overflowing.
    const bool sameShape = int64_t{mode.Width} * screen.Height == int64_t{mode.Height} * screen.Width;
    if (size.IsValid() && sameShape && mode.Width <= MAX_WIDTH && std::count(m_sizes.begin(), m_sizes.end(), mode) == 0)
      m_sizes.push_back(size);
  }
  // The order gives each level its meaning, and puts the widest size last for MaxResolutionValue.
  std::ranges::stable_sort(m_sizes, {}, &ResolutionValue::Width);
}

std::vector<std::string> ResolutionManager::GetResolutionKeys() const {
  std::vector<std::string> keys;
  for (const ResolutionValue& size : m_sizes) keys.push_back(size.Key());
  return keys;
}

std::string ResolutionManager::GetResolutionByLevel(int level) const {
  return m_sizes.empty() ? "" : m_sizes[level >= 0 && level < std::ssize(m_sizes) ? level : 0].Key();
}

ResolutionValue ResolutionManager::GetResolutionValue(std::string_view key) const {
  if (m_sizes.empty()) return {};
  const auto found = std::ranges::find(m_sizes, key, &ResolutionValue::Key);
  return found == m_sizes.end() ? m_screen : *found;
}

ResolutionValue ResolutionManager::MaxResolutionValue() const {
  if (m_sizes.empty()) throw InvalidOperationError("Get MaxResolution Failed");
  return m_sizes.back();
}

ResolutionValue ResolutionManager::GetSuitableWindowResolution() const {
  // Truncation rounds down: a 1920x1080 screen gives 1599x899.
  return CheckResolution(
      {{TruncateToInt(m_screen.Width * WindowModeScale), TruncateToInt(m_screen.Height * WindowModeScale)}});
}

ResolutionValue ResolutionManager::CheckResolution(ResolutionValue size) const {
  // Also keeps a zero height out of the division below.
  if (!size.IsValid()) return size;
  const float ratio = static_cast<float>(size.Width) / static_cast<float>(size.Height);
  if (size.Width > m_max.Width) size = {{m_max.Width, TruncateToInt(m_max.Width / ratio)}};
  // Runs on the result of the width step, with the original ratio. Within 1920x1080, 2400x2400
  // first becomes 1920x1920 and then 1080x1080.
  if (size.Height > m_max.Height) size = {{TruncateToInt(ratio * m_max.Height), m_max.Height}};
  return size;
}

bool ResolutionManager::CheckValidResolution(ResolutionValue size, bool fullScreen) const {
  // A window must be smaller than the maximum in both directions, so one of exactly that size
  // passes only as full screen.
  return size.IsValid() && (fullScreen || (size.Width < m_max.Width && size.Height < m_max.Height));
}

}  // namespace client
