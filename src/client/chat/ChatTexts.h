#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only the chat hub's code names: the lines that it makes of the family's and the fight's news. The chat
// screens list theirs beside them; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(ChangeNewFamilyMemberIdentity);
TEXT_KEY(FamilyChatSenderNameFormat);
TEXT_KEY(FamilyIdentityChanged);
TEXT_KEY(FamilyMemberOpenFamilyVip);
TEXT_KEY(FamilyVipExpired);
TEXT_KEY(FirstPlayerChanged);
TEXT_KEY(FirstUnionChangedToEnemy);
TEXT_KEY(FirstUnionChangedToUs);
TEXT_KEY(JoinFamilyHello);
TEXT_KEY(LeaveFamily);
TEXT_KEY(WelcomeJoin);
TEXT_KEY(WelcomeNewFamilyMember);

}  // namespace client::Language
