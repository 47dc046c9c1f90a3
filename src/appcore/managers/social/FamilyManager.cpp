#include "appcore/managers/social/FamilyManager.h"

#include "appcore/sync/ClientSyncManager.h"

namespace appcore {

void FamilyManager::Start() {
  Handle<CreateFamilyRspMsg>(
      [this](const CreateFamilyRspMsg& answer) { OnCreateFamily(*this, Enter(answer.ErrorCode, answer.Family)); });
  Handle<AcceptJoinFamilyInviteRspMsg>([this](const AcceptJoinFamilyInviteRspMsg& answer) {
    OnAcceptJoinInvite(*this, Enter(answer.ErrorCode, answer.Family));
  });
  Handle(&FamilyManager::HandleLeaveFamilyRspMsg);
  Handle(&FamilyManager::HandleSearchFamiliesRspMsg);
  Handle(&FamilyManager::HandleNotifyJoinFamilyMsg);
  Handle(&FamilyManager::HandleNotifyKickedoutFamilyMsg);
  Relay<JoinFamilyRspMsg>(OnJoinFamily);
  Relay<BatchJoinFamiliesRspMsg>(OnBatchJoinFamilies);
  Relay<AcceptJoinFamilyRequestRspMsg>(OnAcceptJoinRequest, &AcceptJoinFamilyRequestRspMsg::MemberId);
  Relay<RejectJoinFamilyRequestRspMsg>(OnRejectJoinRequest, &RejectJoinFamilyRequestRspMsg::MemberId);
  Relay<KickoutFamilyRspMsg>(OnKickout, &KickoutFamilyRspMsg::MemberId);
  Relay<ModifyFamilyIdentityRspMsg>(OnModifyIdentity, &ModifyFamilyIdentityRspMsg::MemberId);
  Relay<ModifyFamilyNameRspMsg>(OnModifyFamilyName);
  Relay<InviteJoinMyFamilyRspMsg>(OnInviteJoinMyFamily);
  Relay<RejectJoinFamilyInviteRspMsg>(OnRejectJoinInvite);
  RelaySystemMessages();
}

void FamilyManager::RelaySystemMessages() {
  using Joined = SystemMessageJoinFamilyMsg;
  using Left = SystemMessageLeaveFamilyMsg;
  using Titled = SystemMessageModifyFamilyIdentityMsg;
  using Vip = SystemMessageOpenFamilyVipMsg;
  Relay<Joined>(OnSystemMessageJoinFamily, &Joined::MemberId, &Joined::NickName);
  Relay<Left>(OnSystemMessageLeaveFamily, &Left::MemberId, &Left::NickName);
  Relay<Titled>(OnSystemMessageModifyIdentity, &Titled::MemberId, &Titled::NickName, &Titled::OldIdentity,
                &Titled::NewIdentity);
  Relay<Vip>(OnSystemMessageOpenFamilyVip, &Vip::MemberId, &Vip::NickName, &Vip::Days);
  Relay<SystemMessageFamilyVipExpiredMsg>(OnSystemMessageFamilyVipExpired);
}

void FamilyManager::Stop() {
  SetMyFamily(nullptr);
  SearchResults.clear();
  m_condition.clear();
  Manager::Stop();
}

void FamilyManager::SetMyFamily(Shared<Family> family) {
  if (family == m_myFamily) return;
  const Shared<Family> old = std::exchange(m_myFamily, family);
  if (old) ClientSyncManager::Instance().RemoveSyncObject(old);
  if (family) ClientSyncManager::Instance().AddSyncObject(family);
  OnMyFamilyChanged(*this, old, family);
}

int32_t FamilyManager::SearchFamilies(const std::string& condition) {
  // The held page goes on only from a page found the same way; a new condition starts at the first.
  const bool goesOn = condition == m_condition && !SearchResults.empty();
  const int32_t code = SendRequest(SearchFamiliesReqMsg{condition, goesOn ? SearchResults.back()->FamilyId : 0});
  if (code == EC::Success) m_condition = condition;
  return code;
}

int32_t FamilyManager::BatchJoinFamiliesBySearchResults() {
  std::vector<int64_t> ids;
  for (const auto& found : SearchResults) ids.push_back(found->FamilyId);
  return ids.empty() ? EC::InvalidOperation : BatchJoinFamilies(std::move(ids));
}

int32_t FamilyManager::Enter(int32_t errorCode, const Shared<Family>& family) {
  if (errorCode != EC::Success) return errorCode;
  if (!family) return EC::Internal;  // the screens count on a family after a success
  SetMyFamily(family);
  return EC::Success;
}

void FamilyManager::HandleLeaveFamilyRspMsg(const LeaveFamilyRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) SetMyFamily(nullptr);
  OnLeaveFamily(*this, answer.ErrorCode);
}

void FamilyManager::HandleSearchFamiliesRspMsg(const SearchFamiliesRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) SearchResults = answer.SearchResults;
  OnSearchFamilies(*this, answer.ErrorCode);
}

void FamilyManager::HandleNotifyJoinFamilyMsg(const NotifyJoinFamilyMsg& notice) {
  if (!notice.Family) return;
  SetMyFamily(notice.Family);
  OnNotifyJoinFamily(*this);
}

void FamilyManager::HandleNotifyKickedoutFamilyMsg(const NotifyKickedoutFamilyMsg&) {
  SetMyFamily(nullptr);
  OnNotifyKickedoutFamily(*this);
}

}  // namespace appcore
