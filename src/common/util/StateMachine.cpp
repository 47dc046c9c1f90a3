/*
 * Keeps states with unique ids and switches between them. Every switch, to null as well, runs
 * through `ChangeTo`, which leaves the old state, enters the new one and then raises the event.
 */
#include "common/util/StateMachine.h"

#include <algorithm>

#include "common/core/log/Logger.h"

namespace common {

void StateMachine::RegisterState(Shared<State> state) {
  if (!state) return;
  if (Find(state->Id())) ThrowDuplicateKey();
  m_states.push_back(std::move(state));
}

void StateMachine::UnregisterState(int32_t id) {
  const Shared<State> state = Find(id);
  if (!state) return;
  // Erased before it is left, so its `Leave` can no longer find it by id.
  std::erase(m_states, state);
  if (state == m_curState) ChangeStateToNull();
}

void StateMachine::UnregisterAllStates() {
  ChangeStateToNull();
  m_states.clear();
}

Shared<State> StateMachine::ChangeState(int32_t id) {
  if (const Shared<State> state = Find(id)) ChangeTo(state);
  return m_curState;
}

bool StateMachine::Foreach(FunctionRef<bool(State&)> callback) const {
  // Walks a copy, so the callback may register or unregister states.
  return std::ranges::all_of(std::vector(m_states), [&](const Shared<State>& state) { return callback(*state); });
}

Shared<State> StateMachine::Find(int32_t id) const {
  const auto found = std::ranges::find_if(m_states, [id](const Shared<State>& state) { return state->Id() == id; });
  return found != m_states.end() ? *found : nullptr;
}

void StateMachine::ChangeTo(const Shared<State>& next) {
  const Shared<State> previous = m_curState;
  if (previous) TryAndLog([&] { previous->Leave(); });
  m_curState = next;
  if (next) TryAndLog([&] { next->Enter(); });
  // Read again: entering may have changed the state once more.
  const Shared<State> current = m_curState;
  // If entering B switches on to C, the inner change reports B to C first, then this one reports A
  // to C.
  TryAndLog([&] { OnStateChanged(*this, previous.Get(), current.Get()); });
}

}  // namespace common
