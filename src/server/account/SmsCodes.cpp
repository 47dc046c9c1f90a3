#include "server/account/SmsCodes.h"

#include <iostream>

#include "common/bytes/FastBinary.h"
#include "common/core/time/Clock.h"
#include "common/crypto/SecureRandom.h"
#include "models/account/Telephone.h"
#include "serialisation/account/SignInMessages.h"
#include "server/account/AccountTuning.h"

namespace server {
namespace {

constexpr int32_t ValiditySeconds = 300, Guesses = 5;
constexpr int64_t Hour = 3'600'000, Day = 24 * Hour;

}  // namespace

FEATURE(SmsCodes);

void SmsCodes::Start() { Handle(&SmsCodes::SendCode); }

SendSmsAuthCodeRspMsg SmsCodes::SendCode(Session& session, const SendSmsAuthCodeReqMsg& request) {
  const AccountTuning& tuning = AccountTuning::Get();
  const std::string account = PhoneAccount(request.NationCode, request.Mobile);
  const int64_t now = Clock::MonotonicMilliseconds();
  Number* number = m_numbers.FindOrAdd(account, now);
  Sender* sender = m_senders.FindOrAdd(&session, now);
  Require(number && sender, EC::SystemBusy);
  if (sender->Owner != &session) *sender = {.Owner = &session};

  Require(number->Wrong.CountAt(now) < tuning.WrongSmsCodesPerDay, EC::OutOfMaxSmsAuthCodeSendCountDaily);
  Require(number->Sent.CountAt(now) < tuning.SmsCodesPerHour && sender->Sent.CountAt(now) < tuning.SmsCodesPerHour,
          EC::OutOfMaxSmsAuthCodeSendCountDaily);
  Require(now - number->LastSent >= tuning.SmsCodeInterval && now - sender->LastSent >= tuning.SmsCodeInterval,
          EC::SendSmsAuthCodeFail);

  const std::string code = ToText(FastBinaryConverter::To<uint32_t>(SecureRandomBytes(4)) % 1'000'000, "D6");
  number->Code = Issued{code, now + ValiditySeconds * 1000, Guesses};
  for (int64_t* last : {&number->LastSent, &sender->LastSent}) *last = now;
  number->Sent.Add(now, Hour);
  sender->Sent.Add(now, Hour);
  const int64_t waits = now + tuning.SmsCodeInterval;
  number->KeptUntil = std::max({number->Code->ExpiresAt, number->Sent.Ends, number->Wrong.Ends, waits});
  sender->KeptUntil = std::max(sender->Sent.Ends, waits);
  // Printed rather than logged: the console stands in for the phone.
  std::cout << Format("SMS to {0}: your code is {1}", account, code) << std::endl;
  return {.ValidityTime = ValiditySeconds};
}

void SmsCodes::Redeem(const std::string& phoneAccount, const std::string& code) {
  const int64_t now = Clock::MonotonicMilliseconds();
  Number* number = m_numbers.Find(phoneAccount, now);
  Require(number && number->Code && now < number->Code->ExpiresAt, EC::SmsAuthCodeError);
  if (number->Wrong.CountAt(now) >= AccountTuning::Get().WrongSmsCodesPerDay) number->Code.reset();
  const bool right = number->Code && number->Code->Code == Trim(code);
  if (number->Code && !right) {
    number->Wrong.Add(now, Day);
    number->KeptUntil = std::max(number->KeptUntil, number->Wrong.Ends);
    if (--number->Code->GuessesLeft == 0) number->Code.reset();
  }
  if (right) number->Code.reset();
  Require(right, EC::SmsAuthCodeError);
}

std::string PhoneAccount(const std::string& nationCode, const std::string& mobile) {
  Require(Telephone::CheckNationCode(nationCode) && Telephone::CheckMobile(Trim(mobile)), EC::TelephoneError);
  return Telephone::Make(nationCode, Trim(mobile));
}

}  // namespace server
