#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(CreateFamily);
TEXT_KEY(CreateFamilyHint);
TEXT_KEY(FamilyJoin);
TEXT_KEY(FamilyVIPHelpText);
TEXT_KEY(FamilyVIPHelpTitle);
TEXT_KEY(FindCantBeEmpty);
TEXT_KEY(JoinFamilyCDDetailTip);
TEXT_KEY(JoinFamilySuccess);
TEXT_KEY(KickoutFamilyConfirmText);
TEXT_KEY(MemberLeaveFamilyHint);
TEXT_KEY(ModifyIdentitySuccess);
TEXT_KEY(NotFoundEligibleFamilies);
TEXT_KEY(OwnerLeaveFamilyHint);
TEXT_KEY(ThinkTwice);

}  // namespace client::Language
