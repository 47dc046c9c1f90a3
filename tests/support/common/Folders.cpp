/*
 * Finds the build's folders, sets file times as they are to read back, and keeps a scratch folder
 * for each object.
 */
#include "support/common/Folders.h"

#include <cstdlib>

namespace support {

std::filesystem::path SourceFolder() { return TWINPATH_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return TWINPATH_BUILD_DIR; }

void SetWriteTime(const std::filesystem::path& file, std::filesystem::file_time_type reported) {
  std::filesystem::last_write_time(file, reported);
  // Reading back 5 s late means storing 5 s early.
  std::filesystem::last_write_time(file, reported - (std::filesystem::last_write_time(file) - reported));
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "twinpath-XXXXXX";
  // mkdtemp fills in the X's in place, so the pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace support
