#include "server/account/SmsCodes.h"

#include <iostream>

#include "common/bytes/FastBinary.h"
#include "common/crypto/SecureRandom.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/Telephone.h"
#include "models/general/Expiry.h"
#include "serialisation/account/SignInMessages.h"

namespace server {
namespace {

constexpr int32_t ValiditySeconds = 300, Guesses = 5;

}  // namespace

FEATURE(SmsCodes);

void SmsCodes::Start() { Handle(&SmsCodes::SendCode); }

SendSmsAuthCodeRspMsg SmsCodes::SendCode(Session&, const SendSmsAuthCodeReqMsg& request) {
  const std::string account = PhoneAccount(request.NationCode, request.Mobile);
  const std::string code = ToText(FastBinaryConverter::To<uint32_t>(SecureRandomBytes(4)) % 1'000'000, "D6");
  m_issued[account] = {code, ServerTimestamp::Instance().Now() + ValiditySeconds, Guesses};
  // Printed rather than logged: the console stands in for the phone.
  std::cout << Format("SMS to {0}: your code is {1}", account, code) << std::endl;
  return {.ValidityTime = ValiditySeconds};
}

void SmsCodes::Redeem(const std::string& phoneAccount, const std::string& code) {
  const auto found = m_issued.find(phoneAccount);
  Require(found != m_issued.end() && Expiry::IsAhead(found->second.ExpiredTimestamp), EC::SmsAuthCodeError);
  const bool right = found->second.Code == Trim(code);
  if (right || --found->second.GuessesLeft == 0) m_issued.erase(found);
  Require(right, EC::SmsAuthCodeError);
}

std::string PhoneAccount(const std::string& nationCode, const std::string& mobile) {
  Require(Telephone::CheckNationCode(nationCode) && Telephone::CheckMobile(Trim(mobile)), EC::TelephoneError);
  return Telephone::Make(nationCode, Trim(mobile));
}

}  // namespace server
