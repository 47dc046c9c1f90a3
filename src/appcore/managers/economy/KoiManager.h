#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/progression/KoiMessages.h"

namespace appcore {

// The lucky draw, whose bag is bought in the shop.
class KoiManager : public Manager<KoiManager> {
 public:
  // The recent winners.
  List<Shared<KoiDrawRecord>> DrawRecords;

  Answer<> OnGetDrawRecords;
  // The player has won: the prize's id, and the amount.
  Notice<int32_t, int32_t> OnNotifyDrawAward;

  void Start();

  int32_t GetDrawRecords() { return SendRequest(GetKoiDrawRecordReqMsg{}); }
};

}  // namespace appcore
