#pragma once

#include <vector>

#include "common/core/Event.h"
#include "common/core/FunctionRef.h"

namespace common {

class State : public Object {
 public:
  explicit State(int32_t id) : m_id(id) {}

  int32_t Id() const { return m_id; }
  virtual void Enter() = 0;
  virtual void Leave() = 0;

 private:
  int32_t m_id;
};

// Switches between registered states. A failure of `Leave`, `Enter` or `OnStateChanged` is logged; the change goes on.
class StateMachine {
 public:
  // The previous and the current state; either may be null.
  Event<StateMachine&, State*, State*> OnStateChanged;

  const Shared<State>& CurState() const { return m_curState; }
  int32_t CurStateId() const { return m_curState ? m_curState->Id() : -1; }

  // Throws when the id is taken.
  void RegisterState(Shared<State> state);
  void UnregisterState(int32_t id);
  void UnregisterAllStates();

  // The current state is left and entered again; an unknown id changes nothing. Returns the state current afterwards.
  Shared<State> ChangeState(int32_t id);
  void ChangeStateToNull() { ChangeTo(nullptr); }

  // In the order of registration, until the callback returns false. Returns whether all were visited.
  bool Foreach(FunctionRef<bool(State&)> callback) const;

 private:
  Shared<State> Find(int32_t id) const;
  void ChangeTo(const Shared<State>& next);

  std::vector<Shared<State>> m_states;
  Shared<State> m_curState;
};

}  // namespace common
