/*
 * Queues the invitation view at lobby entry and fills it each time it opens. Opening reads the
 * player's card for the code and the count, then makes one row for each invitation mission whose
 * mail template exists. The copy button takes the code back from its label, so what is copied is
 * what the player sees.
 */
#include "client/screens/invite/UIShareView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/progression/GuideManager.h"
#include "client/screens/invite/InviteTexts.h"
#include "client/screens/invite/UIShareAwardItem.h"
#include "client/screens/mission/SevenDayPages.h"
#include "client/ui/Views.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "engine/services/Desktop.h"
#include "models/account/InviteCode.h"
#include "models/account/PlayerCard.h"
#include "views/Invite.h"

namespace client {

COMPONENT(UIShareView, m_labInviteCode, m_labCount, m_AwardItemRoot, OnClickCopy, OnClickUse);

void UIShareView::ShowShareView() {
  // Both conditions are checked when the view is queued, and OnClickUse and the opening itself do
  // not check them again.
  if (!SwitchHelper::SwitchIsOn(SwitchNames::InviteFriendBtn)) return;
  if (!GuideManager::Instance().AllGuidesIsComplete()) return;
  UIForcePopViewManager::AddPopView(views::UIShareView);
}

void UIShareView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_AwardItemRoot.CleanPool();
}

void UIShareView::DoOpenStart() {
  const Shared<PlayerCard> me = PlayerManager::MyCard();
  // Only the copy button copies: the view also opens by itself at lobby entry, and the clipboard is the player's.
  m_labInviteCode->SetText(me ? models::InviteCode::Encode(me->UserId()) : "");
  // Without a player card the view still opens, with an empty code and a count of 0.
  m_labCount->SetNumber(me ? me->InviteCount() : 0);

  // Rows are taken from the pool one by one below, so it has to be emptied first or the new rows
  // would follow the old.
  m_AwardItemRoot.CleanPool();
  auto missions = MissionsOfType(MissionType::InviteAward);
  // Stable, so missions with the same Order stay in the sequence in which MissionsOfType gave
  // them.
  std::ranges::stable_sort(missions, {}, [](const auto& record) { return record->Define()->Order; });
  for (const auto& record : missions) {
    const auto& define = record->Define();
    const auto mail = MailTemplateManager::Instance().GetMailTemplate(define->MailTemplate1);
    // The row reads the template without a null check, so a mission without one is logged and gets
    // no row; the others still show.
    if (!mail) {
      Logger::LogError("{0} names no mail template {1}", define->Name, define->MailTemplate1);
      continue;
    }
    m_AwardItemRoot.GetPoolObj().Refresh(define, mail);
  }
  UIBaseView::DoOpenStart();
}

void UIShareView::OnClickCopy() {
  Desktop::SetClipboardText(Format(Language::InviteContent(), m_labInviteCode->Text()));
  HintUtility::ShowHint(Language::ShareUrlCopySuccesss());
}

void UIShareView::OnClickUse() { UIViewManager::ShowView(views::UIShareUseCodeView); }

}  // namespace client
