#pragma once

#include <filesystem>

#include "common/config/IConfigLoader.h"

namespace common {

// Reads tables straight from a content folder, for the server, the tools and the tests. The table "X" or "X.json" is
// the file X.json, or else the files X/*.json in name order: their objects merged, or their arrays joined.
class FolderConfigLoader : public IConfigLoader {
 public:
  explicit FolderConfigLoader(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  std::optional<std::string> Load(const std::string& file) override;

 private:
  std::filesystem::path m_folder;
};

// The merged text of a folder's JSON files. Throws `FormatError` when two of them give the same property,
// unless both give an array: those are joined.
std::string MergeJsonFolder(const std::filesystem::path& folder);

}  // namespace common
