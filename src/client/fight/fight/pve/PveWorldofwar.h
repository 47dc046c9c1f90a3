#pragma once

#include "appcore/fight/modes/PVEFightController.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace client {

class BasePvePassivePropsSkillTweener;
class PveLevelTargetsController;

// The opening of a level, over a black mask: a panel flies in with the time allowed and the targets, shows each
// booster that the player brought, flies out, lets the guide speak of the board, and then lets the server start the
// level. The mask is the panel's parent.
class PveWorldofwar : public Component {
 public:
  // Shows or hides the mask, which catches every tap; the panel stays hidden.
  void ShowRaycastMask(bool show);
  // Plays the opening, or only hides the mask outside a level.
  void Init(IFightController& fightController);
  // Stops the opening where it is, so that it reports nothing.
  void UnInit();
  void HideBlackMask();
  // Stops the opening and puts the score back; it reports nothing.
  void SkipTweener();

 private:
  void PlayTweener();
  void ShowBoosters();
  void HearTheGuide();
  void ReportEnd();
  Ref<BasePvePassivePropsSkillTweener> ShowOf(const std::string& passiveName) const;

  Ref<PveLevelTargetsController> _levelTargetsController;
  Ref<Label> _timeLimit;
  std::string _audioClip = "Art/Sound/Open";
  int32_t _flyDistance = 2000;
  float _showTimeNoSkill = 1.8f;
  float _flyDuration = 2;
  Ref<PveLevelTargetsController> _left, _middle;
  Ref<BasePvePassivePropsSkillTweener> _jiaShiQi, _zhaDanJiaSu, _jianLiangBao;
  Tween _sequenceTweener;
  int32_t _oldScore = 0;
  Ref<PVEFightController> _fightController;
  Ref<Node> _guideSteps;  // the view's markers, which report their steps once the board shows
  Subscriptions m_whileGuided;
};

// A level's time allowed, as the opening writes it: minutes and seconds, with the hours in front when there are any.
std::string TimeLimitText(int64_t milliseconds);

}  // namespace client
