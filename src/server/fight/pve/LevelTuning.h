#pragma once

#include <cstdint>

namespace server {

// The server's own numbers for levels. Times are in milliseconds.
struct LevelTuning {
  static const LevelTuning& Get();

  int32_t IntroTimeout{};  // for a client that never reports the end of its intro, which waits for the guide too
  int32_t HintDelay{};     // without a move
  int32_t ReviveOffer{};
  int32_t RevivePause{};
  int32_t ComboBonus{};  // score for each step of the combo that a link makes
  int32_t BombScore{};   // from one bomb to the next
};

}  // namespace server
