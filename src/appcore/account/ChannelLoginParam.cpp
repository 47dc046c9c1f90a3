/*
 * Lists the fields that make up the JSON form of a channel's sign-in result.
 */
#include "appcore/account/ChannelLoginParam.h"

#include "common/records/Describe.h"

namespace appcore {

JSON_RECORD(ChannelLoginParam, Bind, Success, AccountType, Account, RawRequest);

}  // namespace appcore
