#pragma once

#include <any>
#include <map>

#include "common/core/Event.h"
#include "common/core/Singleton.h"

namespace appcore {

// Loads resources of the package in a later frame, each path once. Every caller gets exactly one answer, in the order
// of asking, and at once when it is known.
class AsyncResourcePool : public Singleton<AsyncResourcePool> {
 public:
  // Passes null for no resource, and for one that was first loaded as another type.
  template <class T>
  static void LoadResource(const std::string& path, std::function<void(Shared<T>)> completed) {
    const auto deliver = [completed = std::move(completed)](const std::any& resource) {
      const auto* typed = std::any_cast<Shared<T>>(&resource);
      if (completed) completed(typed ? *typed : nullptr);
    };
    Instance().Request(
        path, [path] { return std::any(T::Load(path)); }, deliver);
  }

  // Forgets everything; those who wait are not answered. For the exit.
  static void Clear();

 private:
  using Delivery = std::function<void(const std::any&)>;

  struct Context {
    std::any Resource;
    bool IsCompleted = false;
    std::vector<Delivery> OnCompleted;
  };

  void Request(const std::string& path, std::function<std::any()> load, Delivery deliver);

  std::map<std::string, Context> m_contexts;
};

}  // namespace appcore
