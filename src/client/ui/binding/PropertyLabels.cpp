#include "appcore/account/PlayerManager.h"
#include "client/ui/binding/PropertyObserver.h"
#include "common/core/Format.h"
#include "engine/Ui.h"
#include "models/player/Player.h"

namespace client {

// Keeps the label on its node showing one member of the signed-in player, which must be in the player's table:
//
//   Label { Script { type: "IntPropertyLabel"; set: ({ _Observer: "Coin", m_Format: "N0" }) } }
template <class T>
class PropertyLabel : public Component {
 protected:
  PropertyObserver<T> _Observer{TableOf<Player>()};
  std::string m_Format;

 private:
  void OnCreated() override { _Observer.Events.Add(this, &PropertyLabel::Show); }
  void OnEnabled() override { _Observer.StartObserve(PlayerManager::MyPlayer()); }
  void OnDisabled() override { _Observer.StopObserve(); }
  void Show(const T& value) { GetComponentInChildren<Label>(true)->SetText(ToText(value, m_Format)); }
};

class StringPropertyLabel : public PropertyLabel<std::string> {};
class IntPropertyLabel : public PropertyLabel<int32_t> {};

COMPONENT(StringPropertyLabel, _Observer);
COMPONENT(IntPropertyLabel, _Observer, m_Format);

}  // namespace client
