#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"

namespace appcore {

// Founds, finds, joins and runs families. What changes inside the player's own family arrives by synchronisation.
class FamilyManager : public Manager<FamilyManager> {
 public:
  // The page that was found last.
  List<Shared<FamilySearchResult>> SearchResults;

  Answer<> OnCreateFamily, OnJoinFamily, OnBatchJoinFamilies, OnLeaveFamily, OnSearchFamilies, OnModifyFamilyName;
  Answer<> OnInviteJoinMyFamily, OnAcceptJoinInvite, OnRejectJoinInvite;
  // With the member's user id.
  Answer<int32_t> OnAcceptJoinRequest, OnRejectJoinRequest, OnKickout, OnModifyIdentity;
  Notice<> OnNotifyJoinFamily, OnNotifyKickedoutFamily, OnSystemMessageFamilyVipExpired;
  // The old family, then the new one; either may be empty.
  Notice<const Shared<Family>&, const Shared<Family>&> OnMyFamilyChanged;
  // With the member's user id and nickname; then the old and the new identity, or the days.
  Notice<int32_t, const std::string&> OnSystemMessageJoinFamily, OnSystemMessageLeaveFamily;
  Notice<int32_t, const std::string&, FamilyIdentity, FamilyIdentity> OnSystemMessageModifyIdentity;
  Notice<int32_t, const std::string&, int32_t> OnSystemMessageOpenFamilyVip;

  void Start();
  void Stop();

  // Empty while the player is in none.
  static const Shared<Family>& MyFamily() { return Instance().m_myFamily; }
  void SetMyFamily(Shared<Family> family);

  int32_t CreateFamily(const std::string& name) { return SendUnlessIllegal<CreateFamilyReqMsg>(name, OnCreateFamily); }
  // Asks for the page after the one held when it was found by the same condition, else for the first.
  int32_t SearchFamilies(const std::string& condition);
  int32_t JoinFamily(int64_t familyId) { return SendRequest(JoinFamilyReqMsg{familyId}); }
  int32_t BatchJoinFamilies(std::vector<int64_t> familyIds) {
    return SendRequest(BatchJoinFamiliesReqMsg{std::move(familyIds)});
  }
  // `InvalidOperation` when there are none.
  int32_t BatchJoinFamiliesBySearchResults();
  int32_t LeaveFamily() { return SendRequest(LeaveFamilyReqMsg{}); }

  int32_t InviteJoinMyFamily(int32_t invitedUserId) { return SendRequest(InviteJoinMyFamilyReqMsg{invitedUserId}); }
  int32_t AcceptJoinInvite(int64_t familyId) { return SendRequest(AcceptJoinFamilyInviteReqMsg{familyId}); }
  int32_t RejectJoinInvite(int64_t familyId) { return SendRequest(RejectJoinFamilyInviteReqMsg{familyId}); }

  // For the owner.
  int32_t AcceptJoinRequest(int32_t memberId) { return SendRequest(AcceptJoinFamilyRequestReqMsg{memberId}); }
  int32_t RejectJoinRequest(int32_t memberId) { return SendRequest(RejectJoinFamilyRequestReqMsg{memberId}); }
  int32_t Kickout(int32_t memberId) { return SendRequest(KickoutFamilyReqMsg{memberId}); }
  int32_t ModifyIdentity(int32_t memberId, FamilyIdentity identity) {
    return SendRequest(ModifyFamilyIdentityReqMsg{memberId, identity});
  }
  int32_t ModifyFamilyName(const std::string& name) { return SendRequest(ModifyFamilyNameReqMsg{name}); }

 private:
  void RelaySystemMessages();
  // Takes the family that an answer brings, and returns the code for its event.
  int32_t Enter(int32_t errorCode, const Shared<Family>& family);

  void HandleLeaveFamilyRspMsg(const LeaveFamilyRspMsg& answer);
  void HandleSearchFamiliesRspMsg(const SearchFamiliesRspMsg& answer);
  void HandleNotifyJoinFamilyMsg(const NotifyJoinFamilyMsg& notice);
  void HandleNotifyKickedoutFamilyMsg(const NotifyKickedoutFamilyMsg& notice);

  Shared<Family> m_myFamily;
  std::string m_condition;  // that the held page was asked for by
};

}  // namespace appcore
