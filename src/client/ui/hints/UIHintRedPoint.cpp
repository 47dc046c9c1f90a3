/*
 * Ties hint types to two layout scripts, one that shows a dot and one that removes the hints. The
 * dot listens on two levels: to a change of player, and to the hint list of the present player.
 * Each change of player moves the second set of subscriptions to the new list.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "engine/scene/Binding.h"
#include "models/account/PlayerStanding.h"
#include "models/player/Hint.h"

namespace client {

// Shows a dot while the player has a hint of one of its types.
class UIHintRedPoint : public Component {
  void OnEnabled() override {
    WhileEnabled(PlayerManager::Instance().OnMyPlayerChanged, this, &UIHintRedPoint::Follow);
    Follow();
  }
  // `WhileEnabled` covers just the change of player; the list's subscriptions are let go here.
  void OnDisabled() override { m_following.Clear(); }

  void Follow() {
    m_following.Clear();
    if (const auto& player = PlayerManager::MyStanding()) {
      m_following.Add(player->Hints.OnAdd, this, &UIHintRedPoint::Refresh);
      m_following.Add(player->Hints.OnRemove, this, &UIHintRedPoint::Refresh);
      m_following.Add(player->Hints.OnItemChanged, this, &UIHintRedPoint::Refresh);
    }
    // The list's events tell of changes alone, so hints already held need this call, and so does a
    // dot left on when there is no player.
    Refresh();
  }

  void Refresh() {
    const auto& player = PlayerManager::MyStanding();
    const auto has = [&](HintType type) { return player->HasHint(type); };
    // The test of `player` comes first because `has` reads it unchecked.
    m_imgRedPoint->SetActive(player && std::ranges::any_of(m_HintTypes, has));
  }

  std::vector<HintType> m_HintTypes;
  Ref<Node> m_imgRedPoint;
  Subscriptions m_following;
};

// Clears the player's hints of its types whenever its panel shows.
class UIHintRedPointReporter : public Component {
  void OnEnabled() override {
    for (const HintType type : m_HintTypes) PlayerController::Instance().RemoveHint(type);
  }

  std::vector<HintType> m_HintTypes;
};

COMPONENT(UIHintRedPoint, m_HintTypes, m_imgRedPoint);
COMPONENT(UIHintRedPointReporter, m_HintTypes);

}  // namespace client
