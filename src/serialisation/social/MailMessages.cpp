/*
 * Numbers the mail requests and their answers.
 */
#include "serialisation/social/MailMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1073, ReadMailReqMsg, MailId);
MESSAGE(1074, ReadMailRspMsg, ErrorCode);

MESSAGE(1075, TakeMailAttachmentsReqMsg, MailId);
MESSAGE(1076, TakeMailAttachmentsRspMsg, ErrorCode);

// The single removal has lower numbers than the pairs above it, so the order of lines is not that
// of numbers.
MESSAGE(1071, RemoveMailReqMsg, MailId);
MESSAGE(1072, RemoveMailRspMsg, ErrorCode);

MESSAGE(1381, BatchRemoveMailsReqMsg, MailIds);
MESSAGE(1382, BatchRemoveMailsRspMsg, ErrorCode);

}  // namespace serialisation
