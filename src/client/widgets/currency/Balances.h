#pragma once

#include <functional>
#include <string>

#include "client/widgets/player/PlayerWidget.h"
#include "common/timers/Timer.h"

// What the signed-in player owns, kept current.

namespace models {
class Buff;
}

namespace client {

// A balance from the server as a player reads it: never below 0, in full up to 99999, and past that shortened to three
// figures, cut rather than rounded so that it never reads more than there is ("123K", "1.23M", "2.14B"). Every balance
// shown goes through it, so that the largest fits wherever one goes.
std::string BalanceText(int64_t amount);

class CoinLabel : public PlayerWidget {
 public:
  CoinLabel();

 private:
  void ShowMine(Player& me) override;
  void OnClickAdd();

  Ref<Label> _coinLabel;
};

class DiamondLabel : public PlayerWidget {
 public:
  DiamondLabel();

 private:
  void ShowMine(Player& me) override;
  void OnClickAdd();

  Ref<Label> _diamondLabel;
};

class PropCountLabel : public PlayerWidget {
 public:
  PropCountLabel() : PlayerWidget({}, true) {}
  int32_t GetCount() const;

 private:
  void Follow(Player& me, Subscriptions& following) override;
  void ShowMine(Player& me) override;
  void OnClickAdd();

  std::string m_PropDefineName;
  Ref<Label> m_labCount;
};

// Power and the time until its next point, or the buff that makes it endless.
class SliderPower : public PlayerWidget {
 public:
  // Draws the buff on the layout's node for it.
  using BuffHook = std::function<void(Node& item, const Shared<Buff>& buff)>;
  // Installed once as the program starts, by the screens of buffs.
  static bool InstallBuff(BuffHook hook);

  SliderPower();

 private:
  void Follow(Player& me, Subscriptions& following) override;
  void OnDisabled() override;
  void ShowMine(Player& me) override;
  // Only a count-down moves by itself: its text at the next whole second, and the end of unlimited power.
  void RedrawWhenDue(const Player& me);
  void OnClickAdd();

  Timer m_nextChange;
  Ref<Label> _Label;  // NOLINT(bugprone-reserved-identifier): named as the layout's item
  Ref<Label> _labTime;
  Ref<Slider> _Slider;  // NOLINT(bugprone-reserved-identifier): named as the layout's item
  Ref<Node> m_Power;
  Ref<Node> m_InfinitePower;  // the buff that makes power endless
};

}  // namespace client
