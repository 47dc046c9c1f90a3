/*
 * Issues six-digit codes for phone numbers and redeems them. SendCode checks the limits of the
 * number and of the sender, then stores a code in the ledger that To picks; Redeem looks in the
 * ledger picked the same way, and charges wrong guesses to the connection and its address.
 */
#include "server/account/SmsCodes.h"

#include <iostream>

#include "common/bytes/FastBinary.h"
#include "common/core/time/Clock.h"
#include "common/crypto/SecureRandom.h"
#include "models/account/Telephone.h"
#include "serialisation/account/SignInMessages.h"
#include "server/account/AccountStore.h"
#include "server/account/AccountTuning.h"

namespace server {
namespace {

constexpr int32_t ValiditySeconds = 300, Guesses = 5;
constexpr int64_t Hour = 3'600'000, Day = 24 * Hour;

}  // namespace

FEATURE(SmsCodes);

void SmsCodes::Start() { Handle(&SmsCodes::SendCode); }

SmsCodes::Sources SmsCodes::SourcesOf(Session& session, int64_t now) {
  const std::string address = session.Address();
  return {&session.Keep<Source>(), &m_addresses.FindOrAdd(address, now, address)};
}

// Asked anew at each call: a code sent while the session counted as the owner's is not found if it
// no longer does when redeeming.
Ledger<std::string, SmsCodes::Sending>& SmsCodes::To(const Session& session, const std::string& phoneAccount) {
  return OwnsAccount(session, phoneAccount) ? m_toOwners : m_toOthers;
}

bool SmsCodes::Sources::MayGuess(int64_t now) const {
  const AccountTuning& tuning = AccountTuning::Get();
  return Connection->Wrong.CountAt(now) < tuning.WrongSmsCodesPerDay &&
         Address->Wrong.CountAt(now) < tuning.WrongSmsCodesPerAddress;
}

SendSmsAuthCodeRspMsg SmsCodes::SendCode(Session& session, const SendSmsAuthCodeReqMsg& request) {
  Require(!session.HasEnded(), EC::SystemBusy);  // its code would reach nobody
  const AccountTuning& tuning = AccountTuning::Get();
  const std::string account = PhoneAccount(request.NationCode, request.Mobile);
  const int64_t now = Clock::MonotonicMilliseconds();
  Sending& toNumber = To(session, account).FindOrAdd(account, now, session.Address());
  const Sources from = SourcesOf(session, now);
  Source& sender = *from.Connection;

  // Too many wrong guesses also stop new codes. The hourly count and the interval below go by
  // number and connection, not by address.
  Require(from.MayGuess(now), EC::OutOfMaxSmsAuthCodeSendCountDaily);
  Require(toNumber.Sent.CountAt(now) < tuning.SmsCodesPerHour && sender.Sent.CountAt(now) < tuning.SmsCodesPerHour,
          EC::OutOfMaxSmsAuthCodeSendCountDaily);
  Require(now - toNumber.LastSent >= tuning.SmsCodeInterval && now - sender.LastSent >= tuning.SmsCodeInterval,
          EC::SendSmsAuthCodeFail);

  // The remainder is padded with zeros to six digits: 42 becomes "000042".
  const std::string code = ToText(FastBinaryConverter::To<uint32_t>(SecureRandomBytes(4)) % 1'000'000, "D6");
  // Replaces an earlier code, which stops working even if it had time left. The guesses start
  // again at 5, but the sources' wrong counts stay.
  toNumber.Code = Issued{code, now + ValiditySeconds * 1000, Guesses};
  for (int64_t* last : {&toNumber.LastSent, &sender.LastSent}) *last = now;
  toNumber.Sent.Add(now, Hour);
  sender.Sent.Add(now, Hour);
  const int64_t waits = now + tuning.SmsCodeInterval;
  // The entry must outlast the code, the hourly window and the interval, or forgetting it early
  // would lift a limit.
  toNumber.KeptUntil = std::max({toNumber.KeptUntil, toNumber.Code->ExpiresAt, toNumber.Sent.Ends, waits});
  sender.KeptUntil = std::max({sender.KeptUntil, sender.Sent.Ends, waits});
  Text(account, "your code is " + code);
  return {.ValidityTime = ValiditySeconds};
}

// Printed rather than logged: the console stands in for the phone.
void SmsCodes::Text(const std::string& phoneAccount, const std::string& text) {
  std::cout << Format("SMS to {0}: {1}", phoneAccount, text) << std::endl;
}

void SmsCodes::Redeem(Session& session, const std::string& phoneAccount, const std::string& code) {
  const int64_t now = Clock::MonotonicMilliseconds();
  Sending* toNumber = To(session, phoneAccount).Find(phoneAccount, now);
  std::optional<Issued>* issued = toNumber ? &toNumber->Code : nullptr;
  // With no live code, the call ends before any guess is counted. The refusals in this method
  // share one error, so the caller cannot tell them apart.
  Require(issued && *issued && now < (*issued)->ExpiresAt, EC::SmsAuthCodeError);
  const Sources from = SourcesOf(session, now);
  Require(from.MayGuess(now), EC::SmsAuthCodeError);
  if ((*issued)->Code == Trim(code)) {
    // Removed at once, so that the same code cannot be redeemed twice.
    issued->reset();
    return;
  }
  for (Source* source : {from.Connection, from.Address}) {
    source->Wrong.Add(now, Day);
    source->KeptUntil = std::max(source->KeptUntil, source->Wrong.Ends);
  }
  // The fifth wrong guess drops the code, and even the right one is then refused until another is
  // sent.
  if (--(*issued)->GuessesLeft == 0) issued->reset();
  throw Refusal{EC::SmsAuthCodeError};
}

// Spaces around the mobile number are trimmed for both the check and the name, so they do not make
// a second account.
std::string PhoneAccount(const std::string& nationCode, const std::string& mobile) {
  Require(Telephone::CheckNationCode(nationCode) && Telephone::CheckMobile(Trim(mobile)), EC::TelephoneError);
  return Telephone::Make(nationCode, Trim(mobile));
}

}  // namespace server
