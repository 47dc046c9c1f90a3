#pragma once

#include <optional>
#include <string>

#include "common/core/Namespaces.h"

namespace common {

class IConfigLoader {
 public:
  virtual ~IConfigLoader() = default;
  // The file's text, or none when there is no such file.
  virtual std::optional<std::string> Load(const std::string& file) = 0;
};

}  // namespace common
