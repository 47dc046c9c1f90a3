#pragma once

#include "appcore/fight/modes/PvpFightController.h"
#include "engine/scene/Component.h"

namespace client {

// Introduces the board before a fight, and says who chose it.
class FightMapBriefInfo : public Component {
 public:
  void Show(const PvpFightController& fightController, int32_t countDownMax);
  void Hide() { GetNode().Set("shown", false); }

 private:
  void ShowChooser(const PvpFightController& fightController);

  Ref<Label> _title;
  Ref<Label> _vipTitle;
  Ref<Label> _grideName;
  Ref<Label> _difficulty;
  Ref<Label> _peiceCount;
  Ref<Label> _timeLimite;
  Ref<Label> _labCountDown;
  Ref<Image> _review;
};

}  // namespace client
