#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/ui/views/UIBaseView.h"

namespace appcore {
class FightReplayPlayer;
}

namespace client {

// A result view from which the player goes on: to the lobby, the room, another fight or the replay. Every way but the
// last quits the fight first, if it still runs, and then closes all that the fight has left open.
class BaseFightResultView : public UIBaseView {
 protected:
  void DoResetOpening() override;
  void DoOpenStart() override;

  // For the replay, and for what "fight again" means outside a room.
  void SetFight(int64_t fightId, bool isRanked);
  int64_t FightId() const { return m_fightId; }
  // What the share button says of this result; a result without one shares nothing.
  void SetShareText(std::string text) { m_shareText = std::move(text); }

 private:
  enum class Way { None, BackToRoom, BackToLobby, FightAgain };

  void OnClickBackToRoom() { Choose(Way::BackToRoom); }
  void OnClickBackToLobby() { Choose(Way::BackToLobby); }
  void OnClickFightAgain() { Choose(Way::FightAgain); }
  void OnClickCheckVideo();
  void OnClickShare();
  void Choose(Way way);
  void GoOn();

  int64_t m_fightId = 0;
  bool m_isRanked = false;
  Way m_way = Way::None;  // chosen, and waiting for the fight to end
  std::string m_shareText;
};

}  // namespace client
