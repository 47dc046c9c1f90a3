#pragma once

#include <vector>

#include "common/timers/Timer.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "models/progression/Mission.h"

namespace client {

// A newcomer's mission: its name, what to do, and the way to go and do it or to claim it. While it shows, it redraws
// itself from the record that it holds once a second; its timer lives from its first showing to its end, or to the
// application's exit.
class UINoviceMissionItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Mission/UINoviceMissionItem";

  void Refresh(const Shared<MissionRecord>& record);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnBeforeExit() { m_Timer.Stop(); }
  void OnTick();
  void OnClickTake();

  Ref<Label> m_MissionName;
  Ref<Label> m_MissionDescription;
  Ref<Label> m_MissionState;
  std::vector<Color> m_BtnTextColors;  // a finished mission, an unlocked one
  Ref<Button> m_btnTake;
  Shared<MissionRecord> m_Record;
  int32_t m_TimerInterval = 1000;  // milliseconds
  SpriteRef _unlockSp;
  SpriteRef _finishSp;
  Ref<Image> _missionBgp;
  Timer m_Timer{TimerType::Frame, "UINoviceMissionItem"};
  Shared<MissionDefine> m_MD;
};

}  // namespace client
