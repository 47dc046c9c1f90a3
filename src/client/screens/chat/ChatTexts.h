#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(ChangeNewFamilyMemberIdentity);
TEXT_KEY(ChatTypeFamily);
TEXT_KEY(ChatTypePrivate);
TEXT_KEY(ChatTypeRoom);
TEXT_KEY(ChatTypeWorld);
TEXT_KEY(FamilyChatSenderNameFormat);
TEXT_KEY(FamilyIdentityChanged);
TEXT_KEY(FamilyMemberOpenFamilyVip);
TEXT_KEY(FamilyVipExpired);
TEXT_KEY(FirstPlayerChanged);
TEXT_KEY(FirstUnionChangedToEnemy);
TEXT_KEY(FirstUnionChangedToUs);
TEXT_KEY(JoinFamilyHello);
TEXT_KEY(LeaveFamily);
TEXT_KEY(NoChatMsg);
TEXT_KEY(SendFrequentlyMsg);
TEXT_KEY(WelcomeJoin);
TEXT_KEY(WelcomeNewFamilyMember);

}  // namespace client::Language
