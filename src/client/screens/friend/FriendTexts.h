#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(AcceptPowerSucess);
TEXT_KEY(CantMathDifferentSystem);
TEXT_KEY(FriendCountOverload);
TEXT_KEY(FriendCountVIP);
TEXT_KEY(FriendAlready);
TEXT_KEY(FriendRequestReceived);
TEXT_KEY(GivePowerSucess);
TEXT_KEY(HasInvitedJoinRoom);
TEXT_KEY(InputFormatError);
TEXT_KEY(LastPVP);
TEXT_KEY(Nearby);

}  // namespace client::Language
