#pragma once

#include <map>

#include "client/ui/input/HotKeyManager.h"
#include "common/core/Singleton.h"

namespace client {

// Runs the command of an operation when its hot key is released. It listens to the keyboard itself.
class GameInputEventController : public Singleton<GameInputEventController> {
 public:
  GameInputEventController() { Input::OnKeyUp().Add(this, &GameInputEventController::OnKeyUp); }

  // In place of an earlier one. The command is a method of the owner or a lambda, and ends with the owner.
  template <class Owner, class Callable>
  void RegisterCmd(GameOperationType operation, Owner* owner, Callable command) {
    m_commands[operation] = Bind(owner, std::move(command));
  }
  void UnregisterCmd(GameOperationType operation) { m_commands.erase(operation); }
  void ClearAllCmds() { m_commands.clear(); }

 private:
  void OnKeyUp(Key key) {
    const auto found = m_commands.find(HotKeyManager::GetOperationType(key));
    if (found != m_commands.end()) Action(found->second)();  // a copy, since it may unregister itself
  }

  std::map<GameOperationType, Action> m_commands;
};

}  // namespace client
