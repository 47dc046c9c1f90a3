/*
 * Binds the rows of the family management view to their records and turns clicks on them into
 * FamilyManager requests. The host takes a row from its pool, sets GiveBack and calls RefreshData,
 * which must come before a click because the handlers read the stored record. A removed member or
 * an answered join request gives its row back through DoReturn once the server agrees; a refusal
 * leaves the row in place. A changed title keeps its row, which is drawn again from the record.
 */
#include "client/screens/family/FamilyRows.h"

#include "appcore/managers/social/FamilyManager.h"
#include "client/screens/family/FamilyTexts.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/FamilyIdentityExtension.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/player/PlayerBadges.h"

namespace client {

namespace {

// Holds as long as the identities run from 0 without gaps and Owner is the highest.
constexpr auto AllIdentities = static_cast<int>(FamilyIdentity::Owner) + 1;

// Every title, so that an option's index is its identity.
std::vector<std::string> IdentityOptions() {
  std::vector<std::string> options;
  options.reserve(AllIdentities);
  for (int identity = 0; identity < AllIdentities; ++identity)
    options.push_back(FamilyIdentityExtension::GetDisplayName(static_cast<FamilyIdentity>(identity)));
  return options;
}

}  // namespace

COMPONENT(FamilyMemberRow, _nickname, _identity, _kickoutBtn, OnClickIdentity, OnClickKickout);
COMPONENT(FamilyJoinRequestRow, _headIcon, _sex, _nickname, OnClickAccept, OnClickReject);
COMPONENT(FamilyLogRow, _logContent, _datetime);

void FamilyMemberRow::RefreshData(const Shared<FamilyMember>& member) {
  // The options go in before Refresh selects one of them. Refresh is separate so that a redraw
  // after an answer doesn't fill them again.
  _identity->SetOptions(IdentityOptions());
  Refresh(member);
}

void FamilyMemberRow::Refresh(const Shared<FamilyMember>& member) {
  _familyMember = member;
  _nickname->Refresh(member->NickName(), member->IsValidVip(), member->VipLevel());
  // A title from the wire that names none selects nothing, rather than the first.
  const auto identity = static_cast<int>(member->Identity());
  // Selecting without notice keeps a redraw from passing for the player's own choice, which would
  // send a request.
  if (identity >= 0 && identity < AllIdentities)
    _identity->SetValueWithoutNotify(identity);
  else
    _identity->GetNode().Set("value", -1);
  const auto& family = FamilyManager::MyFamily();
  // The owner can't be removed, so that row's button is off.
  _kickoutBtn->SetInteractable(!family || member->UserId() != family->OwnerId());
}

void FamilyMemberRow::OnClickIdentity(int index) {
  // Drops an index that names no title, such as -1. Choosing the title already held sends nothing
  // either.
  if (index < 0 || index >= AllIdentities) return;
  const auto identity = static_cast<FamilyIdentity>(index);
  if (identity == _familyMember->Identity()) return;
  FamilyManager& families = FamilyManager::Instance();
  // Either way the chooser shows the title that the record holds once the answer is in.
  const auto showRecorded = [this] { Refresh(_familyMember); };
  const bool sent = Request(
      EnabledScope(), families.OnModifyIdentity, families.ModifyIdentity(_familyMember->UserId(), identity),
      [showRecorded] {
        showRecorded();
        HintUtility::ShowHint(Language::ModifyIdentitySuccess());
      },
      [showRecorded](int32_t) { showRecorded(); });
  // Without a request there is no answer to wait for, so the chooser is put back here.
  if (!sent) showRecorded();
}

void FamilyMemberRow::OnClickKickout() {
  const std::string question = Language::KickoutFamilyConfirmText(_familyMember->NickName());
  ConfirmDialogView::Confirm(question,
                             Bind(this,
                                  [this](bool confirmed) {
                                    if (!confirmed) return;
                                    FamilyManager& families = FamilyManager::Instance();
                                    // The row goes back to the pool on success; until then it
                                    // stays in the list.
                                    Request(EnabledScope(), families.OnKickout,
                                            families.Kickout(_familyMember->UserId()), [this] { DoReturn(); });
                                  }),
                             true, Language::Confirm(), Language::ThinkTwice());
}

void FamilyJoinRequestRow::RefreshData(const Shared<FamilyJoinRequest>& request) {
  // Kept because both answers name the player by the request's user id.
  _joinRequest = request;
  _nickname->Refresh(request->NickName(), request->IsValidVip(), request->VipLevel());
  _sex->SetSex(request->Sex());
  _headIcon->Refresh(request->UserId(), request->HeadIcon(), request->HeadFrame());
}

void FamilyJoinRequestRow::OnClickAccept() {
  FamilyManager& families = FamilyManager::Instance();
  Request(EnabledScope(), families.OnAcceptJoinRequest, families.AcceptJoinRequest(_joinRequest->UserId()),
          [this] { DoReturn(); });
}

void FamilyJoinRequestRow::OnClickReject() {
  FamilyManager& families = FamilyManager::Instance();
  Request(EnabledScope(), families.OnRejectJoinRequest, families.RejectJoinRequest(_joinRequest->UserId()),
          [this] { DoReturn(); });
}

void FamilyLogRow::RefreshData(const Shared<FamilyLog>& log) {
  _logContent->SetText(log->Content());
  // The timestamp counts seconds from the Unix epoch: 86400 is 1970-01-02 00:00:00 in UTC, then
  // moved to the local zone.
  const DateTime time = DateTime::UnixEpoch().AddSeconds(static_cast<double>(log->Timestamp())).ToLocalTime();
  _datetime->SetText(time.ToString("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace client
