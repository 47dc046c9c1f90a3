#pragma once

#include <string_view>
#include <vector>

#include "common/core/Namespaces.h"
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
  // `properties` are the members of the record whose change redraws the widget.
  explicit PlayerWidget(std::vector<std::string_view> properties, bool isSelf = false)
      : m_bIsSelf(isSelf), m_properties(std::move(properties)) {}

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
