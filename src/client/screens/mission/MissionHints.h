#pragma once

#include "common/core/Event.h"
#include "engine/scene/Component.h"
#include "models/progression/Mission.h"

namespace appcore {
class PlayerManager;
}
namespace models {
class Player;
}

namespace client {

// What a mission dot counts.
enum class MissionHintType : int32_t {
  mhtAll,
  mhtDay,
  mhtWeek,
  mhtPVE,
  mhtAch,
  mhtActive,
  mhtGuide,
  mhtDay7Guide,
  mhtTavixGame,
  mhtTavixGameVIP,
  mhtSeason,
  mhtDaySeason,
  mhtWeekSeason,
  mhtDivisionSeasonally
};

// How many missions and chests of that kind wait to be claimed; 0 for a kind that this client does not count.
int32_t CountClaimable(const Player& player, MissionHintType kind);

// The chests of the daily or weekly points' track that the points have reached and that are still closed.
int32_t CountPointAwards(const Player& player, MissionType type);

// Whether some mission of a feature is still to be done, so that a bubble may point the player at it.
namespace MissionsToDo {
bool Daily(const Player& player);
bool Weekly(const Player& player);
bool Chapter(const Player& player);
bool Achievements(const Player& player);
bool Activities(const Player& player);
bool Guides(const Player& player);
bool Day7Guide(const Player& player);
bool Season(const Player& player);
}  // namespace MissionsToDo

// A dot on a control until the player has clicked it once. The click is kept in the account's settings, so the dot
// stays gone on every device; a player newly signed in sees it again until their own settings say otherwise.
class NeverClickedHint : public Component {
 public:
  void Check();
  void HideHint();
  void OnClick();

 private:
  void OnEnabled() override;
  void MyPlayerChanged(PlayerManager&, const Shared<Player>& now, const Shared<Player>&);

  std::string _key;
  Ref<Node> _hint;
  Subscriptions m_hooks;
  bool m_following = false;
};

}  // namespace client
