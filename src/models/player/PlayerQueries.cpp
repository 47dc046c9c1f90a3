/*
 * Answers questions about a player's card, standing and own account, mostly without changing
 * anything. Most answers come from a scan of a keyed collection, a lookup in the define tables, or
 * a comparison with the player's best score and VIP level. Two small helpers do the searching and
 * adding for all the record types, and a third chooses between the ordinary and the VIP limit. Few
 * methods write: those that reset the VIP uses, set the shop refreshes or remove a hint.
 */
#include "common/config/DefineManager.h"
#include "common/util/UserIdHelper.h"
#include "models/account/InviteCode.h"
#include "models/account/PlayerInfo.h"
#include "models/cosmetics/Disguise.h"
#include "models/economy/Goods.h"
#include "models/economy/VipBadge.h"
#include "models/economy/VipLevelManager.h"
#include "models/economy/drops/Box.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/fight/props/Buff.h"
#include "models/general/Misc.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "models/progression/Achievement.h"
#include "models/social/MessageBoardItem.h"
#include "models/social/friends/Friend.h"
#include "models/social/mail/Mail.h"

namespace models {

namespace {

// Stops at the first match in the order of Values(). The caller shares the record with the
// collection, so a change to it is a change to the player's data.
template <class K, class V, class Test>
Shared<V> First(const SyncDictionary<K, V>& records, Test test) {
  for (const Shared<V>& record : records.Values()) {
    if (test(*record)) return record;
  }
  return nullptr;
}

// A test in place of the amount counts the records that pass it.
template <class K, class V, class Amount>
int32_t Sum(const SyncDictionary<K, V>& records, Amount amount) {
  // The 64-bit sum keeps partial sums from overflowing, but the final total must fit in 32 bits. A
  // test that returns bool adds 1 for true and 0 for false.
  int64_t sum = 0;
  for (const auto& entry : records) sum += amount(*entry.second);
  return static_cast<int32_t>(sum);
}

// The VIP amount replaces the ordinary limit and is not added to it: with 50 ordinary and 80 for
// VIP the result is 80. An expired VIP, or a level without this privilege, gets 50.
int32_t LimitWithVip(const PlayerStanding& player, VipPrivilegeType type, int32_t ordinaryLimit) {
  const Shared<VipPrivilege> privilege = player.IsValidVip() ? player.GetValidVipBasePrivilege(type) : nullptr;
  return privilege ? privilege->Amount : ordinaryLimit;
}

}  // namespace

bool PlayerCard::IsRobot() const { return UserIdHelper::IsRobot(UserId()); }

std::string PlayerCard::InviteCode() const { return InviteCode::Encode(UserId()); }

Shared<DisguiseDefine> PlayerCard::FashionDefine() const {
  return DefineManager::Instance().GetDefine<DisguiseDefine>(Fashion());
}

// The role is named by the fashion's define, so an unknown fashion gives an empty role.
std::string PlayerCard::Role() const {
  const Shared<DisguiseDefine> fashion = FashionDefine();
  return fashion ? fashion->Role : "";
}

// Takes two lookups in the same define type: the fashion gives the role's name, and that name
// gives the role's define.
Shared<DisguiseDefine> PlayerCard::RoleDefine() const {
  return DefineManager::Instance().GetDefine<DisguiseDefine>(Role());
}

float PlayerStanding::FunWinRate() const { return WinRate(FunWinTimes(), FunTimes()); }

float PlayerStanding::CompetitionWinRate() const { return WinRate(CompetitionWinTimes(), CompetitionTimes()); }

int32_t PlayerStanding::VipLevel() const { return VipLevelOf(VipGrowth()); }

Shared<VipLevelItem> PlayerStanding::GetVipLevelItem() const { return VipLevelItemOf(VipGrowth()); }

Shared<VipPrivilege> PlayerStanding::GetValidVipBasePrivilege(VipPrivilegeType type) const {
  // Only the growth goes in, not the expiry time. A caller that needs the VIP to be in force must
  // test IsValidVip itself, as LimitWithVip does.
  return ValidVipBasePrivilegeOf(VipGrowth(), type);
}

// A level without a free use has none: what an earlier level left is not carried over.
void PlayerStanding::ResetVipPrivileges() {
  const auto reborn = GetValidVipBasePrivilege(VipPrivilegeType::FreeReborn);
  VipFreeRebornTimes.Set(reborn ? reborn->Amount : 0);
  const auto box = GetValidVipBasePrivilege(VipPrivilegeType::FreeOpenBox);
  VipFreeOpenBoxTimes.Set(box ? box->Amount : 0);
}

int32_t PlayerStanding::GetMaxRestorePower() const {
  return LimitWithVip(*this, VipPrivilegeType::UpMaxRestorePower, Misc::Get()->MaxRestorePower);
}

bool PlayerStanding::IsUnlimitPower() const {
  const Shared<Buff> buff = Buffs.Find("UnlimitPowerBuff");
  // Finding the buff is not enough, as an expired one may still be among the records.
  return buff && !buff->IsExpired();
}

int32_t PlayerStanding::ObtainedAchievementRecordCount() const {
  return Sum(AchievementRecords, [](const AchievementRecord& record) {
    const Shared<AchievementDefine> define = record.Define();
    // Only child achievements count, and a record whose define is not found is skipped.
    return define && define->Type == AchievementType::Child && record.IsObtained();
  });
}

int32_t PlayerStanding::GetAchievementRecordCountByStates(const std::vector<AchievementState>& states) const {
  return Sum(AchievementRecords,
             [&](const AchievementRecord& record) { return std::ranges::count(states, record.State()) > 0; });
}

Shared<PropsRecord> PlayerStanding::GetPropsRecord(const std::string& defineName) const {
  // Matches the name stored in the record rather than a dictionary key, so each call is a linear
  // scan.
  return First(PropsRecords, [&](const PropsRecord& record) { return record.DefineName() == defineName; });
}

Shared<Box> Player::GetBoxByState(BoxState state) const {
  return First(Boxes, [&](const Box& box) { return box.State() == state; });
}

Shared<Mail> Player::GetMailByState(MailState state) const {
  return First(Mails, [&](const Mail& mail) { return mail.State() == state; });
}

int32_t Player::GetMailCountByState(MailState state) const {
  return Sum(Mails, [&](const Mail& mail) { return mail.State() == state; });
}

// Null if no suit is stored under the current index.
Shared<PropsCardSuit> Player::CurrentPropsCardSuit() const { return PropsCardSuits.Find(CurrentPropsCardSuitIndex()); }

bool Player::IsUnlockedPropsCard(const std::string& defineName) const {
  const auto card = DefineManager::Instance().GetDefine<PropsCardDefine>(defineName);
  // Tests the maximum values, so a fall in Score or DivisionExp alone does not lock a card again.
  return card && MaxScore() >= card->UnlockedScore && MaxDivisionExp() >= card->UnlockedDivisionExp;
}

bool Player::IsUnlockedPropsCardSlot(int32_t slotIndex) const {
  const auto& conditions = PropsCardSlotUnlockCondition::Table();
  if (!conditions.HasIndex(slotIndex)) return false;
  const PropsCardSlotUnlockCondition& condition = conditions[slotIndex];
  // A negative level in the condition means that no VIP is needed. Level 0 still asks for a VIP
  // that has not expired.
  if (condition.VipLevel >= 0 && !(IsValidVip() && VipLevel() >= condition.VipLevel)) return false;
  return MaxScore() >= condition.Score && MaxDivisionExp() >= condition.DivisionExp;
}

bool Player::IsWearedPropsCard(const std::string& defineName) const {
  // The key of each entry is the suit index which the other overload expects.
  return std::ranges::any_of(PropsCardSuits,
                             [&](const auto& entry) { return IsWearedPropsCard(defineName, entry.first); });
}

bool Player::IsWearedPropsCard(const std::string& defineName, int32_t suitIndex) const {
  const Shared<PropsCardSuit> suit = PropsCardSuits.Find(suitIndex);
  // Position 0 is a valid place in the suit, hence >= 0; an unknown suit gives false.
  return suit && suit->IndexOf(defineName) >= 0;
}

// The pointer leads to the player's own member: the caller must not delete it or keep it longer
// than the player, and must check it for null.
StrKeySyncDictionary<StockGoods>* Player::GetStockGoodses(StockGoodsType type) {
  return type == StockGoodsType::Pass ? &PassStockGoodses : nullptr;
}

int32_t Player::GetStockGoodsesFreeRefreshTimes(StockGoodsType type) const {
  return type == StockGoodsType::Pass ? PassStockGoodsesFreeRefreshTimes() : 0;
}

void Player::SetStockGoodsesFreeRefreshTimes(StockGoodsType type, int32_t value) {
  if (type == StockGoodsType::Pass) PassStockGoodsesFreeRefreshTimes.Set(value);
}

int32_t Player::GetMaxFriendCount() const {
  return LimitWithVip(*this, VipPrivilegeType::UpMaxFriend, Misc::Get()->MaxFriendCount);
}

int32_t Player::TotalFriendGivenPowerTimes() const {
  // Counts friends, not power: given amounts of 5, 0 and 2 make 2.
  return Sum(FriendPowerRecords, [](const FriendPowerRecord& record) { return record.GivenPower() > 0; });
}

int32_t Player::TotalFriendAcceptedPowerTimes() const {
  return Sum(FriendPowerRecords, [](const FriendPowerRecord& record) { return record.AcceptedPower() > 0; });
}

int32_t Player::GetMessageBoardTotalSentTimes() const {
  // Here the amounts themselves are added: 3 and 2 sent to two users make 5.
  return Sum(MessageBoardLimits, [](const MessageBoardLimit& limit) { return limit.SentTimes(); });
}

int32_t Player::GetMessageBoardTotalLikeCount() const {
  return Sum(MessageBoardLimits, [](const MessageBoardLimit& limit) { return limit.LikeCount(); });
}

// The record's presence is the answer; its contents are not read.
bool Player::HasLiked(int32_t targetId) const { return LikeLimits.ContainsKey(targetId); }

// Hints are keyed by the enum's integer value, so renumbering HintType would change which hint a
// stored key means.
bool PlayerStanding::HasHint(HintType type) const { return Hints.ContainsKey(static_cast<int32_t>(type)); }

void PlayerStanding::RemoveHint(HintType type) { Hints.Remove(static_cast<int32_t>(type)); }

}  // namespace models
