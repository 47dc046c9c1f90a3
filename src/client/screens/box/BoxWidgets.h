#pragma once

#include "client/ui/Views.h"
#include "common/timers/Timer.h"
#include "models/economy/drops/Box.h"

namespace client {

class CurrencyIcon;

// Milliseconds until the next whole second of the server's clock, at which an unlocking box's time left changes.
int64_t ToNextServerSecond();

// One slot of the box bar: a box, or room for one.
class UIBoxItem : public Component {
 public:
  // `unlocking` tells whether some box of the player counts down, this one or another.
  void Refresh(const Shared<Box>& box, bool unlocking);
  // Gives back the effect that a ready box shows.
  void Clear();

 private:
  void OnEnabled() override;
  void OnDisabled() override { m_nextSecond.Stop(); }
  void OnClick();
  void OnClickOpenNow();
  void ShowEffect(const BoxDefine& define, bool show);
  void Outline(const SpriteRef& sprite, Color color);

  Ref<Label> m_labTitle, m_labTime;
  Ref<Toggle> m_togBox;
  Ref<Label> m_labState;
  Ref<Button> m_btnState;
  std::string m_SA;  // the atlas of the boxes' pictures
  Ref<Image> m_imgBox;
  Ref<Node> m_pnlOpenNow;
  Ref<CurrencyIcon> m_CI;
  Ref<Label> m_CostCount;
  Ref<Image> m_btnImg;  // the state button's face
  SpriteRef m_btnLockImg, m_btnUnlockImg;
  Ref<Node> m_Outline;  // a ring whose colour tells whether the box is ready
  Color m_LockOutline, m_UnLockOutline;
  std::string m_LoadPath = "Art/Effect/PFB/";

  Shared<Box> m_Box;
  bool m_bUnlocking = false;
  Ref<Node> m_Effect;
  Timer m_nextSecond;
};

// The countdown of an unlocking box.
class BoxCountDown : public Component {
 public:
  void SetBox(const Shared<Box>& box) {
    m_Box = box;
    CountDown();
  }

 private:
  void OnEnabled() override { CountDown(); }
  void OnDisabled() override { m_nextSecond.Stop(); }
  // Shows the time left, and again at each whole second while the box unlocks.
  void CountDown();

  Ref<Label> m_labTime;
  Ref<Node> m_Time;
  Shared<Box> m_Box;
  Timer m_nextSecond;
};

}  // namespace client
