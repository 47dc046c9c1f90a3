#pragma once

#include "client/widgets/player/PlayerWidget.h"

// What the signed-in player owns, kept current.

namespace client {

class UIBufferItem;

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
  SliderPower();

 private:
  void OnEnabled() override;
  void ShowMine(Player& me) override;
  void OnClickAdd();

  Ref<Label> _Label;  // NOLINT(bugprone-reserved-identifier): named as the layout's item
  Ref<Label> _labTime;
  Ref<Slider> _Slider;  // NOLINT(bugprone-reserved-identifier): named as the layout's item
  Ref<Node> m_Power;
  Ref<UIBufferItem> m_InfinitePower;
};

}  // namespace client
