#pragma once

#include "client/ui/binding/PooledRows.h"
#include "engine/widgets/Toggle.h"
#include "models/social/mail/Mail.h"

namespace client {

class UIAwardItem;

// How long ago a mail came, and how long it has left, in days, hours and minutes.
std::string MailReceivedText(const Mail& mail);
std::string MailExpiresText(const Mail& mail);

// One mail in the list. Its own toggle selects it; its box marks it for the batch delete.
class UIMailTitleItem : public Component {
 public:
  Event<bool, int32_t> OnClickDeleteMailEvent;  // (marked, mail id)
  Event<UIMailTitleItem&> OnChecked;

  void SetData(const Shared<Mail>& mail, bool toDelete);
  void Clean();
  const Shared<Mail>& GetMail() const { return m_mail; }
  Toggle& Selection() { return *GetComponent<Toggle>(); }

 private:
  void UpdateState(MailState state);
  void MailPropertyChanged(ObservableRecord& mail, std::string_view name);
  void OnClickDelete(bool on);
  void OnCheckChange();

  Ref<Label> _title;
  Ref<Label> _recvTime;
  Ref<Label> _expiredTime;
  Ref<Node> _unreadMark;
  Ref<Toggle> _togCheck;
  Ref<Toggle> _togRead;
  Shared<Mail> m_mail;
  Subscriptions m_watch;
};

// What is attached to a mail, as award cells, and the button that takes it.
class MailAttachments {
 public:
  // Hides the button when nothing is attached; names without an award are left out.
  void Show(const Mail& mail, PooledRows<UIAwardItem>& cells, Button& take);
};

// The mail chosen in the list, read in full.
class UIMailDetailPanel : public Component {
 public:
  void SetMail(const Shared<Mail>& mail);
  void Clear();

 private:
  void OnClickTakeAttachments();
  void OnClickDelete();

  Ref<Label> _title;
  Ref<Label> _labTimeout;
  Ref<Label> _content;
  Ref<Button> _takeBtn;
  PooledRows<UIAwardItem> _awardItemParent;
  Shared<Mail> _mail;
  int32_t m_readAsked = 0;  // the mail whose reading is on its way
};

}  // namespace client
