#pragma once

#include "common/collections/Nullable.h"
#include "common/core/Singleton.h"

namespace models {

// Proposes nicknames.
class NameLibrary : public Singleton<NameLibrary> {
 public:
  List<std::string> FirstNames;
  List<std::string> LastNames;

  void Start();
  void Stop() {}

  // Throws when a list is empty.
  std::string RandName() const;
};

}  // namespace models
