#pragma once

#include "server/core/Feature.h"

namespace serialisation {
struct SendSmsAuthCodeReqMsg;
struct SendSmsAuthCodeRspMsg;
}  // namespace serialisation

namespace server {

// The codes that prove a phone number. There is no phone network here, so they are printed on the console.
class SmsCodes : public Feature<SmsCodes> {
 public:
  void Start();

  // Refuses a wrong or stale code. A code serves once, and falls after a few wrong guesses.
  void Redeem(const std::string& phoneAccount, const std::string& code);

 private:
  struct Issued {
    std::string Code;
    int64_t ExpiredTimestamp;
    int32_t GuessesLeft;
  };

  SendSmsAuthCodeRspMsg SendCode(Session& session, const SendSmsAuthCodeReqMsg& request);

  std::map<std::string, Issued> m_issued;
};

// The account name of a phone number; refuses a malformed one.
std::string PhoneAccount(const std::string& nationCode, const std::string& mobile);

}  // namespace server
