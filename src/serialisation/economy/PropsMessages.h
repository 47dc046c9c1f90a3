/*
 * Plain records for exchanges about props and props cards. Using props addresses a stack by its
 * numeric id, while upgrading, wearing and taking off address a card by its name. Responses that
 * return no name consist of the ErrorCode alone.
 */
#pragma once

#include "models/economy/props/Props.h"

namespace serialisation {

struct UsePropsReqMsg {
  int64_t Id{};  // of the stack
  int32_t Count{};
};
struct UsePropsRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct UpLevelPropsCardReqMsg {
  String DefineName;
};
struct UpLevelPropsCardRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct DrawPropsCardReqMsg {
  PropsPackageType Type{};
};
struct DrawPropsCardRspMsg {
  int32_t ErrorCode{};
  List<String> DefineNames;  // one for each fragment drawn
};

struct WearPropsCardReqMsg {
  String DefineName;
  int32_t SuitIndex{};
  int32_t SlotIndex{};
};
struct WearPropsCardRspMsg {
  int32_t ErrorCode{};
};

// No slot is given, unlike when wearing: the card's name and the suit have to be enough to find
// it.
struct UnwearPropsCardReqMsg {
  String DefineName;
  int32_t SuitIndex{};
};
struct UnwearPropsCardRspMsg {
  int32_t ErrorCode{};
};

struct SetCurrentPropsCardSuitIndexReqMsg {
  int32_t SuitIndex{};
};
struct SetCurrentPropsCardSuitIndexRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
