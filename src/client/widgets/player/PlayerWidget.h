#pragma once

#include <string_view>
#include <vector>

#include "common/core/Namespaces.h"
#include "common/records/MemberName.h"
#include "engine/scene/Component.h"

namespace models {
class Player;
}

namespace client {

// A widget that shows what its owner gives it or, once bound to the signed-in player, follows their record by itself.
class PlayerWidget : public Component {
 public:
  void SetIsSelf(bool isSelf);

 protected:
  // `members` are those of the record whose change redraws the widget: `PlayerWidget({&Player::Coin}, true)`.
  explicit PlayerWidget(std::initializer_list<MemberName<Player>> members, bool isSelf = false);

  virtual void ShowMine(Player& me) = 0;
  // Subscribes to the present record for as long as it is followed.
  virtual void Follow(Player& /*me*/, Subscriptions& /*following*/) {}

  void OnEnabled() override;
  void OnDisabled() override { m_following.Clear(); }
  void Redraw();

  bool m_bIsSelf;

 private:
  void Rebind();
  void OnPropertyChanged(std::string_view name);

  std::vector<std::string_view> m_properties;
  Subscriptions m_following;
};

}  // namespace client
