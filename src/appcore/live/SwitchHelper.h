#pragma once

#include "appcore/live/LiveController.h"

namespace appcore::SwitchHelper {

// A switch that the live configuration does not name is off.
inline bool SwitchIsOn(SwitchNames name) {
  return name == SwitchNames::None || LiveController::Instance().ClientConfig.GetControlSwitchState(EnumName(name));
}

}  // namespace appcore::SwitchHelper
