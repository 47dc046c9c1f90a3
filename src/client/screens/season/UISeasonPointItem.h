#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "models/progression/DivisionSeason.h"
#include "models/progression/Mission.h"

namespace appcore {
class MissionManager;
}

namespace client {

// A box on the season's way, between two of the track's nodes. Only the next one to open takes a click and shows the
// stars still to reach it; a season mission claimed meanwhile shoots its stars at it. Index -1 is the start, before
// the first node.
class UISeasonPointItem : public Component {
 public:
  static constexpr const char* FLY_EFFECT = "Art/Effect/PFB/game_Missile";
  static constexpr float FlySeconds = 0.5f;

  void Refresh(const Shared<DivisionSeasonPointAward>& node, int32_t index);
  bool IsCurrentTargetBox() const;

 private:
  void OnEnabled() override;
  void OnClickAward();
  void OnTakeMissionAward(appcore::MissionManager&, int32_t code, const Shared<MissionDefine>& mission, int32_t);

  Ref<Image> m_Img;
  Ref<Button> m_Btn;
  Ref<Node> m_pnlPower;
  Ref<Label> m_labPower;
  int32_t m_Index = -1;
  Shared<DivisionSeasonPointAward> m_Award;
};

}  // namespace client
