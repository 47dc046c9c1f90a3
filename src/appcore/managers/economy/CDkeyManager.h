#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/economy/CDkeyMessages.h"

namespace appcore {

// Redeems gift codes.
class CDkeyManager : public Manager<CDkeyManager> {
 public:
  // With the define names of the awards.
  Answer<const List<String>&> OnUseCDkey;

  void Start() { Relay<UseCDkeyRspMsg>(OnUseCDkey, &UseCDkeyRspMsg::DefineNames); }

  int32_t UseCDkey(const std::string& code) { return SendRequest(UseCDkeyReqMsg{code}); }
};

}  // namespace appcore
