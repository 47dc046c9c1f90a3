/*
 * Ties the answer to each kind of mail request to its own event; no mail is changed here.
 */
#include "appcore/managers/social/MailManager.h"

namespace appcore {

void MailManager::Start() {
  Relay<ReadMailRspMsg>(OnReadMail);
  Relay<TakeMailAttachmentsRspMsg>(OnTakeMailAttachments);
  Relay<RemoveMailRspMsg>(OnDeleteMail);
  Relay<BatchRemoveMailsRspMsg>(OnBatchDeleteMails);
}

}  // namespace appcore
