// A thief who once had an account's password, against its owner, who holds the account's phone number: what the thief
// can still spend of the owner's codes after the owner's reset, from the device he signed in with or from one that the
// account never knew; and whether the password alone lets him move the account to a number of his own for good.

#include <optional>

#include "Crowd.h"
#include "Measures.h"
#include "common/core/Format.h"
#include "network/service/GatewayUrl.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;

constexpr int32_t Rounds = 3;
const String OwnersDevice = "3c4d5e6f708192a3b4c5d6e7f8091a2b", ThiefsDevice = "9a8b7c6d5e4f30211203f4e5d6c7b8a9",
             NewDevice = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

String Number(int32_t round) { return Format("138000000{0:D2}", round); }
String AccountOf(const String& number) { return "86_" + number; }

// A server whose codes follow each other at once, so that a round needs no minute between them.
support::ServerProcess BriskCodes() {
  return support::ServerProcess(
      std::map<std::string, std::string>{{"Server/AccountTuning.json", R"({"SmsCodeInterval": 0})"}});
}

int32_t SignIn(support::ProtocolClient& from, const String& account, const String& password, const String& device) {
  return from.Ask<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = password, .Device = device}).ErrorCode;
}

// The owner, on a connection of his own from his own device, which forgot the password: the code that he is sent, or
// empty when it is refused; then his reset with it.
std::optional<String> OwnersCode(support::ServerProcess& server, support::ProtocolClient& owner, const String& number) {
  SignIn(owner, AccountOf(number), "forgotten", OwnersDevice);
  if (owner.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", number}).ErrorCode != 0) return std::nullopt;
  return server.LastSmsCode();
}
int32_t Reset(support::ProtocolClient& owner, const String& number, const String& code, const String& password) {
  return owner
      .Ask<ModifyPasswordRspMsg>(
          ModifyPasswordReqMsg{.Account = AccountOf(number), .NewPassword = password, .AuthCode = code})
      .ErrorCode;
}

// The thief, on a new connection from an address of its own, names his device in a sign-in with the old password.
std::unique_ptr<Caller> Thief(int32_t port, int32_t connection, const String& number, const String& device) {
  auto thief = std::make_unique<Caller>(
      port, static_cast<uint32_t>(7 << 16 | (100 + connection / 250) << 8 | (1 + connection % 250)));
  thief->Ask<LoginRspMsg>(LoginReqMsg{.Account = AccountOf(number), .Password = "a-password", .Device = device});
  return thief;
}

// Each round a new number: its owner registers it and signs in from his device, and the thief signs in with the
// password from his (unless he names a device the account never knew); the owner resets. Then the owner asks a code,
// the thief asks one after it and guesses five wrong codes, and the owner resets with his; then the thief asks the
// hour's codes, each from a new connection, and the owner asks one more and resets with it.
void ThiefAfterTheReset(benchmark::State& state) {
  const bool known = state.range(0) != 0;
  for (auto _ : state) {
    int32_t codesRefused = 0, resetsFailed = 0, resets = 0, refusal = 0;
    try {
      support::ShippedTables tables;
      support::ServerProcess server = BriskCodes();
      const int32_t port = network::GatewayUrl::Parse(server.Url("tcp")).Port;
      int32_t connections = 0;
      const auto reset = [&](support::ProtocolClient& owner, const String& number) {
        const std::optional<String> code = OwnersCode(server, owner, number);
        ++resets;
        if (!code) {
          ++codesRefused, ++resetsFailed;
          return;
        }
        if (const int32_t answer = Reset(owner, number, *code, "a-new-password"); answer != 0) {
          ++resetsFailed;
          refusal = answer;
        }
      };
      for (int32_t round = 0; round < Rounds; ++round) {
        const String number = Number(round), account = AccountOf(number);
        support::ProtocolClient owner(server);
        owner.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", number});
        owner.Ask<RegistRspMsg>(
            RegistReqMsg{.Account = account, .Password = "a-password", .AuthCode = server.LastSmsCode()});
        if (SignIn(owner, account, "a-password", OwnersDevice) != 0)
          throw std::runtime_error("The owner could not sign in.");
        if (known) Thief(port, connections++, number, ThiefsDevice);
        support::ProtocolClient resetting(server);
        const std::optional<String> first = OwnersCode(server, resetting, number);
        if (!first || Reset(resetting, number, *first, "a-new-password") != 0)
          throw std::runtime_error("The owner's first reset failed.");

        const String device = known ? ThiefsDevice : NewDevice;
        {
          support::ProtocolClient asking(server);
          const std::optional<String> code = OwnersCode(server, asking, number);
          auto thief = Thief(port, connections++, number, device);
          thief->Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", number});
          for (int32_t guess = 0; guess < 5; ++guess)
            thief->Ask<ModifyPasswordRspMsg>(ModifyPasswordReqMsg{
                .Account = account, .NewPassword = "thiefs-password", .AuthCode = Format("{0:D6}", guess)});
          ++resets;
          if (!code)
            ++codesRefused, ++resetsFailed;
          else if (const int32_t answer = Reset(asking, number, *code, "a-new-password"); answer != 0)
            ++resetsFailed, refusal = answer;
        }
        for (int32_t ask = 0; ask < 5; ++ask)
          Thief(port, connections++, number, device)->Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", number});
        support::ProtocolClient asking(server);
        reset(asking, number);
      }
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    state.counters["owners_codes_refused"] = codesRefused;
    Report(state, "owners_resets_failed", resetsFailed, 0, true,
           Format("{0}: owner's codes refused {1}, resets failed {2} of {3}{4}",
                  known ? "the thief's known device" : "a device the account never knew", codesRefused, resetsFailed,
                  resets, refusal != 0 ? Format(", the last with {0}", refusal) : std::string()));
  }
}
BENCHMARK(ThiefAfterTheReset)->Name("StolenPassword/AfterTheReset")->Arg(1)->Arg(0)->Iterations(1)->UseManualTime();

// Each round a new number: the thief signs in with the password, asks a code for a number of his own and moves the
// account to it. The owner then signs in with his number, resets with its code and signs in with the new password; the
// thief signs in with his number and the old one.
void ThiefMovesTheNumber(benchmark::State& state) {
  for (auto _ : state) {
    int32_t moved = 0, ownerIn = 0, thiefIn = 0, texts = 0, resetAnswer = -1, ownerAnswer = -1;
    try {
      support::ShippedTables tables;
      support::ServerProcess server = BriskCodes();
      for (int32_t round = 0; round < Rounds; ++round) {
        const String number = Number(round), thiefs = Format("139000000{0:D2}", round);
        {
          support::ProtocolClient owner(server);
          owner.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", number});
          owner.Ask<RegistRspMsg>(
              RegistReqMsg{.Account = AccountOf(number), .Password = "a-password", .AuthCode = server.LastSmsCode()});
          if (SignIn(owner, AccountOf(number), "a-password", OwnersDevice) != 0)
            throw std::runtime_error("The owner could not sign in.");
        }
        support::ProtocolClient thief(server);
        SignIn(thief, AccountOf(number), "a-password", ThiefsDevice);
        thief.Ask<SendSmsAuthCodeRspMsg>(SendSmsAuthCodeReqMsg{"86", thiefs});
        const std::string before = server.Log();
        const RebindMobileReqMsg rebind{
            .NationCode = "86", .Mobile = thiefs, .Password = "a-password", .AuthCode = server.LastSmsCode()};
        if (thief.Ask<RebindMobileRspMsg>(rebind).ErrorCode == 0) ++moved;
        const std::string log = server.Log();
        if (log.find("SMS to " + AccountOf(number), before.size()) != std::string::npos) ++texts;

        support::ProtocolClient owner(server);
        ownerAnswer = SignIn(owner, AccountOf(number), "a-password", OwnersDevice);
        const std::optional<String> code = OwnersCode(server, owner, number);
        resetAnswer = code ? Reset(owner, number, *code, "a-new-password") : -1;
        support::ProtocolClient again(server), thiefAgain(server);
        if (SignIn(again, AccountOf(number), "a-new-password", OwnersDevice) == 0) ++ownerIn;
        if (SignIn(thiefAgain, AccountOf(thiefs), "a-password", ThiefsDevice) == 0) ++thiefIn;
      }
    } catch (const std::exception& failure) {
      state.SkipWithError(failure.what());
      break;
    }
    state.SetIterationTime(0);
    state.counters["moved"] = moved;
    state.counters["texts_to_the_old_number"] = texts;
    state.counters["thief_in_after"] = thiefIn;
    Report(state, "owner_back_in", ownerIn, Rounds, false,
           Format("moved {0} of {1}, the old number told {2}; then the owner's sign-in {3}, his reset {4}; owner back "
                  "in {5}, thief in with his number {6}",
                  moved, Rounds, texts, ownerAnswer, resetAnswer, ownerIn, thiefIn));
  }
}
BENCHMARK(ThiefMovesTheNumber)->Name("StolenPassword/MovesTheNumber")->Iterations(1)->UseManualTime();

}  // namespace
}  // namespace bench
