#pragma once

#include "common/records/Record.h"

namespace models {

enum class MailState : int32_t { Unread, Read, HasTaken };

class Mail : public SyncRecord {
 public:
  OBSERVED(int32_t, MailId);
  OBSERVED(String, Title);
  OBSERVED(String, Content);
  OBSERVED(String, Award);  // empty when nothing is attached
  OBSERVED(MailState, State);
  OBSERVED(int64_t, ReceiveTimestamp);
  OBSERVED(int64_t, ExpiredTimestamp);

  // These do not travel.
  OBSERVED(DateTime, ReceiveTime);
  OBSERVED(DateTime, ExpiredTime);

  static void Describe(Rules<Mail>& rules);
};

}  // namespace models
