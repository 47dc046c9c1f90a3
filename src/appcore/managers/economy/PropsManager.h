#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/economy/PropsMessages.h"

namespace appcore {

// Uses items from the bag.
class PropsManager : public Manager<PropsManager> {
 public:
  Answer<const Shared<PropsDefine>&> OnUse;

  void Start() { Relay<UsePropsRspMsg>(OnUse, Defined<PropsDefine>(&UsePropsRspMsg::DefineName)); }

  // The id is that of the stack.
  int32_t Use(int64_t id, int32_t count) { return SendRequest(UsePropsReqMsg{id, count}); }
};

}  // namespace appcore
