#pragma once

#include <filesystem>

namespace support {

std::filesystem::path SourceFolder();
// The folder of the preset that built this test; the programs are in its "bin".
std::filesystem::path BuildFolder();

// A new, empty folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace support
