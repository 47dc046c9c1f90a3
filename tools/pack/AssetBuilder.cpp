/*
 * Turns each content file into an asset under its final name, then completes the set as a whole.
 * The Kit's module and the table of views are made from the collected names, so they have to wait
 * until all the files are in. The check for clashing resource paths comes last, so it covers the
 * generated module as well.
 */
#include "pack/AssetBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/config/FolderConfigLoader.h"
#include "common/core/Errors.h"
#include "common/util/Files.h"
#include "pack/BundlePlan.h"
#include "pack/Synth.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view RecipeSuffix = ".sound.json";
const std::string ViewTable = "Config/UIMangerConfig.json";
const std::string KitModule = "Kit/qmldir";

std::string WithoutExtension(const std::string& name) { return fs::path(name).replace_extension(); }

// The table or atlas that a file is a share of: "Config/Language/Shop.json" of "Config/Language".
std::optional<fs::path> MergedFolderOf(const fs::path& file) {
  // Only files exactly one folder below "Config" or "SpriteAtlas" are shares; "Config/Shop.json"
  // and "Config/Language/Old/Shop.json" are not.
  const auto kind = file.parent_path().parent_path();
  const bool merged = file.extension() == ".json" && (kind == "Config" || kind == "SpriteAtlas");
  return merged ? std::optional(file.parent_path()) : std::nullopt;
}

std::string SoundOf(const fs::path& recipe, const fs::path& cached) {
  // The running program counts as a source too: the synthesiser is part of it, so a rebuilt tool
  // makes its sounds anew.
  const auto changed = std::max(fs::last_write_time(recipe), fs::last_write_time("/proc/self/exe"));
  // With equal times the order cannot be told, so the sound is made again.
  if (fs::exists(cached) && fs::last_write_time(cached) > changed) return ReadWhole(cached);
  auto sound = Synthesise(Json::parse(ReadWhole(recipe)));
  WriteFileAtomically(cached, sound);
  return sound;
}

void AddAsset(Assets& assets, const fs::path& root, const std::string& file, const fs::path& soundCache) {
  // Tested first, because a recipe also ends in ".json" and would otherwise be packed as plain
  // data. "Audio/Hit.sound.json" becomes "Audio/Hit.wav".
  if (file.ends_with(RecipeSuffix)) {
    const auto name = file.substr(0, file.size() - RecipeSuffix.size()) + ".wav";
    assets[name] = SoundOf(root / file, soundCache / name);
  } else if (const auto folder = MergedFolderOf(file)) {
    const auto name = folder->string() + ".json";
    // The merged asset would take the name of this file beside the folder, and one of the two
    // would be lost.
    if (fs::exists(root / name)) throw std::runtime_error("move " + name + " into this folder");
    // The first share that turns up merges the whole folder; the others find the asset already
    // there.
    if (!assets.contains(name)) assets[name] = MergeJsonFolder(root / *folder);
  } else if (file.ends_with(".json")) {
    // Parsing and writing again drops the white space and makes malformed JSON fail here, while
    // the members keep their order.
    assets[file] = Json::parse(ReadWhole(root / file)).dump();
  } else {
    assets[file] = ReadWhole(root / file);
  }
}

// Every layout in the Kit is a type of the module, under its file's name. A view needs no other import.
void ListKitComponents(Assets& assets) {
  std::string module = "module Kit\nimport QtQuick\nimport QtQuick.Layouts\nimport Kit.Native\n";
  for (const auto& [name, text] : assets) {
    if (!name.starts_with("Kit/") || !name.ends_with(".qml")) continue;
    if (text.find("pragma Singleton") != std::string::npos) module += "singleton ";
    // Paths in a qmldir are relative to its folder, so "Kit/" is cut off: "Kit/Inputs/Knob.qml"
    // gives "Knob 1.0 Inputs/Knob.qml".
    module += fs::path(name).stem().string() + " 1.0 " + name.substr(4) + '\n';
  }
  // `emplace` does not overwrite, so a `Kit/qmldir` from the content folder stays as it is.
  assets.emplace(KitModule, module);
}

// A layout called UI<Something>View is the view of that name, unless the table says otherwise.
void ListViews(Assets& assets) {
  if (!assets.contains(ViewTable)) return;
  Json table = Json::parse(assets[ViewTable]);
  Json& views = table["Templates"];
  std::set<std::string> names, listed;
  for (auto& view : views) {
    // Fills in the vertical layout only where the table gives none.
    view.emplace("Vertical", Json(view.at("Horizontal")));
    // Paths are noted beside names, so a layout that the table lists under another name is not
    // added a second time.
    listed.insert({view.at("Name").get<std::string>(), view.at("Horizontal").get<std::string>()});
  }
  for (const auto& [file, text] : assets) {
    const std::string name = fs::path(file).stem(), path = WithoutExtension(file);
    const bool isView = file.starts_with("Views/") && name.starts_with("UI") && file.ends_with("View.qml");
    // "Views/Shop/UIShopView.qml" is added as "UIShopView", with "Views/Shop/UIShopView" for both
    // orientations.
    if (isView && !listed.contains(name) && !listed.contains(path))
      views.push_back({{"Name", name}, {"Horizontal", path}, {"Vertical", path}});
  }
  // Checked after the additions, so it also catches two layouts of one name in different folders.
  for (const auto& view : views)
    if (!names.insert(view["Name"]).second) throw std::runtime_error("two views are named " + view["Name"].dump());
  assets[ViewTable] = table.dump();
}

// A resource path is the name without its extension, so "Icons/Star.png" and "Icons/Star.json"
// cannot both be packed.
void RefuseTwinPaths(const Assets& assets) {
  std::map<std::string, std::string> nameOfPath;
  for (const auto& [name, data] : assets)
    if (const auto [other, isNew] = nameOfPath.emplace(WithoutExtension(name), name); !isNew)
      throw std::runtime_error(name + ": " + other->second + " has the same resource path");
}

}  // namespace

Assets BuildAssets(const fs::path& contentRoot, const fs::path& soundCache) {
  Assets assets;
  for (const auto& file : ListContent(contentRoot)) {
    if (file == PlanFile || file.ends_with(".md")) continue;
    try {
      AddAsset(assets, contentRoot, file, soundCache);
    } catch (const FormatError&) {
      throw;  // a merge names the file itself
    } catch (const std::exception& error) {
      // The JSON parser sees only text and cannot tell which file it came from, so the name is put
      // in front here.
      throw std::runtime_error(file + ": " + error.what());
    }
  }
  ListKitComponents(assets);
  ListViews(assets);
  RefuseTwinPaths(assets);
  return assets;
}

}  // namespace pack
