#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace support {

std::filesystem::path ConfigFolder();

// While it lives, the defines and the table managers run on the shipped content.
class ShippedTables {
 public:
  // A test may put tables of its own, as file name and JSON text, in place of shipped ones.
  explicit ShippedTables(std::map<std::string, std::string> replacements = {});
  ShippedTables(const ShippedTables&) = delete;
  ShippedTables& operator=(const ShippedTables&) = delete;
  ~ShippedTables();
};

}  // namespace support
