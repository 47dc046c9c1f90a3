#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "models/progression/Mission.h"

namespace client {

class UIAwardItem;

// A mission of the game hall: what to do, what it pays, and the way to do it or to claim it. A club mission is claimed
// only by a member whose membership fits it.
class UITavixGameMissionItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Mission/PFBTavixGameMissionItem";

  // An empty record leaves the row as it was.
  void Refresh(const Shared<MissionRecord>& record);

  const Shared<MissionDefine>& Define() const { return m_MD; }
  // Whether its take button claims the award.
  bool CanTake() const { return m_canTake; }

 private:
  void DrawAwards(bool selectable);
  void OnClickTake();
  void OnClickAward();

  Ref<Label> m_labDesc;
  Ref<Label> m_labState;
  Ref<Button> m_btnTake;
  std::vector<Ref<UIAwardItem>> m_btnAwards;
  Ref<Node> m_imgHint;
  Shared<MissionDefine> m_MD;
  Shared<MissionRecord> m_Record;
  bool m_canTake = false;  // finished, and for a club mission a fitting member
};

}  // namespace client
