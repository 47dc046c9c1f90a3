/*
 * Translates key codes between Qt and `Key`, by a table for the control keys and by letter case
 * for the rest.
 */
#pragma once

#include <QChar>

#include "engine/input/Input.h"

namespace engine {

inline constexpr std::pair<Key, Qt::Key> ControlKeys[] = {{Key::Backspace, Qt::Key_Backspace},
                                                          {Key::Tab, Qt::Key_Tab},
                                                          {Key::Return, Qt::Key_Return},
                                                          {Key::Escape, Qt::Key_Escape},
                                                          {Key::KeypadEnter, Qt::Key_Enter}};

inline Key FromQtKey(int code) {
  for (const auto& [key, qtKey] : ControlKeys) {
    if (qtKey == code) return key;
  }
  // Qt gives a letter key its upper-case code: 65 for A becomes 97, 'a'. Digits stay as they are,
  // and codes beyond printable ASCII give `None`.
  return code >= Qt::Key_Space && code <= Qt::Key_AsciiTilde ? Key(QChar::toLower(char32_t(code))) : Key::None;
}

inline int ToQtKey(Key code) {
  for (const auto& [key, qtKey] : ControlKeys) {
    if (key == code) return qtKey;
  }
  return int(QChar::toUpper(char32_t(code)));
}

}  // namespace engine
