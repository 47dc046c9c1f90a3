#pragma once

#include "server/core/Feature.h"
#include "server/services/Ledger.h"

namespace serialisation {
struct SendSmsAuthCodeReqMsg;
struct SendSmsAuthCodeRspMsg;
}  // namespace serialisation

namespace server {

// The codes that prove a phone number. There is no phone network here, so they are printed on the console.
// A number and a connection get a code a minute at most, and a few an hour; a number's wrong guesses are counted
// across its codes, and once a day's worth are spent, it gets no code and redeems none until the day is over.
class SmsCodes : public Feature<SmsCodes> {
 public:
  void Start();

  // Refuses a wrong or stale code. A code serves once, and falls after a few wrong guesses.
  void Redeem(const std::string& phoneAccount, const std::string& code);

 private:
  struct Issued {
    std::string Code;
    int64_t ExpiresAt;  // by `Clock`, in milliseconds
    int32_t GuessesLeft;
  };
  struct Number {
    std::optional<Issued> Code;
    int64_t LastSent = INT64_MIN / 2;
    Window Sent, Wrong;
    int64_t KeptUntil = 0;
    bool IsStale(int64_t now) const { return now >= KeptUntil; }
  };
  struct Sender {
    Ref<Session> Owner;
    int64_t LastSent = INT64_MIN / 2;
    Window Sent;
    int64_t KeptUntil = 0;
    bool IsStale(int64_t now) const { return !Owner || now >= KeptUntil; }
  };

  SendSmsAuthCodeRspMsg SendCode(Session& session, const SendSmsAuthCodeReqMsg& request);

  Ledger<std::string, Number> m_numbers;
  Ledger<const Session*, Sender> m_senders;
};

// The account name of a phone number; refuses a malformed one.
std::string PhoneAccount(const std::string& nationCode, const std::string& mobile);

}  // namespace server
