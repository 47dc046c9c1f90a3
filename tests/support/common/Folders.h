#pragma once

#include <filesystem>

namespace support {

std::filesystem::path SourceFolder();
// The folder of the preset that built this test; the programs are in its "bin".
std::filesystem::path BuildFolder();

// Gives the file the time that the file system is then to report for it. A clock set to another date, as a test's
// fake clock is, may report the times that were stored shifted by as much as it is set off, and store a time that it
// is given as it comes: the time is set once, and again less the shift that reading it shows.
void SetWriteTime(const std::filesystem::path& file, std::filesystem::file_time_type reported);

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
