#pragma once

#include "engine/assets/Sprites.h"
#include "engine/scene/Component.h"

namespace client {

class CellCheckerboard;
class CellItem;
class StarsGraduationV2;

// The end of a won level: the time that is left flies, a second at a time, into cells that turn into bombs, the bombs
// go off, fireworks, and then the result. A tap skips it once the first spark has left.
class PveEndingEffect : public Component {
 public:
  // Called once, when the show ends or is skipped.
  Action OnFinish;

  void Init(const Ref<StarsGraduationV2>& starsGraduation) { _starsGraduation = starsGraduation; }
  // Stops and hides the show, without finishing it.
  void Restore();
  // In whole seconds. Without any, it finishes at once.
  void StartShow(CellCheckerboard& checkerboard, int32_t remainingTime, Action onFinish);
  void OnClick();

  size_t TargetCount() const { return _targetCells.size(); }

 private:
  Routine Play(int32_t remainingTime);
  Ref<Node> NewTrail(Vec2 from);
  void Finish();

  Ref<Node> _gameLogoEffect, _gameLogoFirePoint, _clockEffect, _fireworksEffect;
  Ref<Image> _clockSprite;
  std::string _trailingFlySound = "Art/Sound/Whoosh", _transformSound = "Art/Sound/Flip", _bombSound = "Art/Sound/Bomb";
  std::string _trailingEffectResPath = "Views/Fight/PVE/PveEndingTrail", _bombEffect = "Art/Effect/PFB/act_bomb";
  SpriteRef _bombSprite;
  float _logoEffectDuration = 1, _flyToClockDuration = 0.4f, _flyToCellDuration = 0.35f;
  float _flyToCellShortInterval = 0.05f, _flyToCellLongInterval = 0.2f;
  int32_t _flyToCellCountIntervalSpeed = 20;
  float _cellBombDelay = 0.4f, _cellBombInterval = 0.08f, _showFireworkDelay = 0.3f, _showSettleViewDelay = 1.2f;
  std::vector<Ref<CellItem>> _targetCells;
  Ref<StarsGraduationV2> _starsGraduation;
  bool _canSkip = false;
};

}  // namespace client
