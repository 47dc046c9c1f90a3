#pragma once

#include "common/records/Record.h"

namespace server {

// What strangers may try against accounts. Times are in milliseconds.
struct AccountTuning {
  static const AccountTuning& Get();

  int32_t SmsCodeInterval{};          // between two codes to one number, or to one connection
  int32_t SmsCodesPerHour{};          // to one number, or to one connection
  int32_t WrongSmsCodesPerDay{};      // from one connection, whichever numbers and codes they were for
  int32_t WrongSmsCodesPerAddress{};  // in a day, from all its connections

  int32_t FreeSignInFailures{};  // of an account from a source, or a connection, before the delays begin
  int32_t FirstSignInDelay{};    // after the first failure beyond those; each further one doubles it
  int32_t LongestSignInDelay{};
  int32_t SignInFailuresKept{};  // after the last failure
  int32_t KnownSignInDevices{};  // kept with an account, each counting its failures apart from those of all others

  // Sign-ins and new passwords waiting for the hashing threads, beyond which one gives way or is refused at once; and
  // how long one may wait for its turn before it is refused: once its address has had a turn since it came, or else
  // the longer wait, which a round of every group's turn takes at most beside a crowd in every group.
  int32_t WaitingPasswordChecks{};
  int32_t LongestPasswordWait{};
  int32_t LongestPasswordTurnWait{};
  // In seconds: from an account's registration until its sign-ins are served before those of younger accounts. A crowd
  // makes its throw-away accounts in minutes (1,200 in 38 s on four cores), so those made within the day of a crowd
  // are younger than every player who had come before it, and a stranger who would rank with the players must have
  // made his accounts a day before he uses them, every one counted by the budgets of registrations.
  int32_t SeasonedAccountAge{};
  // Of each round of hashes while all ranks wait: seasoned accounts' sign-ins, young accounts', and the rest. Each
  // higher rank has twice the next, so that crowds of the lower ranks take three of each seven hashes at most
  // from the highest, and none is starved; a registering newcomer's own sign-in, a young account's, so passes ahead of
  // a crowd's registrations.
  int32_t SeasonedShare{};
  int32_t YoungShare{};
  int32_t OthersShare{};

  // The slow hashes of registering and binding, for one connection and for one address, in a window: past the first a
  // connection is refused, past the second an address's hashes wait below all others.
  int32_t HashesPerConnection{};
  int32_t HashesPerAddress{};
  int32_t HashWindow{};

  int32_t MinorsDailyPlayTime{};  // in seconds: a minor's time in the game each day
};

}  // namespace server
