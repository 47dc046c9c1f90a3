#pragma once

#include "common/config/DefineManager.h"

namespace models {

// A synchronised record of something that a define describes.
template <class TDefine>
class DefinedRecord : public SyncRecord {
 public:
  OBSERVED(String, DefineName);

  // Looked up at each call; empty for an unknown name.
  Shared<TDefine> Define() const { return DefineManager::Instance().GetDefine<TDefine>(DefineName()); }

  template <class T>
  static void Describe(Rules<T>& rules) {
    rules.For(&T::UserId).Announces({"DbHashCode"});
    rules.For(&T::DefineName).Announces({"Define"});
  }
};

}  // namespace models
