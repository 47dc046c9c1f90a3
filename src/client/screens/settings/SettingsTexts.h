#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
// client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(Channel);
TEXT_KEY(FeedbackEmpty);
TEXT_KEY(GuestSignOutWarning);
TEXT_KEY(LinkKeepsProgress);
TEXT_KEY(LinkKeepsProgressAndGift);
TEXT_KEY(QualityHigh);
TEXT_KEY(QualityLow);
TEXT_KEY(QualityMedium);
TEXT_KEY(SignInBy);
TEXT_KEY(SignInByGuest);
TEXT_KEY(ThankYouForReport);

}  // namespace client::Language
