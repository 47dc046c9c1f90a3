/*
 * Gives names to the numbers that requests answer with, and turns such a number into text for the
 * player. ToString packs its arguments and hands them to TextOf, which looks the number up in
 * ErrorCode.json. The number is the key there, so renaming a constant changes nothing for the
 * player, while renumbering it loses the text or picks up another one. Two constants with one
 * number would share a text and could not be told apart.
 */
#pragma once

#include "common/core/Errors.h"
#include "common/core/Format.h"

namespace models::EC {

// The result codes of every request. They are plain numbers: one without a name here passes through unchanged.

// General
inline constexpr int32_t Success = 0;
// Undefined is 1, not 0, so a code that was merely zero-initialised equals Success and not this.
inline constexpr int32_t Undefined = 1;
inline constexpr int32_t Internal = 2;
inline constexpr int32_t InvalidArg = 3;
inline constexpr int32_t InvalidOperation = 4;
inline constexpr int32_t CoinNotEnough = 5;
inline constexpr int32_t DiamondNotEnough = 6;
inline constexpr int32_t SystemBusy = 7;
inline constexpr int32_t NotFighting = 8;
inline constexpr int32_t SendMsgFail = 9;
inline constexpr int32_t SendSmsAuthCodeFail = 10;
inline constexpr int32_t OutOfMaxSmsAuthCodeSendCountDaily = 11;
inline constexpr int32_t RejectQuitWhenBattlling = 12;
// Codes 13 to 15 are separate keys: Score and DivisionExp together, then each of them alone, so
// that a text can say what is short.
inline constexpr int32_t ScoreAndDivisionExpNotEnough = 13;
inline constexpr int32_t ScoreNotEnough = 14;
inline constexpr int32_t DivisionExpNotEnough = 15;
// Misc has a wait in seconds with a matching name, ComplainCd, as it has ContestRegisterCd for
// 21000 and JoinFamilyCd for 23006. KoiBuyCding (36) has no such field there.
inline constexpr int32_t ComplainCding = 16;
inline constexpr int32_t PowerNotEnough = 17;
inline constexpr int32_t ContainsIllegalWord = 18;
// Of the CurrencyType values, Coin, Diamond, PassCoin, ContestCoin and Candy have a shortage code
// (5, 6, 19, 21 and 30); Undefined and Money have none. The codes do not follow the enum's order,
// so one cannot be computed from the other.
inline constexpr int32_t PassCoinNotEnough = 19;
inline constexpr int32_t GoodsWasSellout = 20;
inline constexpr int32_t ContestCoinNotEnough = 21;
inline constexpr int32_t CannotBuyDiamondGoods = 22;
inline constexpr int32_t HeadFrameIsUnlocked = 23;
inline constexpr int32_t DisguiseIsUnlocked = 24;
inline constexpr int32_t FightMatchScoreNotEnough = 25;
inline constexpr int32_t RefuseGuest = 26;
inline constexpr int32_t DivisionSeasonClosed = 27;
inline constexpr int32_t DivisionSeasonTodayClosed = 28;
inline constexpr int32_t HeadDisguiseIsUnlocked = 29;
inline constexpr int32_t CandyNotEnough = 30;
inline constexpr int32_t CannotBindSelfAsInviter = 31;
inline constexpr int32_t InvalidInviteCode = 32;
// One code covers two ranges, which Misc keeps apart as BindInviterScoreRange and
// BindInviterDivisionExpRange, so it does not tell which of them was missed.
inline constexpr int32_t BindInviterOutOfScoreAndDivisionExpRange = 33;
inline constexpr int32_t IsNotTavixInstalled = 34;
inline constexpr int32_t IsNotPellorInstalled = 35;
inline constexpr int32_t KoiBuyCding = 36;
// The general codes end here; 38 to 99 have no name, and the next group starts at 100.
inline constexpr int32_t ModifySignatureDivisionExpNotEnough = 37;

// Accounts
inline constexpr int32_t AccountTooShort = 100;
inline constexpr int32_t AccountTooLong = 101;
inline constexpr int32_t AccountContainsInvalidChar = 102;
inline constexpr int32_t AccountExists = 103;
inline constexpr int32_t PasswordTooShort = 104;
inline constexpr int32_t PasswordTooLong = 105;
// Does not tell which of the two was wrong; 113 and 114 speak of a password alone.
inline constexpr int32_t AccountOrPasswordError = 106;
inline constexpr int32_t LoginBlock = 107;
inline constexpr int32_t SmsAuthCodeError = 108;
inline constexpr int32_t HasBoundMobile = 109;
inline constexpr int32_t OtherHasBoundThisMobile = 110;
inline constexpr int32_t NeverBindMobile = 111;
inline constexpr int32_t ThisMobileHasBoundByYourSelf = 112;
inline constexpr int32_t PasswordError = 113;
inline constexpr int32_t OldPasswordError = 114;
inline constexpr int32_t AccountValidateFail = 115;
inline constexpr int32_t CannotRepeatAuthenticateRealName = 116;
inline constexpr int32_t AuthenticateRealNameFail = 117;
inline constexpr int32_t InUnderageCannotLoginTimeRanges = 118;
inline constexpr int32_t IdCardExists = 119;
inline constexpr int32_t AntiAddictionExpired = 120;
inline constexpr int32_t OnlyMobileRegist = 121;
inline constexpr int32_t TelephoneError = 122;
// From here to 128, login, binding and unbinding each have a cancel code followed by a fail code,
// so a caller can treat a cancelled attempt differently from a failed one.
inline constexpr int32_t LoginCancel = 123;
inline constexpr int32_t LoginFail = 124;
inline constexpr int32_t BindThirdCancel = 125;
inline constexpr int32_t BindThirdFail = 126;
inline constexpr int32_t UnbindThirdCancel = 127;
inline constexpr int32_t UnbindThirdFail = 128;
inline constexpr int32_t OtherHasBoundThisType = 129;
inline constexpr int32_t InvalidMobileFormat = 130;
inline constexpr int32_t InvalidAuthCode = 131;

// Players and chat
inline constexpr int32_t PlayerExists = 200;
inline constexpr int32_t NickNameContainsInvalidChar = 201;
inline constexpr int32_t PlayerNotExists = 202;
inline constexpr int32_t NickNameTooLong = 203;
// The numbers jump here: 204 to 210 have no name.
inline constexpr int32_t ChatReceiverOffline = 211;
inline constexpr int32_t ChatSendTooFrequently = 212;

// Rooms
inline constexpr int32_t RoomIdExists = 300;
// 301 has no name here, yet TextOf would still give its text if the table has one, because it
// looks up the number alone.
inline constexpr int32_t NotFoundRoom = 302;
inline constexpr int32_t RoomFull = 303;
inline constexpr int32_t NoEmptyRoomMember = 304;
inline constexpr int32_t MemberExists = 305;
inline constexpr int32_t NotFoundTeam = 306;
inline constexpr int32_t IsNotRoomOwner = 307;
inline constexpr int32_t MustBeNotReady = 308;
inline constexpr int32_t MustBeReady = 309;
inline constexpr int32_t RoomIsFighting = 310;
inline constexpr int32_t AllMustBeReady = 311;

// Gift codes
inline constexpr int32_t InvalidCDkey = 400;
inline constexpr int32_t CDkeyIsExpired = 401;
inline constexpr int32_t CDkeyIsUsed = 402;
inline constexpr int32_t CDkeyOfSameActivityIsUsed = 403;
inline constexpr int32_t CDkeyVipLevelOutOfRange = 404;
inline constexpr int32_t CDkeyIsNotBegin = 405;

// Ads
inline constexpr int32_t LoadAdFail = 500;
inline constexpr int32_t LoadAdTooFrequently = 501;

// Friends
inline constexpr int32_t FriendExists = 13001;
inline constexpr int32_t FriendNotExists = 13002;
inline constexpr int32_t FriendStateError = 13003;
inline constexpr int32_t CannotAddSelfAsFriend = 13004;
inline constexpr int32_t TooManyFriend = 13005;
inline constexpr int32_t CannotMakeRelationWithSelf = 13006;
inline constexpr int32_t FriendRelationHasMade = 13007;
inline constexpr int32_t NoFriendEvolution = 13008;
inline constexpr int32_t NeedFriendRelation = 13009;
inline constexpr int32_t FriendIntimacyNotEnough = 13010;
inline constexpr int32_t MustBeUniqueFriendRelation = 13011;
inline constexpr int32_t CannotRemoveFriendWithRelation = 13012;
inline constexpr int32_t RejectBeFriend = 13013;
inline constexpr int32_t RejectTrack = 13014;
inline constexpr int32_t FriendOffline = 13015;
// Has its own number beside TooManyFriend (13005), so a text can say whose list is full.
inline constexpr int32_t TheOtherSideTooManyFriend = 13016;
inline constexpr int32_t BatchAddFriendFail = 13017;

// Missions
inline constexpr int32_t MissionUnfinished = 14000;
inline constexpr int32_t MissionTaked = 14001;
inline constexpr int32_t FinishedMissionNotFound = 14002;

// Fights
inline constexpr int32_t PropsSkillCanFireCountIsZero = 15000;
inline constexpr int32_t PropsSkillInCdTime = 15001;
inline constexpr int32_t InvalidSkillTarget = 15002;
inline constexpr int32_t InvalidCellTarget = 15003;
inline constexpr int32_t SkillNotExist = 15004;
inline constexpr int32_t NotFoundCanLinkedCell = 15005;
inline constexpr int32_t NotFoundCellsCanResetPos = 15006;
inline constexpr int32_t CurStateRejectConnectCell = 15007;
inline constexpr int32_t CurStateRejectFireSkill = 15008;
inline constexpr int32_t TargetIsInvincible = 15009;
inline constexpr int32_t NotFoundPairedLineCell = 15010;
inline constexpr int32_t NotFoundEmptyLineCell = 15011;
// Codes 15012 to 15015 split a refusal of chosen cells into four: no such cell, a cell that cannot
// be chosen, cells that are no pair, and a pair that cannot be connected.
inline constexpr int32_t ChosenCellNotExist = 15012;
inline constexpr int32_t CellCanNotBeChosen = 15013;
inline constexpr int32_t ChosenCellsNotIsPair = 15014;
inline constexpr int32_t PairCanNotBeConnect = 15015;
inline constexpr int32_t LineGridNotExist = 15016;
inline constexpr int32_t SkillSilenced = 15017;
inline constexpr int32_t ClientSkillPairCountException = 15018;
inline constexpr int32_t NotFoundCanDestroyableCell = 15019;

// Replays
inline constexpr int32_t FightReplayDataNotFound = 16000;

// Block list
inline constexpr int32_t TooManyBlock = 17000;
inline constexpr int32_t BlockExists = 17001;
inline constexpr int32_t BlockNotExists = 17002;
inline constexpr int32_t CannotAddSelfAsBlock = 17003;

// Props and cards
inline constexpr int32_t PropsNotExists = 18000;
inline constexpr int32_t PropsIsExpired = 18001;
inline constexpr int32_t PropsNotEnough = 18002;
// The Chase, Smart and Speed draws have a code each, just as Misc has MaxChaseDrawTimes,
// MaxSmartDrawTimes and MaxSpeedDrawTimes.
inline constexpr int32_t RemainingChaseDrawTimesNotEnough = 18003;
inline constexpr int32_t RemainingSmartDrawTimesNotEnough = 18004;
inline constexpr int32_t RemainingSpeedDrawTimesNotEnough = 18005;
inline constexpr int32_t PropsCardIsNotUnlocked = 18006;
inline constexpr int32_t PropsCardSlotIsNotUnlocked = 18007;

// Message board
inline constexpr int32_t MessageBoardTotalSentTimesTooMuch = 19000;
// Misc limits sending both in total and towards one player; 19000 and 19001 keep the two apart, as
// 19002 and 19003 do for likes.
inline constexpr int32_t MessageBoardEveryoneSentTimesTooMuch = 19001;
inline constexpr int32_t MessageBoardTotalLikeCountTooMuch = 19002;
inline constexpr int32_t MessageBoardEveryoneLikeCountTooMuch = 19003;

// Images
inline constexpr int32_t ImageSizeTooLarge = 20000;
inline constexpr int32_t InvalidAuthorization = 20001;

// Contests
inline constexpr int32_t ContestRegisterCding = 21000;
inline constexpr int32_t ContestNotOpen = 21001;
inline constexpr int32_t ContestForbidLeaveFight = 21002;
inline constexpr int32_t ContestRegisterScoreOrDivisionExpNotFound = 21003;
inline constexpr int32_t ContestBanned = 21004;

// VIP
inline constexpr int32_t VipHasExpired = 22000;
inline constexpr int32_t VipLevelNotEnough = 22001;
inline constexpr int32_t VipAutoRenewHasSubscripted = 22002;

// Families
inline constexpr int32_t HasJoinedFamily = 23000;
inline constexpr int32_t NotJoinedFamily = 23001;
inline constexpr int32_t IsNotFamilyOwner = 23002;
inline constexpr int32_t FamilyJoinRequestNotExists = 23003;
inline constexpr int32_t FamilyIsFull = 23004;
inline constexpr int32_t FamilyMemberNotExists = 23005;
inline constexpr int32_t JoinFamilyCding = 23006;
// Creating and joining share this code, as they share one value in Misc,
// CreateOrJoinFamilyCondition.
inline constexpr int32_t CreateOrJoinFamilyConditionFail = 23007;
inline constexpr int32_t FamilyNotExists = 23008;
inline constexpr int32_t OnlyFamilyOwnerIdCanBeOwner = 23009;

// Power gifts
inline constexpr int32_t GivePowerToFriendToMuch = 24000;
inline constexpr int32_t AcceptPowerFromFriendToMuch = 24001;

// Boxes
inline constexpr int32_t BoxIsNotLocked = 25001;
inline constexpr int32_t ExistsUnlockingBox = 25002;
inline constexpr int32_t BoxIsNotUnlocked = 25003;
inline constexpr int32_t BoxOverAdTime = 25004;

// Photos
inline constexpr int32_t PhotoLikeCountTooMuch = 26001;

// Likes
inline constexpr int32_t PlayerLikeCountTooMuch = 27001;

// Networking
inline constexpr int32_t NetworkingError = 30000;

// Works on a plain span, so the lookup and the error handling stay out of the template below. For
// example, CoinNotEnough without a text in the table gives "5".
std::string TextOf(int32_t errorCode, std::span<const FormatArgument> arguments);

// What the player is told. A code without a text, or whose text wants more arguments, gives its digits.
template <class... Args>
std::string ToString(int32_t errorCode, const Args&... args) {
  // The list needs a name: the span in the next line only points at its elements, which live as
  // long as this variable. Without arguments the list is empty, and the span has size 0.
  const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
  return TextOf(errorCode, {arguments.begin(), arguments.size()});
}

}  // namespace models::EC
