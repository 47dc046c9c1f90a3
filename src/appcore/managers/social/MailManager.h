#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/social/MailMessages.h"

namespace appcore {

// What the player does with mails. The mails themselves are part of the player, and no answer says which it is about.
class MailManager : public Manager<MailManager> {
 public:
  Answer<> OnReadMail, OnTakeMailAttachments, OnDeleteMail, OnBatchDeleteMails;

  void Start();

  int32_t ReadMail(int32_t mailId) { return SendRequest(ReadMailReqMsg{mailId}); }
  int32_t TakeMailAttachments(int32_t mailId) { return SendRequest(TakeMailAttachmentsReqMsg{mailId}); }
  int32_t DeleteMail(int32_t mailId) { return SendRequest(RemoveMailReqMsg{mailId}); }
  int32_t BatchDeleteMails(std::vector<int32_t> mailIds) {
    return SendRequest(BatchRemoveMailsReqMsg{std::move(mailIds)});
  }
};

}  // namespace appcore
