/*
 * Picks the facts that result screens need out of a settlement, turns them into numbers and words,
 * and puts some of them on widgets. The readers leave the record as it is and keep no state.
 * SpeedText and ExpChangeText build on SpeedOf and SignedText, so a number and its wording agree.
 * CountUp is the one that outlasts its call, through a tween on the label's node.
 */
#include "client/fight/settlement/ResultFacts.h"

#include "appcore/account/PlayerManager.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "common/core/Numbers.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "models/data/MapManager.h"

namespace client {

const Map& MapOf(const IPVPFightResult& result) { return *MapManager::Instance().GetMapByName(result.MapName); }

Shared<PvpLine> MyLineOf(const TraditionalPvpFightResult& result) {
  for (const auto& line : result.Results) {
    if (line->GetUserId() == PlayerManager::MyUserId()) return line;
  }
  return nullptr;
}

std::vector<PvpLines> TeamsOf(const TraditionalPvpFightResult& result) {
  OrderedMap<int32_t, PvpLines> teams;
  // Unions met in the order 2, 1, 2 give two teams: first both lines of union 2, then the line of
  // union 1.
  for (const auto& line : result.Results) teams[line->Union].push_back(line);
  return teams.Values();
}

bool IsBelowWeeklyLimit(const Shared<PlayerInfo>& player) {
  return player && player->PVPWeeklyDroppedPoint < player->PVPWeeklyDropMaxPoint;
}

int32_t CreditedPoints(int32_t dropped, bool doubled, const PlayerInfo& player) {
  if (!doubled) return dropped;
  // The week's remainder is never taken as less than the plain drop, so doubling cannot lower it.
  // With a limit of 100 and 30 dropped: 10 already earned gives 60, 50 gives 50, and 80 gives 30,
  // though only 20 are left.
  const int64_t left = std::max<int64_t>(int64_t{player.PVPWeeklyDropMaxPoint} - player.PVPWeeklyDroppedPoint, dropped);
  return static_cast<int32_t>(std::min(2 * int64_t{dropped}, left));
}

int32_t SpeedOf(const PvpLine& line) {
  const double seconds = line.SpentTime.TotalSeconds();
  // 45 pieces in 90 seconds make 30.
  return seconds > 0 ? RoundToInt(line.PersonalErasedCellsCount / seconds * 60) : 0;
}

std::string SpeedText(const PvpLine& line) { return Language::SpeedPerMinute(SpeedOf(line)); }

std::string SpentTimeText(TimeSpan time) {
  return Language::SettleSpentTimeFormat(time.Minutes(), time.Seconds(), Format("{0:D3}", time.Milliseconds()));
}

std::string SignedText(int32_t change) { return Format("{0}{1}", change > 0 ? "+" : "", change); }

std::string ExpChangeText(int32_t change) { return Format("{0} {1}", Language::StarLevelExp(), SignedText(change)); }

void CountUp(Label& label, int32_t number, std::function<std::string(int32_t)> text) {
  constexpr float Seconds = 0.8F;
  label.SetText(text(0));
  // A count still running on this node has to end first, or both would write to the label in turn.
  Tweens::KillAllOf(&label.GetNode());
  Tweens::Value(&label.GetNode(), 0, 1, Seconds,
                [label = Ref<Label>(&label), number, text = std::move(text)](float progress) {
                  label->SetText(text(RoundToInt(progress * number)));
                });
}

void ShowHead(HeadIcon& head, const PlayerInfo& player) { head.ShowRole(player); }

void ShowName(NicknameLabel& name, const PlayerInfo& player) {
  name.Refresh(player.NickName, player.IsValidVip(), player.VipLevel());
}

void ShowVipBonus(Image& badge, bool applies, const PlayerInfo& player, VipPrivilegeType type) {
  const Shared<VipPrivilege> privilege = applies ? player.GetValidVipBasePrivilege(type) : nullptr;
  badge.SetActive(!!privilege);
  // The sprite is set only when there is a privilege to read it from; a hidden badge keeps its old
  // one.
  if (privilege) badge.SetSprite(SpriteAtlasHelper::GetSprite(privilege->IconAtlas, privilege->Icon));
}

void PlaySettleSound(bool won) { UISound::PlayOneShot(won ? "Art/Sound/Win" : "Art/Sound/Lose"); }

}  // namespace client
