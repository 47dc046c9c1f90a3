/*
 * Keeps the settings as one JSON object in memory and writes it back when something has changed.
 * Reads and writes go through `Current`, which loads the file on first use and again when the data
 * folder is another one. Setters only mark the store as changed; the handler at the end of the
 * frame, or an explicit `Save`, then writes all changes together.
 */
#include "engine/services/StoredSettings.h"

#include <nlohmann/json.hpp>

#include "common/core/log/Logger.h"
#include "common/util/Files.h"
#include "engine/scene/Frame.h"
#include "engine/services/DataFolders.h"

namespace engine::StoredSettings {
namespace {

using Json = nlohmann::ordered_json;

struct SettingsStore : Singleton<SettingsStore> {
  SettingsStore() {
    Frame::OnEnd().Add(this, [this] {
      if (Changed) Save();
    });
  }

  std::filesystem::path File;
  Json Values;
  bool Changed = false;
  bool SetAside = false;
};

// Follows the data folder, which tests change.
SettingsStore& Current() {
  SettingsStore& store = SettingsStore::Instance();
  const auto file = DataFolders::Persistent() / "settings.json";
  if (store.File != file) {
    store.File = file;
    DataFolders::ClearDrafts(file);
    // A missing file reads as an empty object. Broken text gives a discarded value instead of an
    // exception; that is no object, so the file is set aside, as it is for valid JSON such as
    // `[1]`.
    store.Values = Json::parse(ReadFile(file).value_or("{}"), nullptr, false);
    store.Changed = false;
    store.SetAside = !store.Values.is_object();
    if (store.SetAside) {
      DataFolders::SetAsideDamaged(file, "the game starts with fresh settings");
      store.Values = Json::object();
    }
  }
  return store;
}

Json Get(const std::string& key) { return Current().Values.value(key, Json()); }

void Set(const std::string& key, Json value) {
  // `|=` keeps an earlier change: after 3 became 5, setting 5 again must not clear the mark. A
  // missing key reads as null, which differs from any number or text.
  Current().Changed |= Get(key) != value;
  Current().Values[key] = std::move(value);
}

}  // namespace

bool HasKey(const std::string& key) { return Current().Values.contains(key); }

int32_t GetInt(const std::string& key, int32_t fallback) {
  const Json value = Get(key);
  return value.is_number_integer() ? value.get<int32_t>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  const Json value = Get(key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

bool WasSetAside() { return Current().SetAside; }

void SetInt(const std::string& key, int32_t value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Save() {
  SettingsStore& store = Current();
  if (!std::exchange(store.Changed, false)) return;
  // Text that is not valid UTF-8 gets replacement characters here; by default `dump` would throw.
  const auto text = store.Values.dump(2, ' ', false, Json::error_handler_t::replace);
  TryAndLog([&] { WriteFileAtomically(store.File, text, FileAccess::OwnerOnly); });
}

}  // namespace engine::StoredSettings
