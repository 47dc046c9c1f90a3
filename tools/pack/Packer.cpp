/*
 * Sorts finished assets into bundles, serialises each bundle once and places the bytes in the
 * output folders. Bundles and manifests are first compared with the file already there, which
 * yields the returned count. A shelf must be given all its bundles before it is finished, because
 * finishing removes listed files that it was not given.
 */
#include "pack/Packer.h"

#include <nlohmann/json.hpp>

#include "common/crypto/Crc32.h"
#include "common/crypto/Hash.h"
#include "common/util/Files.h"
#include "pack/AssetBuilder.h"
#include "pack/BundlePlan.h"
#include "pack/BundleWriter.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

// A layout that imports from an unloadable bundle would stop loading once that screen has closed.
void RefuseFragileImports(const BundlePlan& plan, const std::string& name, const std::string& text) {
  constexpr std::string_view Directive = "import \"";
  for (size_t at = text.find(Directive); at != std::string::npos; at = text.find(Directive, at)) {
    at += Directive.size();
    const auto folder = fs::path(name).parent_path() / text.substr(at, text.find('"', at) - at);
    // The plan looks at the folders above a file, so a made-up file name stands in for the
    // imported folder's content. Normalising resolves "..": "../Common" in "Views/Shop/Main.qml"
    // becomes "Views/Common/Any.qml".
    const auto bundle = plan.BundleOf((folder / "Any.qml").lexically_normal().relative_path());
    if (plan.IsUnloadable(bundle) && bundle != plan.BundleOf(name))
      throw std::runtime_error(name + ": imports from the bundle '" + bundle +
                               "', which its screen unloads; move what is shared to Views/Common");
  }
}

std::map<std::string, Assets> Distribute(const BundlePlan& plan, Assets assets) {
  std::map<std::string, Assets> bundles;
  assets["Platform.txt"] = plan.Platform();
  for (auto& [name, data] : assets) {
    if (name.ends_with(".qml")) RefuseFragileImports(plan, name, data);
    bundles[plan.BundleOf(name)][name] = std::move(data);
  }
  return bundles;
}

int Update(const fs::path& file, const std::string& data) {
  // A missing file reads as an empty optional, which equals no string, so even empty data is then
  // written.
  if (ReadFile(file) == data) return 0;
  WriteFileAtomically(file, data);
  return 1;
}

// A folder of bundles and their manifest.
class Shelf {
 public:
  explicit Shelf(fs::path folder) : m_folder(std::move(folder)) {}

  int Add(const std::string& name, const std::string& data, const Json& details) {
    // Keys and values are parallel arrays: entry i of one belongs to entry i of the other.
    m_manifest["m_Keys"].push_back(name);
    m_manifest["m_Values"].push_back(details);
    m_files.insert(name);
    return Update(m_folder / name, data);
  }

  // Writes the manifest, last, and clears away the bundles of earlier runs.
  int Finish() {
    // By now the bundles of the new manifest exist, and old ones go only once it has stopped
    // naming them. Removals are not counted.
    const int written = Update(m_folder / "manifest.json", m_manifest.dump(2));
    for (const auto& file : ListContent(m_folder))
      if (!m_files.contains(file)) fs::remove(m_folder / file);
    return written;
  }

 private:
  fs::path m_folder;
  Json m_manifest{{"m_Keys", Json::array()}, {"m_Values", Json::array()}};
  // Starts with the manifest's own name, or Finish would delete what it has just written.
  std::set<std::string> m_files{"manifest.json"};
};

}  // namespace

int Pack(const fs::path& contentRoot, const fs::path& output) {
  const BundlePlan plan(contentRoot);
  Shelf remote(output / "remote" / plan.Platform()), streaming(output / "streaming");
  int written = 0;
  for (const auto& [name, assets] : Distribute(plan, BuildAssets(contentRoot, output / "sounds"))) {
    const auto data = WriteBundle(assets);
    // The package lies beside the shelves and is listed in no manifest.
    if (name == PackageName) {
      written += Update(output / name, data);
      continue;
    }
    const Json details{{"m_FileName", name},
                       {"m_Crc", Crc32::Compute(AsBytes(data))},
                       {"m_Hash", Hash::Md5(data)},
                       {"m_Dependencies", Json::array()}};
    written += remote.Add(name, data, details);
    if (plan.IsPreinstalled(name)) written += streaming.Add(name, data, details);
  }
  return written + remote.Finish() + streaming.Finish();
}

}  // namespace pack
