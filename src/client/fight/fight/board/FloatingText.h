#pragma once

#include "engine/Ui.h"

namespace client {

// Texts that rise from its node and go: each a pooled copy of its template, moved by `offset` over `duration` seconds.
// Several may rise at once.
class FloatingText : public Component {
 public:
  void Show(const std::string& text);
  // Builds copies ahead, so that as many texts can rise together before any is built in play.
  void Reserve(size_t count) const;

 private:
  std::string resPath;
  Vec2 offset{0, 60};
  float duration = 0.8f;
};

}  // namespace client
