#include "client/ui/text/Language.h"

#include "common/config/ConfigManager.h"
#include "engine/scene/Texts.h"

namespace client {
namespace {

using TextTable = OrderedMap<std::string, std::string>;

Shared<TextTable> texts;

std::optional<std::string> Find(std::string_view key) {
  const std::string* text = texts ? texts->Find(std::string(key)) : nullptr;
  return text ? std::optional(*text) : std::nullopt;
}

}  // namespace

std::string TextKey::operator()() const { return Language::GetText(Key); }

void Language::Init() {
  auto& configs = ConfigManager::Instance();
  texts = configs.Exists("Language.json") ? configs.Create<TextTable>("Language.json") : nullptr;
  Texts::SetResolver(Find);
}

std::string Language::GetText(std::string_view key) { return Find(key).value_or(std::string(key)); }

}  // namespace client
