#pragma once

#include "server/core/Feature.h"
#include "server/services/Ledger.h"

namespace serialisation {
struct SendSmsAuthCodeReqMsg;
struct SendSmsAuthCodeRspMsg;
}  // namespace serialisation

namespace server {

// The codes that prove a phone number. There is no phone network here, so they are printed on the console.
// A number and a connection get a code a minute at most, and a few an hour, the number's owner apart from all others
// (`OwnsAccount`). A code falls after a few wrong guesses,
// and the guesses are counted by where they come from, the connection and its address: once one of those has had a
// day's worth, it gets no code and redeems none until the day is over. So a stranger can spend no more of a number than
// the codes that he has guessed against, and its owner gets his next code as ever. A connection's counts are its own,
// and end with it.
class SmsCodes : public Feature<SmsCodes> {
 public:
  void Start();

  // Refuses a wrong or stale code, and any code from a connection or address that has guessed too often. A code serves
  // once.
  void Redeem(Session& session, const std::string& phoneAccount, const std::string& code);
  // Sends a text to the number of a phone account.
  static void Text(const std::string& phoneAccount, const std::string& text);

 private:
  struct Issued {
    std::string Code;
    int64_t ExpiresAt;  // by `Clock`, in milliseconds
    int32_t GuessesLeft;
  };
  struct Sending {
    std::optional<Issued> Code;
    int64_t LastSent = INT64_MIN / 2;
    Window Sent;
    int64_t KeptUntil = 0;
    bool IsStale(int64_t now) const { return now >= KeptUntil; }
  };
  // A connection's or an address's.
  struct Source {
    int64_t LastSent = INT64_MIN / 2;
    Window Sent, Wrong;
    int64_t KeptUntil = 0;
    bool IsStale(int64_t now) const { return now >= KeptUntil; }
  };
  struct Sources {
    Source *Connection = nullptr, *Address = nullptr;
    bool MayGuess(int64_t now) const;
  };

  SendSmsAuthCodeRspMsg SendCode(Session& session, const SendSmsAuthCodeReqMsg& request);
  Sources SourcesOf(Session& session, int64_t now);
  // The number's codes for its owner, or for everyone else.
  Ledger<std::string, Sending>& To(const Session& session, const std::string& phoneAccount);

  // The codes that the owner asks for and redeems, on the number's account or from a device that it knows, are kept
  // apart from everyone else's, in a ledger of their own that strangers cannot write to, so that strangers who spend
  // the number's share, ask code after code, or fill their ledger with numbers leave him his own.
  Ledger<std::string, Sending> m_toOwners, m_toOthers;  // by the number's account
  Ledger<std::string, Source> m_addresses;
};

// The account name of a phone number; refuses a malformed one.
std::string PhoneAccount(const std::string& nationCode, const std::string& mobile);

}  // namespace server
