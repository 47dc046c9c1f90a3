#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(BeTickOut);
TEXT_KEY(ChangeRoomSchem);
TEXT_KEY(RandomMap);
TEXT_KEY(Ready);
TEXT_KEY(RoomDuelHint);
TEXT_KEY(RoomRaceHint);
TEXT_KEY(SelectMapHelp);
TEXT_KEY(StartMatch);

}  // namespace client::Language
