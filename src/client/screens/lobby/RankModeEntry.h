#pragma once

#include "client/widgets/player/PlayerWidget.h"
#include "common/timers/Timer.h"

namespace client {

// The button of ranked play, which is locked until the player's best score is high enough.
class RankModeEntry : public PlayerWidget {
 public:
  RankModeEntry();

  // Starts ranked play, or says why it cannot.
  static void PlayRank();
  // Toasts when ranked play opens again.
  static void ExplainClosedSeason();

 private:
  void OnStarted() override;
  void ShowMine(Player& me) override;
  void Check();
  void OnClick() { PlayRank(); }

  Ref<Node> m_imgRankMask;
  Ref<Label> m_labRanMaskText;
  Ref<Label> _openTimeWindow;
  int m_TimerInterval = 500;
  bool TimerCheck = false;  // hides the button while it cannot be used
  Timer m_Timer;
};

}  // namespace client
