/*
 * Lists the members of the lucky draw's winners and prize rows.
 */
#include "models/social/Koi.h"

#include "common/records/Describe.h"

namespace models {

RECORD(KoiDrawRecord, Id, UserId, NickName, Amount);
JSON_RECORD(KoiAward, Id, Probability, AmountRange, IsVisible, MaxCount);

}  // namespace models
