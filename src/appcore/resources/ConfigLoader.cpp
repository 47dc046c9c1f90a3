/*
 * Turns a table's file name into a resource path and reads its text through `ResourceLoader`,
 * giving nullopt when there is no such resource.
 */
#include "appcore/resources/ConfigLoader.h"

#include "appcore/resources/Assets.h"
#include "appcore/resources/ResourceLoader.h"

namespace appcore {

std::optional<std::string> ConfigLoader::Load(const std::string& file) {
  const std::string path = m_path + '/' + std::filesystem::path(file).replace_extension().string();
  const auto table = ResourceLoader::Instance().Load<TextAsset>(path);
  return table ? std::optional(std::move(table->Text)) : std::nullopt;
}

}  // namespace appcore
