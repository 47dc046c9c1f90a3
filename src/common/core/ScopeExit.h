#pragma once

#include <utility>

#include "common/core/Namespaces.h"

namespace common {

// Runs a step when the scope is left, by whatever road. The step must not throw.
template <class Step>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Step step) : m_step(std::move(step)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { m_step(); }

 private:
  Step m_step;
};

}  // namespace common
