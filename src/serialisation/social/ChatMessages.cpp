/*
 * Numbers five ways to send a line, one shared failure and the delivery message. The channel is
 * told by the number, and the senders are not consecutive: fight is 1154 and family is 1319.
 */
#include "serialisation/social/ChatMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1067, SendChatToPlayerMsg, ReceiverId, Content, ContentType);
MESSAGE(1068, SendChatToRoomMsg, Content, ContentType);
MESSAGE(1069, SendChatToWorldMsg, Content, ContentType);
MESSAGE(1154, SendChatToFightMsg, Content, ContentType);
MESSAGE(1319, SendChatToFamilyMsg, Content, ContentType);
MESSAGE(1169, SendChatFailMsg, ErrorCode);

MESSAGE(1070, ReceiveChatMessageMsg, Message);

}  // namespace serialisation
