/*
 * Gives the packing code its file access: a failed read becomes an exception, and a listing is
 * complete before it is returned, so its user may delete the files it names.
 */
#include "pack/ContentFile.h"

#include <algorithm>
#include <stdexcept>

#include "common/util/Files.h"

namespace pack {

std::string ReadWhole(const fs::path& file) {
  auto data = ReadFile(file);
  if (!data) throw std::runtime_error("cannot read " + file.string());
  return std::move(*data);
}

std::vector<std::string> ListContent(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
      files.push_back(entry.path().lexically_relative(root));
  // Directory iteration has no fixed order; sorting gives the same list on each run.
  std::ranges::sort(files);
  return files;
}

}  // namespace pack
