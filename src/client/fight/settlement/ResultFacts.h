#pragma once

#include "engine/scene/Component.h"
#include "models/account/PlayerInfo.h"
#include "models/data/Map.h"
#include "models/economy/VipLevelManager.h"
#include "models/fight/results/TraditionalPvpFightResult.h"

// What the result screens read out of a settlement, and how they word it.
namespace client {

class HeadIcon;
class NicknameLabel;

// The screens change the record that they pass on, so it is never copied.
using PvpResult = Shared<TraditionalPvpFightResult>;
using PvpLine = TraditionalPvpPlayerFightResult;
using PvpLines = std::vector<Shared<PvpLine>>;

// Throws for an unknown map.
const Map& MapOf(const IPVPFightResult& result);
// Empty when the result has none for the signed-in player.
Shared<PvpLine> MyLineOf(const TraditionalPvpFightResult& result);
// The lines of each union, in the order in which the unions first appear.
std::vector<PvpLines> TeamsOf(const TraditionalPvpFightResult& result);
bool IsBelowWeeklyLimit(const Shared<PlayerInfo>& player);
// The coins that the player's balance rises by: doubling them never passes what the week has left to give.
int32_t CreditedPoints(int32_t dropped, bool doubled, const PlayerInfo& player);

// Pieces in a minute; 0 when no time has passed.
int32_t SpeedOf(const PvpLine& line);
std::string SpeedText(const PvpLine& line);
std::string SpentTimeText(TimeSpan time);
// With a plus sign when it is above 0.
std::string SignedText(int32_t change);
std::string ExpChangeText(int32_t change);
// Counts the label from 0 to the number, each step worded by `text`.
void CountUp(Label& label, int32_t number, std::function<std::string(int32_t)> text);

// The role that the player wears, as the fight showed them.
void ShowHead(HeadIcon& head, const PlayerInfo& player);
void ShowName(NicknameLabel& name, const PlayerInfo& player);
// Hides the badge unless the bonus applies and the player has the privilege.
void ShowVipBonus(Image& badge, bool applies, const PlayerInfo& player, VipPrivilegeType type);
void PlaySettleSound(bool won);

}  // namespace client
