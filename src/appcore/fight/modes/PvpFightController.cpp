#include "appcore/fight/modes/PvpFightController.h"

namespace appcore {

void PvpFightController::DoStart() { Handle(&PvpFightController::HandleNotifyStalemateChongLieMsg); }

// Without props the player can do nothing about it, nor once the fight has ended, so there is nothing to tell.
void PvpFightController::DoDetectedMyGridIsStalemate() {
  if (Map()->IsPropsMode && !PVPFightStateId::IsOver(StateId())) OnNotifyNoAnyCellCanConnect(*this);
}

void PvpFightController::HandleNotifyStalemateChongLieMsg(const NotifyStalemateChongLieMsg& message) {
  if (Map()->IsPropsMode) m_systemAutoChongLie = true;
  const auto duration = static_cast<double>(message.ChongLieJinShouDurationMs);
  const DateTime deadline = DateTime::Now() + TimeSpan::FromMilliseconds(duration);
  for (const Context& context : Contexts().Values()) {
    if (context->Union() == message.Union) context->SilenceDeadline.Set(deadline);
  }
  OnSystemChongLieGrid(*this, message.Union, duration);
  if (IsMyUnion(message.Union)) RecheckMyLineGrid();
}

}  // namespace appcore
