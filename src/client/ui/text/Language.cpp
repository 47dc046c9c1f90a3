#include "client/ui/text/Language.h"

#include "common/config/ConfigManager.h"
#include "engine/app/Texts.h"

namespace client {
namespace {

using Table = OrderedMap<std::string, std::string>;

Shared<Table> table;

std::optional<std::string> Find(std::string_view key) {
  const std::string* text = table ? table->Find(std::string(key)) : nullptr;
  return text ? std::optional(*text) : std::nullopt;
}

}  // namespace

std::string TextKey::operator()() const { return Language::GetText(Key); }

void Language::Init() {
  auto& configs = ConfigManager::Instance();
  table = configs.Exists("Language.json") ? configs.Create<Table>("Language.json") : nullptr;
  Texts::SetResolver(Find);
}

std::string Language::GetText(std::string_view key) { return Find(key).value_or(std::string(key)); }

}  // namespace client
