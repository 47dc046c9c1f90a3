#pragma once

namespace common {

// For a handler of `Logger::OnWriteLog`: whether the line comes from `Logger::LogException`.
bool IsLoggingException();

}  // namespace common
