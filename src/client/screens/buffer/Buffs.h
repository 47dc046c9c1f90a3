#pragma once

#include "client/ui/binding/PooledRows.h"
#include "client/widgets/player/PlayerWidget.h"
#include "common/timers/Timer.h"

namespace models {
class Buff;
}

namespace client {

// A buff's icon, and the time that it has left.
class UIBufferItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Buffer/PFBBufferItem";

  void Refresh(const Shared<Buff>& buff);
  bool IsExpired() const;

 private:
  void OnEnabled() override { ShowTimeLeft(); }
  void OnDisabled() override { m_nextSecond.Stop(); }
  // Shows the time left, and again at each whole second of the server's clock while the buff lasts.
  void ShowTimeLeft();
  void OnClick();

  Ref<Label> m_labCountDown;
  Ref<Image> m_imgIcon;
  Shared<Buff> m_Buff;
  Timer m_nextSecond;
};

// The strip of the player's visible buffs.
class UIBufferPlane : public PlayerWidget {
 public:
  UIBufferPlane() : PlayerWidget({}, true) {}

 private:
  void Follow(Player& me, Subscriptions& following) override;
  // Shows the buffs that last, and again once the first of them has run out.
  void ShowMine(Player& me) override;
  void OnDisabled() override;

  PooledRows<UIBufferItem> m_ItemRoot;
  Timer m_nextEnd;
};

// Shows its node while the player holds a buff. It goes on listening while the node is hidden.
class SetActiveByBuff : public Component {
  void OnStarted() override;
  void ObserveMyBuff();
  void Check();

  std::string m_BuffDefineName;
  Subscriptions m_following;
};

}  // namespace client
