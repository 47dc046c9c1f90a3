/*
 * Defines how a family's members and name are managed, and two ways into a family. In one a player
 * asks and the family decides, so the decision names a MemberId. In the other the family invites
 * and the player decides, so the decision names a FamilyId.
 */
#pragma once

#include "models/social/family/Family.h"

namespace serialisation {

struct AcceptJoinFamilyRequestReqMsg {
  int32_t MemberId{};
};
struct AcceptJoinFamilyRequestRspMsg {
  int32_t ErrorCode{};
  int32_t MemberId{};
};

struct RejectJoinFamilyRequestReqMsg {
  int32_t MemberId{};
};
struct RejectJoinFamilyRequestRspMsg {
  int32_t ErrorCode{};
  int32_t MemberId{};
};

struct ModifyFamilyIdentityReqMsg {
  int32_t MemberId{};
  FamilyIdentity Identity{};
};
struct ModifyFamilyIdentityRspMsg {
  int32_t ErrorCode{};
  int32_t MemberId{};
};

struct ModifyFamilyNameReqMsg {
  String Name;
};
struct ModifyFamilyNameRspMsg {
  int32_t ErrorCode{};
};

struct InviteJoinMyFamilyReqMsg {
  int32_t InvitedUserId{};
};
struct InviteJoinMyFamilyRspMsg {
  int32_t ErrorCode{};
};

struct AcceptJoinFamilyInviteReqMsg {
  // Family ids have 64 bits where member ids have 32, so a family id must not be held in a member
  // id's type.
  int64_t FamilyId{};
};
struct AcceptJoinFamilyInviteRspMsg {
  int32_t ErrorCode{};
  // Accepting an invitation answers with the family itself, a field that JoinFamilyRspMsg does not
  // have.
  Shared<models::Family> Family;
};

struct RejectJoinFamilyInviteReqMsg {
  int64_t FamilyId{};
};
struct RejectJoinFamilyInviteRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
