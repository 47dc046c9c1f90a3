#include "common/timers/LogicCoroutine.h"

namespace common {

Ref<LogicCoroutine> LogicCoroutineManager::StartCoroutine(LogicCoroutine::States states) {
  return m_coroutines.emplace_back(ObjectPool::Instance().Rent<LogicCoroutine>(std::move(states)));
}

void LogicCoroutineManager::RunOnce() {
  // By index and by copy: a step may add to the list or destroy its own sequence.
  for (size_t i = 0; i < m_coroutines.size(); ++i) {
    const Ref<LogicCoroutine> coroutine = m_coroutines[i];
    if (!coroutine) continue;
    const Shared<LogicCoroutine::States> states = coroutine->m_states;
    if (!(*states)() && coroutine) coroutine->Destroy();
  }
  std::erase_if(m_coroutines, [](const Ref<LogicCoroutine>& coroutine) { return !coroutine; });
}

void LogicCoroutineManager::Stop() {
  for (auto stopping = std::exchange(m_coroutines, {}); !stopping.empty(); stopping.pop_back()) {
    if (stopping.back()) stopping.back()->Destroy();
  }
}

}  // namespace common
