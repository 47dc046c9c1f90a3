#include "server/account/SmsCodes.h"

#include <iostream>

#include "common/bytes/FastBinary.h"
#include "common/core/time/Clock.h"
#include "common/crypto/SecureRandom.h"
#include "models/account/Telephone.h"
#include "serialisation/account/SignInMessages.h"
#include "server/account/AccountTuning.h"
#include "server/account/Accounts.h"

namespace server {
namespace {

constexpr int32_t ValiditySeconds = 300, Guesses = 5;
constexpr int64_t Hour = 3'600'000, Day = 24 * Hour;

}  // namespace

FEATURE(SmsCodes);

void SmsCodes::Start() { Handle(&SmsCodes::SendCode); }

SmsCodes::Sources SmsCodes::SourcesOf(const Session& session, int64_t now) {
  Source* connection = m_connections.FindOrAdd(&session, now);
  Source* address = m_addresses.FindOrAdd(session.Address(), now);
  if (!connection || !address) return {};
  // A new connection may have the address of one that has ended.
  if (connection->Owner != &session) *connection = {.OfConnection = true, .Owner = &session};
  return {connection, address};
}

bool SmsCodes::Sources::MayGuess(int64_t now) const {
  const AccountTuning& tuning = AccountTuning::Get();
  return Connection->Wrong.CountAt(now) < tuning.WrongSmsCodesPerDay &&
         Address->Wrong.CountAt(now) < tuning.WrongSmsCodesPerAddress;
}

SendSmsAuthCodeRspMsg SmsCodes::SendCode(Session& session, const SendSmsAuthCodeReqMsg& request) {
  const AccountTuning& tuning = AccountTuning::Get();
  const std::string account = PhoneAccount(request.NationCode, request.Mobile);
  const int64_t now = Clock::MonotonicMilliseconds();
  Number* number = m_numbers.FindOrAdd(account, now);
  const Sources from = SourcesOf(session, now);
  Require(number && from.Connection, EC::SystemBusy);
  Source& sender = *from.Connection;

  Require(from.MayGuess(now), EC::OutOfMaxSmsAuthCodeSendCountDaily);
  Sending& toNumber = OwnsAccount(session, account) ? number->ToOwner : number->ToOthers;
  Require(toNumber.Sent.CountAt(now) < tuning.SmsCodesPerHour && sender.Sent.CountAt(now) < tuning.SmsCodesPerHour,
          EC::OutOfMaxSmsAuthCodeSendCountDaily);
  Require(now - toNumber.LastSent >= tuning.SmsCodeInterval && now - sender.LastSent >= tuning.SmsCodeInterval,
          EC::SendSmsAuthCodeFail);

  const std::string code = ToText(FastBinaryConverter::To<uint32_t>(SecureRandomBytes(4)) % 1'000'000, "D6");
  toNumber.Code = Issued{code, now + ValiditySeconds * 1000, Guesses};
  for (int64_t* last : {&toNumber.LastSent, &sender.LastSent}) *last = now;
  toNumber.Sent.Add(now, Hour);
  sender.Sent.Add(now, Hour);
  const int64_t waits = now + tuning.SmsCodeInterval;
  number->KeptUntil = std::max(
      {number->KeptUntil, toNumber.Code->ExpiresAt, number->ToOwner.Sent.Ends, number->ToOthers.Sent.Ends, waits});
  sender.KeptUntil = std::max({sender.KeptUntil, sender.Sent.Ends, waits});
  // Printed rather than logged: the console stands in for the phone.
  std::cout << Format("SMS to {0}: your code is {1}", account, code) << std::endl;
  return {.ValidityTime = ValiditySeconds};
}

void SmsCodes::Redeem(const Session& session, const std::string& phoneAccount, const std::string& code) {
  const int64_t now = Clock::MonotonicMilliseconds();
  Number* number = m_numbers.Find(phoneAccount, now);
  std::optional<Issued>* issued =
      number ? &(OwnsAccount(session, phoneAccount) ? number->ToOwner : number->ToOthers).Code : nullptr;
  Require(issued && *issued && now < (*issued)->ExpiresAt, EC::SmsAuthCodeError);
  const Sources from = SourcesOf(session, now);
  Require(from.Connection && from.MayGuess(now), EC::SmsAuthCodeError);
  if ((*issued)->Code == Trim(code)) {
    issued->reset();
    return;
  }
  for (Source* source : {from.Connection, from.Address}) {
    source->Wrong.Add(now, Day);
    source->KeptUntil = std::max(source->KeptUntil, source->Wrong.Ends);
  }
  if (--(*issued)->GuessesLeft == 0) issued->reset();
  throw Refusal{EC::SmsAuthCodeError};
}

std::string PhoneAccount(const std::string& nationCode, const std::string& mobile) {
  Require(Telephone::CheckNationCode(nationCode) && Telephone::CheckMobile(Trim(mobile)), EC::TelephoneError);
  return Telephone::Make(nationCode, Trim(mobile));
}

}  // namespace server
