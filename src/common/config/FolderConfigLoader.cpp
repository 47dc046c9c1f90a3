#include "common/config/FolderConfigLoader.h"

#include <nlohmann/json.hpp>
#include <set>

#include "common/core/Format.h"
#include "common/records/Json.h"
#include "common/util/Files.h"

namespace common {
namespace {

namespace fs = std::filesystem;

void Merge(Json& merged, const Json& part) {
  if (merged.is_null()) merged = Json(part.type());
  if (!part.is_structured() || part.type() != merged.type()) throw FormatError("its kind differs from its folder's");
  for (const auto& entry : part.items()) {
    if (part.is_array()) {
      merged.push_back(entry.value());
    } else if (entry.value().is_array() && merged.value(entry.key(), Json()).is_array()) {
      Merge(merged[entry.key()], entry.value());
    } else if (!merged.emplace(entry.key(), Json(entry.value())).second) {
      throw FormatError(Format("\"{0}\" is also given by another file", entry.key()));
    }
  }
}

}  // namespace

std::optional<std::string> FolderConfigLoader::Load(const std::string& file) {
  // Names come from tables and from the wire; none may lead out of the folder.
  if (file.empty() || file.starts_with('/') || file.find("..") != file.npos) return std::nullopt;
  const fs::path table = m_folder / (file.ends_with(".json") ? file.substr(0, file.rfind('.')) : file);
  if (const fs::path single = table.string() + ".json"; fs::is_regular_file(single)) return ReadFile(single);
  if (fs::is_directory(table)) return MergeJsonFolder(table);
  return std::nullopt;
}

std::string MergeJsonFolder(const fs::path& folder) {
  Json merged;
  for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
    try {
      if (path.extension() == ".json") Merge(merged, *ParseJsonTree(ReadFile(path).value_or("")));
    } catch (const FormatError& failure) {
      throw FormatError(Format("{0}: {1}", path, failure.what()));
    }
  }
  return merged.is_null() ? "{}" : merged.dump();
}

}  // namespace common
