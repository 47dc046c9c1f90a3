#pragma once

#include "client/widgets/player/PlayerWidget.h"

namespace client {

// Shows one side of a division experience.
class DivisionWidget : public PlayerWidget {
 public:
  virtual void Refresh(int32_t exp) = 0;

 protected:
  DivisionWidget();

 private:
  void ShowMine(Player& me) override;
};

// These two go on the node of their sprite or label.
class DivsionIcon : public DivisionWidget {
 public:
  void Refresh(int32_t exp) override;
};

class DivsionLabel : public DivisionWidget {
 public:
  void Refresh(int32_t exp) override;
};

// The stars of a level, the last of them partly filled; in the top division, their number.
class DivisionStar : public DivisionWidget {
 public:
  void Refresh(int32_t exp) override;

 private:
  Ref<Node> m_pnlStars;
  Ref<Node> m_pnlKingStars;
  Ref<Label> m_labKingStars;
  std::vector<Ref<Slider>> currentDivisionStarsSlider;
};

// How many places the player has moved since this device last looked.
class DivisionArrow : public Component {
 public:
  void Refresh(int32_t place);

 private:
  Ref<Label> m_Text;
  bool Display = true;
};

}  // namespace client
