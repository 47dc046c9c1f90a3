#pragma once

#include <filesystem>
#include <fstream>

#include "common/core/log/Logger.h"
#include "common/util/Files.h"

namespace appcore {

// Appends each line to a file at once, for a build that wants `LogTarget::File`. Opening and writing throw on failure.
class FileLogWriter : public ILogWriter {
 public:
  explicit FileLogWriter(const std::filesystem::path& file) : m_stream(OpenOwnerOnly(file, std::ios::app)) {
    m_stream.exceptions(std::ios::failbit | std::ios::badbit);
  }

  void Write(LogType, const std::string& line) override { m_stream << line << std::endl; }

 private:
  std::ofstream m_stream;
};

}  // namespace appcore
