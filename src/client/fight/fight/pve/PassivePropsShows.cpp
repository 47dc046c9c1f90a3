#include "client/fight/fight/pve/PassivePropsShows.h"

#include <cmath>
#include <numbers>

#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/pve/PveLevelTargets.h"
#include "client/fight/fight/pve/StarsGraduation.h"
#include "client/ui/Views.h"
#include "common/core/Numbers.h"
#include "engine/tween/NodeTweens.h"

namespace client {

COMPONENT(BasePvePassivePropsSkillTweener, _startPos, _showPos, _endPos, _icon, _startScale, _flyToShowDuration,
          _showDuration, _flySound, _useSound);
COMPONENT(JiaShiQiTweener, _starsGraduation, _normalClock, _skillClock, _clockImage, _effect, _endScale,
          _flyToClockDuration);
COMPONENT(ZhaDanJiaSuTweener, _normalClock, _skillClock, _bombImage, _bombEffect, _endScale, _flyToTargetDuration);
COMPONENT(JianLiangBaoTweener, _left, _middle, _rewriterEndScale, _rewriterFlyDuration, _rewriterRes);
COMPONENT(JianLiangBaoRewriter, _effect, _delay);

void BasePvePassivePropsSkillTweener::Restore() {
  Tweens::KillAllOf(&GetNode());
  GetNode().SetLocalPosition({});
  GetNode().SetRotation(0);
  SetActive(false);
  _icon->SetActive(false);
}

void BasePvePassivePropsSkillTweener::PlayFlySound() const { UISound::PlayOneShot(_flySound); }
void BasePvePassivePropsSkillTweener::PlayUseSound() const { UISound::PlayOneShot(_useSound); }

float BasePvePassivePropsSkillTweener::AngleOf(Vec2 direction) {
  return static_cast<float>(std::atan2(-direction.x, direction.y) * 180 / std::numbers::pi);
}

Sequence BasePvePassivePropsSkillTweener::FlyIn() {
  Node& node = GetNode();
  node.SetPosition(_startPos->Position());
  node.SetScale(_startScale);
  return Sequence(this)
      .AppendCallback([this] {
        SetActive(true);
        _icon->SetActive(true);
        PlayFlySound();
      })
      .Append(Tweens::Move(node, _showPos->Position(), _flyToShowDuration))
      .Join(Tweens::Scale(node, 1, _flyToShowDuration));
}

Tween JiaShiQiTweener::GeTweener(PVEFightController& fightController, const PropsSkillDefine& skillDefine) {
  Node& node = GetNode();
  _effect->SetActive(false);
  const auto level = fightController.Map()->PVELevel();
  const int64_t duration = static_cast<int32_t>(static_cast<uint32_t>(level ? level->ChuZhiDurationMs : 0) +
                                                static_cast<uint32_t>(skillDefine.BattleStateDuration));
  // The clock counts up to the longer time.
  const auto countUp = Tweens::Custom(this, 1, [this, duration]() -> Tweens::Step {
    const auto from = static_cast<double>(_starsGraduation->GetRemainTime());
    return [this, from, duration](float progress) {
      _starsGraduation->UpdateRemainTime(std::llround(from + (static_cast<double>(duration) - from) * progress));
    };
  });
  return FlyIn()
      .AppendInterval(_showDuration)
      .Append(Tweens::Move(node, _endPos->Position(), _flyToClockDuration))
      .Join(Tweens::Scale(node, _endScale, _flyToClockDuration))
      .AppendCallback([this] {
        _clockImage->SetSprite(_skillClock);
        _effect->SetActive(true);
        PlayUseSound();
      })
      .AppendInterval(0.3f)
      .AppendCallback([this] { _icon->SetActive(false); })
      .Append(countUp)
      .AppendCallback([this] { SetActive(false); });
}

void JiaShiQiTweener::Restore() {
  BasePvePassivePropsSkillTweener::Restore();
  _clockImage->SetSprite(_normalClock);
  _effect->SetActive(false);
}

Tween ZhaDanJiaSuTweener::GeTweener(PVEFightController& fightController, const PropsSkillDefine&) {
  Node& node = GetNode();
  _bombEffect->SetActive(false);
  const auto context = fightController.MyPVEContext();
  const int32_t half = RoundToInt((context->NextBombScoreThreshold() - context->LastBombScoreThreshold()) * 0.5);
  node.SetRotation(AngleOf(_showPos->Position() - _startPos->Position()));
  const Vec2 onward = _endPos->Position() - _showPos->Position();
  // The gauge follows the score, which the show counts up to what the server has already granted.
  const auto fill = Tweens::Custom(this, 1, [context, half]() -> Tweens::Step {
    const int32_t from = context->Score() - context->LastBombScoreThreshold();
    return [context, from, half](float progress) {
      context->Score.Set(context->LastBombScoreThreshold() + RoundToInt(from + (half - from) * progress));
    };
  });
  return FlyIn()
      .Join(Tweens::Rotate(node, 0, _flyToShowDuration))
      .AppendInterval(_showDuration)
      .Append(Tweens::Move(node, _endPos->Position(), _flyToTargetDuration))
      .Join(Tweens::Scale(node, _endScale, _flyToTargetDuration))
      .Join(Tweens::Rotate(node, AngleOf(onward), _flyToTargetDuration))
      .AppendCallback([this] { _bombImage->SetSprite(_skillClock); })
      .AppendCallback([this] {
        _icon->SetActive(false);
        _bombEffect->SetActive(true);
        PlayUseSound();
      })
      .Append(fill);
}

void ZhaDanJiaSuTweener::Restore() {
  BasePvePassivePropsSkillTweener::Restore();
  _bombImage->SetSprite(_normalClock);
  _bombEffect->SetActive(false);
}

Tween JianLiangBaoTweener::GeTweener(PVEFightController&, const PropsSkillDefine&) {
  Node& node = GetNode();
  Sequence show = FlyIn()
                      .AppendInterval(_showDuration)
                      .AppendCallback([this] { _icon->SetActive(false); })
                      .AppendInterval(_rewriterFlyDuration);
  for (const auto& list : {_left, _middle}) {
    list->ForeachItem([&](const std::string&, PveLevelTargetItem& item) {
      const auto rewriter = SceneObjectPool::Allocate<JianLiangBaoRewriter>(_rewriterRes, node);
      if (!rewriter) return true;
      rewriter->GetNode().SetLocalPosition({});
      rewriter->GetNode().SetScale(1);
      const auto& target = *item.PveTargetCompletion();
      rewriter->SetTarget(std::max(0, target.TargetCount() - target.Count()), item);
      show.Join(Tweens::Move(rewriter->GetNode(), item.TargetCountText()->GetNode().Position(), _rewriterFlyDuration));
      show.Join(Tweens::Scale(rewriter->GetNode(), _rewriterEndScale, _rewriterFlyDuration)
                    .OnComplete(&*rewriter, &JianLiangBaoRewriter::Rewrite));
      return true;
    });
  }
  return show.AppendInterval(_showDuration).AppendCallback([this] {
    SetActive(false);
    PlayUseSound();
  });
}

void JianLiangBaoTweener::Restore() {
  BasePvePassivePropsSkillTweener::Restore();
  // Those of a show that was cut short.
  for (const auto& rewriter : GetComponentsInChildren<JianLiangBaoRewriter>(true))
    SceneObjectPool::Free(rewriter->GetNode());
}

void JianLiangBaoRewriter::SetTarget(int32_t targetCount, PveLevelTargetItem& item) {
  _targetCount = targetCount;
  _targetCountItem = &item;
  _effect->SetActive(false);
}

void JianLiangBaoRewriter::Rewrite() {
  _effect->SetActive(true);
  _timer.After(_delay, this, [this] {
    if (_targetCountItem) _targetCountItem->UpdateCount(_targetCount);
    SceneObjectPool::Free(GetNode());
  });
}

}  // namespace client
