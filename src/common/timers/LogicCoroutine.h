#pragma once

#include <functional>
#include <vector>

#include "common/core/Ref.h"
#include "common/pools/ObjectPool.h"

namespace common {

// A sequence that takes one step in each logic step.
class LogicCoroutine : public Object, public Poolable {
 public:
  // Takes the next step and answers whether the sequence goes on.
  using States = std::function<bool()>;

  // Stops the sequence at once; a step may do so, its own too.
  void Destroy() { ObjectPool::Instance().Return(this); }

  void DoInit(States states) { m_states = New<States>(std::move(states)); }
  void DoDestroy() override { m_states.Reset(); }

 private:
  friend class LogicCoroutineManager;

  Shared<States> m_states;
};

class LogicCoroutineManager : public Singleton<LogicCoroutineManager> {
 public:
  // The result is empty once the sequence has ended.
  Ref<LogicCoroutine> StartCoroutine(LogicCoroutine::States states);
  // Advances every sequence by a step, also those that are started meanwhile.
  void RunOnce();
  void Stop();

 private:
  std::vector<Ref<LogicCoroutine>> m_coroutines;
};

}  // namespace common
