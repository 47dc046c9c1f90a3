#include "client/fight/fight/pve/PveBombGettingProgress.h"

#include "appcore/fight/FightManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/records/MemberName.h"
#include "engine/tween/Animator.h"
#include "engine/tween/NodeTweens.h"

namespace client {
namespace {

bool InLevel() { return static_cast<bool>(FightManager::Instance().Controller().As<PVEFightController>()); }

}  // namespace

COMPONENT(PveBombGettingProgress, _grayImage, _progress, _animator, _missileSp, _missileBoostSp, _clickEffect,
          _getHintTemplatePath, OnClickBomb);
COMPONENT(PveGetScoreBombEffect, _icon, _tweenDuration);

void PveBombGettingProgress::Init(PVEFightController& fightController, const Shared<PVEFightContext>& fightContext) {
  m_whileBound.Clear();
  _fightContext = fightContext;
  StopChoosing();
  m_whileBound.Add(fightContext->PropertyChanged, this, &PveBombGettingProgress::OnPropertyChanged);
  RefreshProgress();
  RefreshArmed();
  RefreshIcon();
  m_whileBound.Add(fightController.OnUseBombRsp, this, &PveBombGettingProgress::OnUseBombRsp);
}

void PveBombGettingProgress::UnInit() {
  m_whileBound.Clear();
  StopChoosing();
}

void PveBombGettingProgress::OnPropertyChanged(std::string_view name) {
  using Name = MemberName<PVEFightContext>;
  static const Name last = &PVEFightContext::LastBombScoreThreshold, next = &PVEFightContext::NextBombScoreThreshold,
                    score = &PVEFightContext::Score, armed = &PVEFightContext::CanUseBomb,
                    boosted = &PVEFightContext::UseZhaDanJiaSu;
  if (name == last || name == next || name == score) RefreshProgress();
  if (name == armed) RefreshArmed();
  if (name == boosted) RefreshIcon();
}

void PveBombGettingProgress::RefreshProgress() {
  const int32_t last = _fightContext->LastBombScoreThreshold();
  _progress->SetProgress(_fightContext->Score() - last, _fightContext->NextBombScoreThreshold() - last);
}

void PveBombGettingProgress::RefreshArmed() {
  const bool isArmed = _fightContext->CanUseBomb();
  _grayImage->SetGrey(!isArmed);
  _animator->Play(isArmed ? "ATKEffect_Red" : "ATKEffect_None");
}

void PveBombGettingProgress::RefreshIcon() {
  _grayImage->SetSprite(_fightContext->UseZhaDanJiaSu() ? _missileBoostSp : _missileSp);
}

void PveBombGettingProgress::OnClickBomb() {
  if (!_fightContext || !_fightContext->CanUseBomb() || !InLevel()) return;
  _waitForChoosePiece = !_waitForChoosePiece;
  _clickEffect->SetActive(_waitForChoosePiece);
}

void PveBombGettingProgress::OnClickLineCell(const Shared<LineCell>& cellItem) {
  if (!_waitForChoosePiece || !_fightContext || !_fightContext->CanUseBomb() || !InLevel()) return;
  // The choice stands until the answer: a refusal lets the player try another cell.
  ToastUnlessSuccess(FightManager::Instance().Controller().As<PVEFightController>()->UseBomb(cellItem->Id()));
}

void PveBombGettingProgress::OnUseBombRsp() { StopChoosing(); }

void PveBombGettingProgress::StopChoosing() {
  _waitForChoosePiece = false;
  _clickEffect->SetActive(false);
}

Ref<Node> PveBombGettingProgress::GetGetScoreBombHint() const {
  const auto hint = SceneObjectPool::Allocate<PveGetScoreBombEffect>(_getHintTemplatePath);
  if (!hint) return {};
  hint->SetIcon(_grayImage->Sprite());
  return &hint->GetNode();
}

void PveGetScoreBombEffect::SetIcon(const SpriteRef& sprite) { _icon->SetSprite(sprite); }

void PveGetScoreBombEffect::Show(Vec2 position) {
  GetNode().SetPosition(position);
  _lastTweener.Kill();
  SetActive(true);
  GetNode().SetScale(1);
  _lastTweener = Tweens::ShakeScale(GetNode(), _tweenDuration, 1, 10, 90).OnComplete(this, [this] {
    _lastTweener = {};
    // Nothing else holds it: back to the pool, which hides it.
    SceneObjectPool::Free(GetNode());
  });
}

}  // namespace client
