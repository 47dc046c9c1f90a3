#pragma once

#include "appcore/fight/modes/PVEFightController.h"
#include "common/timers/Timer.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "models/economy/props/PropsSkillDefine.h"

namespace client {

class PveLevelTargetItem;
class PveLevelTargetsController;
class StarsGraduationV2;

// The short show that the opening of a level plays for one booster the player brought. Places are nodes of the layout:
// the show starts at one, is shown off at the second, and ends at the third.
class BasePvePassivePropsSkillTweener : public Component {
 public:
  // The show, to be played as a part of the opening's timeline.
  virtual Tween GeTweener(PVEFightController& fightController, const PropsSkillDefine& skillDefine) = 0;
  // Hidden, and back where it started.
  virtual void Restore();

  void PlayFlySound() const;
  void PlayUseSound() const;

 protected:
  // The angle at which the node's up points along the direction.
  static float AngleOf(Vec2 direction);
  // Every show opens alike: the booster's icon flies from the first place to the second, and grows to its full size.
  Sequence FlyIn();

  Ref<Node> _startPos, _showPos, _endPos;
  Ref<Node> _icon;
  Vec2 _startScale{0.4f, 0.4f};
  float _flyToShowDuration = 0.4f, _showDuration = 0.6f;
  std::string _flySound = "Art/Sound/Whoosh";
  std::string _useSound = "Art/Sound/Star";
};

// More time: the clock of the level takes the booster's seconds.
class JiaShiQiTweener : public BasePvePassivePropsSkillTweener {
 public:
  Tween GeTweener(PVEFightController& fightController, const PropsSkillDefine& skillDefine) override;
  void Restore() override;

 private:
  Ref<StarsGraduationV2> _starsGraduation;
  SpriteRef _normalClock, _skillClock;
  Ref<Image> _clockImage;
  Ref<Node> _effect;
  Vec2 _endScale{0.4f, 0.4f};
  float _flyToClockDuration = 0.5f;
};

// A quicker bomb: the bomb's gauge fills to half.
class ZhaDanJiaSuTweener : public BasePvePassivePropsSkillTweener {
 public:
  Tween GeTweener(PVEFightController& fightController, const PropsSkillDefine& skillDefine) override;
  void Restore() override;

 private:
  SpriteRef _normalClock, _skillClock;
  Ref<Image> _bombImage;
  Ref<Node> _bombEffect;
  Vec2 _endScale{0.5f, 0.5f};
  float _flyToTargetDuration = 0.5f;
};

// Fewer targets: each count of the lists is written anew, from what it was to what it now is.
class JianLiangBaoTweener : public BasePvePassivePropsSkillTweener {
 public:
  Tween GeTweener(PVEFightController& fightController, const PropsSkillDefine& skillDefine) override;
  void Restore() override;

 private:
  Ref<PveLevelTargetsController> _left, _middle;
  Vec2 _rewriterEndScale{0.6f, 0.6f};
  float _rewriterFlyDuration = 0.5f;
  std::string _rewriterRes = "Views/Fight/PVE/JianLiangBaoRewriter";
};

// Carries a new count to one target, and writes it there a moment after it lands.
class JianLiangBaoRewriter : public Component {
 public:
  void SetTarget(int32_t targetCount, PveLevelTargetItem& item);
  void Rewrite();

 private:
  Ref<Node> _effect;
  int32_t _delay = 150;  // milliseconds
  Ref<PveLevelTargetItem> _targetCountItem;
  int32_t _targetCount = 0;
  Timer _timer{TimerType::Frame};
};

}  // namespace client
