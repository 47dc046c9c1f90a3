#pragma once

#include "client/widgets/player/PlayerWidget.h"
#include "engine/assets/Sprites.h"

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

// How many places the player has moved since this device last showed a place, whoever was signed in: hidden when
// the place is the same, or when there is none.
class DivisionArrow : public Component {
 public:
  void Refresh(int32_t place);

 private:
  Ref<Image> m_Arrow;
  std::vector<engine::SpriteRef> m_Arrows;  // 0 when the place's number grew, 1 when it shrank
  Ref<Label> m_Text;
  bool Display = true;
  int32_t m_Index = 0;  // the place last stored
};

}  // namespace client
