#pragma once

#include "client/ui/binding/PooledRows.h"
#include "client/widgets/player/PlayerWidget.h"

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
  void OnUpdate() override;
  void OnClick();

  Ref<Label> m_labCountDown;
  Ref<Image> m_imgIcon;
  Shared<Buff> m_Buff;
};

// The strip of the player's visible buffs.
class UIBufferPlane : public PlayerWidget {
 public:
  UIBufferPlane() : PlayerWidget({}, true) {}

 private:
  void Follow(Player& me, Subscriptions& following) override;
  void ShowMine(Player& me) override;
  // At every frame while it shows buffs, and not at all without them.
  Routine DropExpired();

  PooledRows<UIBufferItem> m_ItemRoot;
  Ref<RunningRoutine> m_dropping;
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
