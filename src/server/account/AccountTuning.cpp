/*
 * Reads the limits on sign-ins, codes and password hashes from a JSON table.
 */
#include "server/account/AccountTuning.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace server {

JSON_RECORD(AccountTuning, SmsCodeInterval, SmsCodesPerHour, WrongSmsCodesPerDay, WrongSmsCodesPerAddress,
            FreeSignInFailures, FirstSignInDelay, LongestSignInDelay, SignInFailuresKept, KnownSignInDevices,
            WaitingPasswordChecks, LongestPasswordWait, LongestPasswordTurnWait, SeasonedAccountAge, SeasonedShare,
            YoungShare, OthersShare, HashesPerConnection, HashesPerAddress, HashWindow, MinorsDailyPlayTime);

// Hands out a reference into the object that the manager's result points to, not a copy, so a
// caller does not own it.
const AccountTuning& AccountTuning::Get() {
  return *ConfigManager::Instance().Get<AccountTuning>("Server/AccountTuning.json");
}

}  // namespace server
