#pragma once

#include "engine/scene/Component.h"
#include "models/general/GameMode.h"

namespace models {
class PlayerStanding;
class PVPFightContext;
}  // namespace models

namespace client {

class HeadIcon;

// Introduces a player before a fight: by division in ranked play, and otherwise by score.
class BaseFightPlayerBriefInfo : public Component {
 public:
  static constexpr const char* DivisionTemplate = "Views/Fight/PVP/FightPlayerDivisionBriefInfo";
  static constexpr const char* ScoreTemplate = "Views/Fight/PVP/FightPlayerScoreBriefInfo";

  virtual void Show(const PVPFightContext& context);

 private:
  Ref<HeadIcon> _headIcon;
  Ref<Label> _familyName;
};

// The signed-in player's own strip in a fight.
class PlayerScoreDivisionInfo : public Component {
 public:
  void SetData(GameMode gameMode, const PlayerStanding& player);

 private:
  Ref<HeadIcon> headIcon;
  Ref<Label> nickname, division, stars;
};

}  // namespace client
