/*
 * Formats one line for each log call and hands it, under the log's lock, to the writers whose
 * target the call names. The mask is tested first, so a kind that is switched off costs no
 * formatting. An exception becomes an error line, and `LogException` and `TryAndLog` then call
 * each other until its nested causes run out.
 */
#include "common/core/log/Logger.h"

#include <cstdio>

#include "common/core/ScopeExit.h"
#include "common/core/log/LogOrigin.h"
#include "common/core/time/DateTime.h"

namespace common {

ENUM_NAMES(LogType, Info, Error, Warning);

// Per thread, because `OnWriteLog` runs on the thread that logs and must not see another thread's
// exception. A count rather than a flag, as `LogException` re-enters itself for nested causes and
// the mark has to last until the outermost call ends.
static thread_local int exceptionsBeingLogged = 0;

bool IsLoggingException() { return exceptionsBeingLogged > 0; }

void ConsoleLogWriter::Write(LogType, const std::string& line) {
  // Every kind goes to the standard error, so that the standard output stays free for what a program is asked for.
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

void Logger::Stop() {
  const std::lock_guard guard(m_lock);
  m_writers.clear();
}

void Logger::AddWriter(LogTarget target, Shared<ILogWriter> writer) {
  const std::lock_guard guard(m_lock);
  for (const auto& entry : m_writers) {
    if (entry.first == target) ThrowDuplicateKey();
  }
  m_writers.emplace_back(target, std::move(writer));
}

void Logger::RemoveWriter(LogTarget target) {
  const std::lock_guard guard(m_lock);
  std::erase_if(m_writers, [&](const auto& entry) { return entry.first == target; });
}

void Logger::LogException(const std::exception& failure) {
  ++exceptionsBeingLogged;
  const ScopeExit done([] { --exceptionsBeingLogged; });
  LogError("{0} - {1}", TypeName(typeid(failure)), failure.what());
  // Without a nested exception this does nothing, which ends the recursion. With one, the cause is
  // thrown, caught in `TryAndLog` and logged by `LogException` in turn.
  TryAndLog([&] { std::rethrow_if_nested(failure); });
}

void Logger::Write(LogType type, LogTarget targets, std::string_view format,
                   std::initializer_list<FormatArgument> args) {
  Logger& logger = Instance();
  // The shift turns the kinds 0, 1 and 2 into the mask bits 1, 2 and 4, so the orders of `LogType`
  // and `LogMask` must stay in step.
  if (!HasFlag(logger.Masks.load(), LogMask(1 << static_cast<int>(type)))) return;
  const std::string line = Format("[{0:yyyy-MM-dd HH:mm:ss.fff}] {1} - ", DateTime::Now(), type) +
                           FormatList(format, {args.begin(), args.size()});

  // Taken only after the line is built, so threads don't wait for each other's formatting. The
  // mutex is recursive, so a handler that logs on this thread does not block itself.
  const std::lock_guard guard(logger.m_lock);
  for (const auto& [target, writer] : logger.m_writers) {
    if (!HasFlag(targets, target)) continue;
    writer->Write(type, line);
    logger.OnWriteLog(logger, type, line);
  }
}

bool TryAndLog(FunctionRef<void()> step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    Logger::LogException(failure);
    return false;
  }
}

}  // namespace common
