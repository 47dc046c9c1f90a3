/*
 * Maps a fixed set of keys to operations with a constexpr function, so a lookup needs no set-up
 * and keeps no state.
 */
#pragma once

#include "engine/input/Input.h"

namespace client {

enum class GameOperationType : int32_t {
  // The answer for every key without a case below, so a command registered under it would run on
  // the release of each of those keys.
  None = -1,
  UseProps1,
  UseProps2,
  UseProps3,
  UseProps4,
  SwitchSubfieldTo0,
  SwitchSubfieldTo1,
  SwitchSubfieldTo2
};

namespace HotKeyManager {

constexpr GameOperationType GetOperationType(Key key) {
  switch (key) {
    case Key::Digit1:
      return GameOperationType::UseProps1;
    case Key::Digit2:
      return GameOperationType::UseProps2;
    case Key::Digit3:
      return GameOperationType::UseProps3;
    case Key::Digit4:
      return GameOperationType::UseProps4;
    case Key::Q:
      return GameOperationType::SwitchSubfieldTo0;
    case Key::W:
      return GameOperationType::SwitchSubfieldTo1;
    case Key::E:
      return GameOperationType::SwitchSubfieldTo2;
    default:
      return GameOperationType::None;
  }
}

}  // namespace HotKeyManager
}  // namespace client
