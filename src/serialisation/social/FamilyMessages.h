#pragma once

#include "models/social/family/Family.h"
#include "models/social/family/FamilyListing.h"

namespace serialisation {

struct CreateFamilyReqMsg {
  String Name;
};
struct CreateFamilyRspMsg {
  int32_t ErrorCode{};
  Shared<models::Family> Family;
};

// Only asks: membership comes with `NotifyJoinFamilyMsg`.
struct JoinFamilyReqMsg {
  int64_t FamilyId{};
};
struct JoinFamilyRspMsg {
  int32_t ErrorCode{};
};
struct BatchJoinFamiliesReqMsg {
  List<int64_t> FamilyIds;
};
struct BatchJoinFamiliesRspMsg {
  int32_t ErrorCode{};
};
struct NotifyJoinFamilyMsg {
  Shared<models::Family> Family;
};

// The owner's leaving dissolves the family.
struct LeaveFamilyReqMsg {};
struct LeaveFamilyRspMsg {
  int32_t ErrorCode{};
};

struct KickoutFamilyReqMsg {
  int32_t MemberId{};
};
struct KickoutFamilyRspMsg {
  int32_t ErrorCode{};
  int32_t MemberId{};
};
struct NotifyKickedoutFamilyMsg {};

struct SearchFamiliesReqMsg {
  String Condition;    // empty to browse
  int64_t FamilyId{};  // the last of the previous page; 0 for the first page
};
struct SearchFamiliesRspMsg {
  int32_t ErrorCode{};
  List<Shared<FamilySearchResult>> SearchResults;
};

// What every member is told, for the family's chat.
struct SystemMessageJoinFamilyMsg {
  int32_t MemberId{};
  String NickName;
};
struct SystemMessageModifyFamilyIdentityMsg {
  int32_t MemberId{};
  String NickName;
  FamilyIdentity OldIdentity{};
  FamilyIdentity NewIdentity{};
};
struct SystemMessageLeaveFamilyMsg {
  int32_t MemberId{};
  String NickName;
};
struct SystemMessageOpenFamilyVipMsg {
  int32_t MemberId{};
  String NickName;
  int32_t Days{};
};
struct SystemMessageFamilyVipExpiredMsg {};

}  // namespace serialisation
