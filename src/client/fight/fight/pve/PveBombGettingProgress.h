#pragma once

#include "appcore/fight/modes/PVEFightController.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
}

namespace client {

// The gauge that the score fills towards the next bomb, and the bomb's button. An armed button, tapped, waits for the
// cell to bomb; a second tap gives up.
class PveBombGettingProgress : public Component {
 public:
  void Init(PVEFightController& fightController, const Shared<PVEFightContext>& fightContext);
  void UnInit();

  void OnClickBomb();
  // Fires the bomb at the cell while the player is choosing one.
  void OnClickLineCell(const Shared<LineCell>& cellItem);
  // A new pooled effect with the bomb's present picture; empty when effects cannot be had.
  Ref<Node> GetGetScoreBombHint() const;

 private:
  void OnPropertyChanged(std::string_view name);
  void RefreshProgress();
  void RefreshArmed();
  void RefreshIcon();
  void OnUseBombRsp();
  void StopChoosing();

  Ref<Image> _grayImage;
  Ref<Slider> _progress;
  Ref<engine::Animator> _animator;
  SpriteRef _missileSp, _missileBoostSp;
  Ref<Node> _clickEffect;
  std::string _getHintTemplatePath = "Views/Fight/PVE/PveGetScoreBombEffect";
  Shared<PVEFightContext> _fightContext;
  bool _waitForChoosePiece = false;
  Subscriptions m_whileBound;
};

// A bomb that shakes over the cell where it was earned, and then hides.
class PveGetScoreBombEffect : public Component {
 public:
  void Show(Vec2 position);
  void SetIcon(const SpriteRef& sprite);

 private:
  Ref<Image> _icon;
  float _tweenDuration = 1.2f;
  Tween _lastTweener;
};

}  // namespace client
