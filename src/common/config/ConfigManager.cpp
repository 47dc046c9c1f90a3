#include "common/config/ConfigManager.h"

#include "common/core/log/Logger.h"

namespace common {
namespace {

constexpr std::string_view NotFound = "Config file not found: {0}";

void NamingFile(const std::string& file, FunctionRef<void()> step) {
  try {
    step();
  } catch (const FormatError& failure) {
    throw FormatError(Format("{0}: {1}", file, failure.what()));
  }
}

}  // namespace

void ConfigManager::Start(Shared<IConfigLoader> loader) {
  const std::lock_guard guard(m_lock);
  m_loader = std::move(loader);
}

void ConfigManager::Stop() {
  const std::lock_guard guard(m_lock);
  m_items.clear();
  m_loader.Reset();
}

Shared<Json> ConfigManager::Get(const std::string& file) {
  const std::lock_guard guard(m_lock);
  return Require(file).Token;
}

bool ConfigManager::Exists(const std::string& file) {
  const std::lock_guard guard(m_lock);
  return static_cast<bool>(Load(file).Token);
}

ConfigManager::Item& ConfigManager::Load(const std::string& file) {
  if (const auto found = m_items.find(file); found != m_items.end()) return found->second;
  Item item;
  if (const auto text = m_loader ? m_loader->Load(file) : std::nullopt) {
    NamingFile(file, [&] { item.Token = ParseJsonTree(*text); });
  } else {
    Logger::LogError(NotFound, file);
  }
  return m_items[file] = std::move(item);
}

ConfigManager::Item& ConfigManager::Require(const std::string& file) {
  Item& item = Load(file);
  if (!item.Token) throw ConfigNotFoundError(Format(NotFound, file));
  return item;
}

void ConfigManager::Convert(const std::string& file, const Type& type, void* object) {
  NamingFile(file, [&] { ReadJson(type, object, *Get(file)); });
}

}  // namespace common
