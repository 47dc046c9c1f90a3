/*
 * Declares the mail messages, whose answers carry an error code and no mail id.
 */
#pragma once

#include "models/social/mail/Mail.h"

namespace serialisation {

struct ReadMailReqMsg {
  int32_t MailId{};
};
struct ReadMailRspMsg {
  int32_t ErrorCode{};
};

struct TakeMailAttachmentsReqMsg {
  int32_t MailId{};
};
struct TakeMailAttachmentsRspMsg {
  int32_t ErrorCode{};
};

struct RemoveMailReqMsg {
  int32_t MailId{};
};
struct RemoveMailRspMsg {
  int32_t ErrorCode{};
};

struct BatchRemoveMailsReqMsg {
  List<int32_t> MailIds;
};
// One code answers for the whole list, so it cannot tell which of several mails failed.
struct BatchRemoveMailsRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
