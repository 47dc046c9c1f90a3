#pragma once

#include <string>
#include <vector>

#include "common/core/log/Logger.h"

namespace support {

// Collects what is logged while it lives, without the time stamp and the level.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> Lines(common::LogType type) const;
  std::vector<std::string> Errors() const { return Lines(common::LogType::Error); }
  std::vector<std::string> Warnings() const { return Lines(common::LogType::Warning); }
  // The errors so far, for a test that provokes them. Every line so far is forgotten then.
  std::vector<std::string> TakeErrors();
  void Clear();

 private:
  struct Writer;
  common::Shared<Writer> m_writer;
};

}  // namespace support
