#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(AcceptFriend);
TEXT_KEY(Android);
TEXT_KEY(CantUsePhoto);
TEXT_KEY(ComplainSucess);
TEXT_KEY(CostModifyNicknameHint);
TEXT_KEY(CustomHeadIcon);
TEXT_KEY(DeleteFriend);
TEXT_KEY(DeleteFriendHint);
TEXT_KEY(EmptyHeadDisguise);
TEXT_KEY(FileTooBig);
TEXT_KEY(FreeModifyNameCount);
TEXT_KEY(FromPhotos);
TEXT_KEY(Got);
TEXT_KEY(H5);
TEXT_KEY(IOS);
TEXT_KEY(InUsing);
TEXT_KEY(InviteFamilySuccess);
TEXT_KEY(LikeNotEnough);
TEXT_KEY(LikeSelf);
TEXT_KEY(LoadImageFail);
TEXT_KEY(MemoTooLong);
TEXT_KEY(ModifyNameCost);
TEXT_KEY(ModifyNicknameHint);
TEXT_KEY(ModifyNicknameSuccess);
TEXT_KEY(NotYetJoined);
TEXT_KEY(PC);
TEXT_KEY(PhotoUsedByHeadIcon);
TEXT_KEY(SpaceMottoHint);
TEXT_KEY(TooMuchPhoto);
TEXT_KEY(UserIdCopySuccesss);

}  // namespace client::Language
