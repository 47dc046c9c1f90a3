#include "support/common/LogCapture.h"

#include <map>

namespace support {

using namespace common;

struct LogCapture::Writer : ILogWriter {
  std::mutex Lock;
  std::map<LogType, std::vector<std::string>> Lines;

  void Write(LogType type, const std::string& line) override {
    const std::lock_guard guard(Lock);
    Lines[type].push_back(line.substr(line.find(" - ") + 3));
  }
};

// The capture takes the target that no program uses, so that it can run beside the application's own writers.
LogCapture::LogCapture() : m_writer(New<Writer>()) {
  Logger::Instance().Start();
  Logger::Instance().AddWriter(LogTarget::All, m_writer);
}

LogCapture::~LogCapture() { Logger::Instance().RemoveWriter(LogTarget::All); }

std::vector<std::string> LogCapture::Lines(LogType type) const {
  const std::lock_guard guard(m_writer->Lock);
  return m_writer->Lines[type];
}

std::vector<std::string> LogCapture::TakeErrors() {
  const std::lock_guard guard(m_writer->Lock);
  return std::exchange(m_writer->Lines, {})[LogType::Error];
}

void LogCapture::Clear() {
  const std::lock_guard guard(m_writer->Lock);
  m_writer->Lines.clear();
}

}  // namespace support
