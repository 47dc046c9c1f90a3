#pragma once

#include "common/config/IConfigLoader.h"

namespace appcore {

// Reads tables out of the bundles: "Misc.json" and "Misc" are both the resource <path>/Misc.
class ConfigLoader : public IConfigLoader {
 public:
  explicit ConfigLoader(std::string path = "Config") : m_path(std::move(path)) {}

  std::optional<std::string> Load(const std::string& file) override;

 private:
  std::string m_path;
};

}  // namespace appcore
