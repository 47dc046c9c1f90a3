#pragma once

#include <any>
#include <mutex>

#include "common/config/IConfigLoader.h"
#include "common/core/Singleton.h"
#include "common/records/Json.h"

namespace common {

struct ConfigNotFoundError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads each JSON table once and keeps it. Any thread may ask; what is shared must not be changed.
// A missing table is logged once, and every request for it throws `ConfigNotFoundError`.
class ConfigManager : public Singleton<ConfigManager> {
 public:
  void Start(Shared<IConfigLoader> loader);
  void Stop();

  Shared<Json> Get(const std::string& file);

  // The same object on every call; empty when the file was first asked for as another type.
  template <class T>
  Shared<T> Get(const std::string& file) {
    const std::lock_guard guard(m_lock);
    std::any& object = Require(file).Object;
    if (!object.has_value()) object = Create<T>(file);
    const auto* stored = std::any_cast<Shared<T>>(&object);
    return stored ? *stored : nullptr;
  }

  // A fresh copy, for callers that change what they get.
  template <class T>
  Shared<T> Create(const std::string& file) {
    Shared<T> object = New<T>();
    Convert(file, TypeOf<T>, object.Get());
    return object;
  }

  // For callers that can do without the table: a missing one is still logged, but gives empty.
  template <class T>
  Shared<T> TryGet(const std::string& file) {
    return Exists(file) ? Get<T>(file) : nullptr;
  }
  bool Exists(const std::string& file);

 private:
  struct Item {
    Shared<Json> Token;  // empty for a missing table
    std::any Object;
  };

  Item& Load(const std::string& file);
  Item& Require(const std::string& file);
  void Convert(const std::string& file, const Type& type, void* object);

  std::recursive_mutex m_lock;
  std::map<std::string, Item> m_items;
  Shared<IConfigLoader> m_loader;
};

}  // namespace common
