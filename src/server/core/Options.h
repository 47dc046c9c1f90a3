#pragma once

#include <filesystem>
#include <optional>

#include "common/config/FolderConfigLoader.h"

namespace server {

struct Options {
  std::filesystem::path DataDir;
  std::filesystem::path Overrides;
  std::optional<int32_t> Seed;
  bool NewStore = false;  // begins with an empty store, even where the data folder shows an earlier run
  bool Help = false;

  static const char* Usage();
  // Throws `std::invalid_argument`, with a line for the user.
  static Options Parse(int argc, char** argv);
};

// The folder of the build that this program belongs to.
std::filesystem::path BuildFolder();

// The shipped tables, each with the JSON merge patch of its name from the overrides folder applied.
class TableLoader : public IConfigLoader {
 public:
  explicit TableLoader(const Options& options);
  std::optional<std::string> Load(const std::string& file) override;

 private:
  FolderConfigLoader m_shipped;
  std::optional<FolderConfigLoader> m_overrides;
};

}  // namespace server
