/*
 * Keeps the list of draw winners and announces wins.
 */
#include "appcore/managers/economy/KoiManager.h"

namespace appcore {

void KoiManager::Start() {
  DrawRecords.clear();
  Handle<GetKoiDrawRecordRspMsg>([this](const GetKoiDrawRecordRspMsg& answer) {
    // The records are replaced before the event is raised; after an error the former ones stay.
    if (answer.ErrorCode == EC::Success) DrawRecords = answer.Records;
    OnGetDrawRecords(*this, answer.ErrorCode);
  });
  Relay<NotifyKoiDrawAwardMsg>(OnNotifyDrawAward, &NotifyKoiDrawAwardMsg::Id, &NotifyKoiDrawAwardMsg::Amount);
}

}  // namespace appcore
