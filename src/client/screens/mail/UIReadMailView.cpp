/*
 * Shows the text and attachments of a single mail and asks the server to mark it as read.
 * DoResetOpening wipes the content, so a mail set before the opening would be lost. Attachments
 * are drawn by the same MailAttachments that the mail list's panel uses.
 */
#include "client/screens/mail/UIReadMailView.h"

#include "appcore/managers/social/MailManager.h"
#include "client/screens/award/UIAwardItem.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/mail/MailRows.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

void UIReadMailView::SetMail(const Shared<Mail>& mail) {
  _mail = mail;
  _content->SetText(mail->Content());
  MailAttachments().Show(*mail, _awardItemParent, *_takeBtn);
  MailManager& mails = MailManager::Instance();
  // Nothing here remembers a pending request: each call with a mail that is still unread sends
  // another.
  if (mail->State() == MailState::Unread) Request(mails.OnReadMail, mails.ReadMail(mail->MailId()), [] {});
}

void UIReadMailView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  ClearAwardsItem();
  _content->SetText("");
  _takeBtn->SetActive(false);
  _mail = nullptr;
}

// Gives back only the award cells; the text and _mail stay until the next DoResetOpening.
void UIReadMailView::DoCloseComplete() {
  ClearAwardsItem();
  UIBaseView::DoCloseComplete();
}

void UIReadMailView::ClearAwardsItem() { _awardItemParent.CleanPool(); }

void UIReadMailView::OnClickTakeAttachments() {
  if (!_mail) return;
  MailManager& mails = MailManager::Instance();
  Request(mails.OnTakeMailAttachments, mails.TakeMailAttachments(_mail->MailId()), [this, award = _mail->Award()] {
    _takeBtn->SetInteractable(false);
    if (!award.empty()) UIAwardView::ShowAwardView(Split(award, ','), Language::AwardPreview());
  });
}

COMPONENT(UIReadMailView, _content, _takeBtn, _awardItemParent, OnClickTakeAttachments);

}  // namespace client
