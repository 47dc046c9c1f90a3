#pragma once

#include "models/fight/results/LastStandModeFightResult.h"
#include "models/fight/results/TraditionalPvpFightResult.h"
#include "models/general/GameMode.h"
#include "server/progression/Seasons.h"

namespace models {
class Player;
}

namespace server {

// What one fight brings or costs one player. It is worked out at the settlement, may then be improved by the two
// bonuses, and is granted when the player leaves. Robots' spoils are only shown.
class Spoils {
 public:
  struct Standing {
    GameMode Mode{};
    int32_t Place{};  // from 1
    int32_t PlaceCount{};
    bool IsWin{};
    bool HasDeserted{};  // escaped or idled: the last place's loss, and no gain
    SeasonFight Feats;   // what the season's figures take of a ranked fight
  };

  // Starts the count of points anew in a new week.
  static void RenewWeeklyLimit(Player& player);

  Spoils(Shared<Player> player, const Standing& standing);

  void Describe(IRankModeFightResult& result) const;
  void Describe(TraditionalPvpPlayerFightResult& line) const;
  int32_t Score() const { return m_score; }
  int32_t Points() const { return m_points; }
  const std::string& BoxName() const { return m_boxName; }

  // Returns an `EC` code.
  int32_t UseBonus(const std::string& name);
  void Grant() const;

 private:
  bool IsRanked() const;
  int32_t AtPlace(const List<int32_t>& amounts) const;
  void AddVipShares(const Player& player);
  void Protect(const Player& player);
  void GrantCasual(Player& player) const;
  void GrantRanked(Player& player) const;

  Shared<Player> m_player;
  Standing m_standing;
  int32_t m_score = 0;  // division experience in a ranked fight
  int32_t m_points = 0;
  std::string m_boxName;
  ModifyFightResultScoreReason m_protection{};
  bool m_wouldFallDown = false;
  bool m_hasVipShare = false;
  bool m_isDoubled = false;
};

}  // namespace server
