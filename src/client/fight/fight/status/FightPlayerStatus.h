#pragma once

#include "appcore/fight/BaseFightController.h"
#include "engine/scene/Component.h"

namespace client {

class HeadIcon;
class NicknameLabel;
class OthersCellCheckerboard;

// The card of one player beside the board: who they are, how far their team is, and a rival's board in small.
class FightPlayerStatus : public Component {
 public:
  // The frame of a team that has led for a while.
  enum class RankFrame { None, Orange, Violet };

  Event<const Shared<IFightContext>&> OnClick;

  void Init(IFightController& fightController, const Shared<IFightContext>& fightContext);
  void UnInit();
  const Shared<IFightContext>& FightContext() const { return m_context; }

  void SetRankFrame(RankFrame frame) { GetNode().Set("rankFrame", static_cast<int>(frame)); }
  // Shows the crosshair, for at least half a second.
  void Aimed(float seconds);

 private:
  void OnClickButton() { OnClick(m_context); }
  void ShowBoard();
  void ShowStanding();
  void ShowCompletion();

  Ref<HeadIcon> _headIcon;
  Ref<NicknameLabel> _nicknameLabel;
  Ref<OthersCellCheckerboard> _cellCheckerboard;  // not on the player's own card
  Ref<IFightController> m_fightController;
  Shared<IFightContext> m_context;
  Subscriptions m_whileBound;
  Timer m_aimTimer;
};

}  // namespace client
