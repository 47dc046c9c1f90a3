/*
 * Names the mail states, lists a mail's members, and pairs its local times of receipt and expiry
 * with the timestamps that travel, each pair by its own rule.
 */
#include "models/social/mail/Mail.h"

#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"

namespace models {

ENUM_NAMES(MailState, Unread, Read, HasTaken);
RECORD(Mail, SyncId, UserId, MailId, Title, Content, Award, State, ReceiveTimestamp, ExpiredTimestamp, Local,
       ReceiveTime, ExpiredTime);

void Mail::Describe(Rules<Mail>& rules) {
  rules.For(&Mail::UserId).Announces({"DbHashCode"});
  TimestampTwin<&Mail::ReceiveTime, &Mail::ReceiveTimestamp>(rules);
  TimestampTwin<&Mail::ExpiredTime, &Mail::ExpiredTimestamp>(rules);
}

}  // namespace models
