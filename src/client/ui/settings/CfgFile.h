#pragma once

#include <filesystem>
#include <optional>

#include "common/collections/OrderedMap.h"

namespace client {

// A file of "key=value" lines. Any other line is kept in its place as a comment.
class CfgFile {
 public:
  // Creates the file when there is none.
  void LoadCfgFile2Dict(const std::filesystem::path& folder, const std::string& name);
  void SaveCfg() const;

  bool IsCfgDictEmpty() const { return m_entries.empty(); }
  // Empty for an unknown key; none when the file has no lines at all.
  std::optional<std::string> GetCfgValue(const std::string& key) const;
  void SetCfg(const std::string& key, std::string value) { m_entries[key] = std::move(value); }

 private:
  std::filesystem::path m_file;
  OrderedMap<std::string, std::string> m_entries;  // a comment's key is a semicolon and its number
};

}  // namespace client
