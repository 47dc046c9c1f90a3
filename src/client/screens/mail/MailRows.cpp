/*
 * Fills the rows of the mail list and the panel that shows one mail in full. A row follows its
 * mail's state through a subscription and reports clicks as events, leaving selection and batch
 * delete to its owner. The panel sends its own requests for reading, taking and deleting.
 * MailAttachments draws the award cells and sets up the take button for any view that shows a
 * mail.
 */
#include "client/screens/mail/MailRows.h"

#include "appcore/managers/social/MailManager.h"
#include "client/screens/award/UIAwardItem.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/mail/MailTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/config/DefineManager.h"
#include "common/records/MemberName.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/AwardDefine.h"
#include "models/general/TimeSpanExtensions.h"

namespace client {

namespace {

// The server's clock, which UIMailView also uses to leave out expired mails, so the texts and the
// list agree whatever the device clock says.
int64_t Now() { return ServerTimestamp::Instance().Now(); }

// Negative spans count as zero: a mail that expired 5 seconds ago has 0 left, not -5.
std::string Span(int64_t seconds) {
  return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(seconds, 0))),
                                              false);
}

}  // namespace

std::string MailReceivedText(const Mail& mail) {
  return Language::MailRecvTimeFormat(Span(Now() - mail.ReceiveTimestamp()));
}

std::string MailExpiresText(const Mail& mail) {
  return Language::MailExpireTimeFormat(Span(mail.ExpiredTimestamp() - Now()));
}

// Drops the subscription to the previous mail first, since a reused row would otherwise still
// react to it. The two time texts are computed here only and do not advance while the row is
// shown.
void UIMailTitleItem::SetData(const Shared<Mail>& mail, bool toDelete) {
  m_watch.Clear();
  m_mail = mail;
  _title->SetText(mail->Title());
  _recvTime->SetText(MailReceivedText(*mail));
  _expiredTime->SetText(MailExpiresText(*mail));
  UpdateState(mail->State());
  // Set without notifying, because filling a row must not look like the player marking the mail.
  _togCheck->SetIsOnWithoutNotify(toDelete);
  m_watch.Add(mail->PropertyChanged, this, &UIMailTitleItem::MailPropertyChanged);
}

void UIMailTitleItem::Clean() {
  _togCheck->SetIsOnWithoutNotify(false);
  _togRead->SetIsOnWithoutNotify(false);
  Selection().SetIsOnWithoutNotify(false);
  m_watch.Clear();
  m_mail = nullptr;
}

void UIMailTitleItem::UpdateState(MailState state) {
  _togRead->SetIsOnWithoutNotify(state != MailState::Unread);
  _unreadMark->SetActive(state == MailState::Unread);
}

void UIMailTitleItem::MailPropertyChanged(ObservableRecord& mail, std::string_view name) {
  // The cast holds because m_watch subscribes only to the PropertyChanged of a Mail.
  if (name == MemberName<Mail>(&Mail::State)) UpdateState(static_cast<Mail&>(mail).State());
}

void UIMailTitleItem::OnClickDelete(bool on) {
  if (m_mail) OnClickDeleteMailEvent(on, m_mail->MailId());
}

void UIMailTitleItem::OnCheckChange() {
  if (m_mail) OnChecked(*this);
}

void MailAttachments::Show(const Mail& mail, PooledRows<UIAwardItem>& cells, Button& take) {
  cells.CleanPool();
  take.SetActive(false);
  if (mail.Award().empty()) return;
  const DefineManager& defines = DefineManager::Instance();
  for (const std::string& name : Split(mail.Award(), ',')) {
    // Two checks: the name must be a known define, and it must also yield an AwardDefine.
    if (!defines.IsDefine(name)) continue;
    if (const auto award = defines.GetDefine<AwardDefine>(name)) cells.GetPoolObj().Refresh(*award, false);
  }
  take.SetActive(true);
  // Attachments already taken leave the button visible but disabled.
  take.SetInteractable(mail.State() != MailState::HasTaken);
}

void UIMailDetailPanel::SetMail(const Shared<Mail>& mail) {
  _mail = mail;
  _title->SetText(mail->Title());
  _content->SetText(mail->Content());
  _labTimeout->SetText(Language::MailTimeOut(MailExpiresText(*mail)));
  MailAttachments().Show(*mail, _awardItemParent, *_takeBtn);
  // UIMailView selects a mail again whenever the box changes. If mail 7 is still unread because
  // its request is pending, m_readAsked is 7 and no second request goes out. A failure sets it
  // back to 0, so the next SetMail may ask again.
  if (mail->State() != MailState::Unread || m_readAsked == mail->MailId()) return;
  MailManager& mails = MailManager::Instance();
  m_readAsked = mail->MailId();
  Request(
      EnabledScope(), mails.OnReadMail, mails.ReadMail(mail->MailId()), [] {}, [this](int32_t) { m_readAsked = 0; });
}

void UIMailDetailPanel::Clear() {
  _awardItemParent.CleanPool();
  _mail = nullptr;
  m_readAsked = 0;
}

void UIMailDetailPanel::OnClickTakeAttachments() {
  if (!_mail) return;
  MailManager& mails = MailManager::Instance();
  // The award text is copied at the press, so the award view lists what was asked for even if
  // _mail has changed by the time the answer comes.
  Request(EnabledScope(), mails.OnTakeMailAttachments, mails.TakeMailAttachments(_mail->MailId()),
          [this, award = _mail->Award()] {
            _takeBtn->SetInteractable(false);
            if (!award.empty()) UIAwardView::ShowAwardView(Split(award, ','), Language::GetAward());
          });
}

// The mail is the one shown when the button is pressed, whatever the list shows by the time the player confirms.
void UIMailDetailPanel::OnClickDelete() {
  if (!_mail) return;
  ConfirmDialogView::Confirm(Language::DeleteMailConfirm(), [this, id = _mail->MailId()](bool confirmed) {
    MailManager& mails = MailManager::Instance();
    // Nothing is done on success, as UIMailView rebuilds its list when the mail is removed from
    // the record.
    if (confirmed) Request(EnabledScope(), mails.OnDeleteMail, mails.DeleteMail(id), [] {});
  });
}

COMPONENT(UIMailTitleItem, _title, _recvTime, _expiredTime, _unreadMark, _togCheck, _togRead, OnClickDelete,
          OnCheckChange);
COMPONENT(UIMailDetailPanel, _title, _labTimeout, _content, _takeBtn, _awardItemParent, OnClickTakeAttachments,
          OnClickDelete);

}  // namespace client
