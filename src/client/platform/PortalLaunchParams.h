#pragma once

#include "common/records/Record.h"

// What the two PC portals say about their signed-in user on the command line. What they leave out is absent.
namespace client {

struct PCVexmoorLoginParams {
  static constexpr const char* Option = "-PCVexmoor";

  String UserName, Time, Flag, Cm, Site, ServerId, Account;

  // None without the option.
  static std::optional<PCVexmoorLoginParams> FromCommandLine();
  // The raw request of the portal's sign-in, in which the server checks the portal's signature.
  std::string ToJson() const;
};

struct TavixGameHallOpenParams {
  static constexpr const char* Option = "-TavixGameHall";

  String Id, Key, PfKey, ProcPara;

  static TavixGameHallOpenParams FromCommandLine();
};

}  // namespace client
