#pragma once

#include <exception>
#include <mutex>

#include "common/core/Event.h"
#include "common/core/Format.h"
#include "common/core/FunctionRef.h"
#include "common/core/Singleton.h"

namespace common {

enum class LogType : int32_t { Info, Error, Warning };

enum class LogMask : int32_t { Info = 1, Error = 2, Warning = 4, All = 7 };
ENUM_FLAGS(LogMask);

enum class LogTarget : int32_t { Console = 1, File = 2, All = 3 };
ENUM_FLAGS(LogTarget);

class ILogWriter {
 public:
  virtual ~ILogWriter() = default;
  virtual void Write(LogType type, const std::string& line) = 0;
};

// Writes every line, information too, to the standard error.
class ConsoleLogWriter : public ILogWriter {
 public:
  void Write(LogType type, const std::string& line) override;
};

// The one log of the process; any thread may write to it. It is silent until `Start`.
// Each level takes a text as it stands, a format with arguments, or targets, a format and arguments.
class Logger : public Singleton<Logger> {
 public:
  // Raised under the log's lock, once for each writer that got the line.
  Event<Logger&, LogType, const std::string&> OnWriteLog;
  std::atomic<LogMask> Masks{};

  void Start() { Masks = LogMask::All; }
  void Stop();
  // Throws when the target has a writer already.
  void AddWriter(LogTarget target, Shared<ILogWriter> writer);
  void RemoveWriter(LogTarget target);

  template <class... Args>
  static void LogInfo(const Args&... args) {
    Log(LogType::Info, args...);
  }
  template <class... Args>
  static void LogWarning(const Args&... args) {
    Log(LogType::Warning, args...);
  }
  template <class... Args>
  static void LogError(const Args&... args) {
    Log(LogType::Error, args...);
  }
  // One line for the failure, then one for each failure nested in it.
  static void LogException(const std::exception& failure);

 private:
  static void Log(LogType type, std::string_view text) { Log(type, LogTarget::All, "{0}", text); }

  template <class First, class... Rest>
  static void Log(LogType type, std::string_view format, const First& first, const Rest&... rest) {
    Log(type, LogTarget::All, format, first, rest...);
  }

  template <class... Args>
  static void Log(LogType type, LogTarget targets, std::string_view format, const Args&... args) {
    Write(type, targets, format, {FormatArgument(args)...});
  }

  static void Write(LogType type, LogTarget targets, std::string_view format,
                    std::initializer_list<FormatArgument> args);

  std::recursive_mutex m_lock;
  std::vector<std::pair<LogTarget, Shared<ILogWriter>>> m_writers;
};

// Runs a step whose failure must not stop the caller: the failure is logged. Returns whether the step succeeded.
bool TryAndLog(FunctionRef<void()> step);

}  // namespace common
