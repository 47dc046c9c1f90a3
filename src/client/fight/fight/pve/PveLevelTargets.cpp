/*
 * Shows a level's collection targets and tells where a cleared cell flies. The controller takes
 * one pooled item for each target and keeps it under the target's key; a bound item redraws itself
 * when its target changes. For a cleared cell, isCollectTarget searches the context, and
 * NeedShowCollectionEffect then looks up the item with the same key for the flight's end and
 * picture. PVECollectEffect flies a picture and goes back to the pool.
 */
#include "client/fight/fight/pve/PveLevelTargets.h"

#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "engine/tween/NodeTweens.h"
#include "models/data/boards/LineCardDefine.h"
#include "models/general/Misc.h"

namespace client {

COMPONENT(PveLevelTargetItem, _cellIcon, _completeMark, _remainCount);
COMPONENT(PveLevelTargetsController, _itemResPath);
COMPONENT(PVECollectEffect, m_Img, m_Duration);

void PveLevelTargetItem::Init(const Shared<PVEFightContext>& fightContext,
                              const Shared<models::PveTargetCompletion>& target) {
  UnInit(fightContext);
  _levelTargetCompletion = target;
  const auto card = DefineManager::Instance().GetDefine<LineCardDefine>(target->CardDefineName());
  // Ordinary pieces wear the faces of the adventure, whatever the player has chosen for races.
  const std::string atlas = target->CellDefineName() == "1" ? Misc::Get()->PVESpriteAtlas
                            : card                          ? card->SpriteAtlas
                                                            : "";
  const SpriteRef icon = card ? SpriteRef{atlas, card->Icon} : SpriteRef{};
  // A pooled item may still wear the picture of its last target, so a missing one is cleared as
  // well as logged.
  if (!Sprites::Exists(icon)) {
    Logger::LogError("CardDefine sprice Not Found !!!!!!!!!!{0}",
                     card ? card->Icon : std::string(target->CardDefineName()));
    _cellIcon->SetSprite({});
  } else {
    _cellIcon->SetSprite(icon);
  }
  _remainCount->SetText(Format("X{0}", target->TargetCount()));
  // The event tells only of later changes, so the present count is drawn once here.
  ShowRemaining();
  m_whileBound.Add(target->PropertyChanged, this, [this] { ShowRemaining(); });
}

void PveLevelTargetItem::UnInit(const Shared<PVEFightContext>& fightContext) {
  if (!fightContext) return;
  m_whileBound.Clear();
  _levelTargetCompletion.Reset();
}

void PveLevelTargetItem::ShowRemaining() {
  // Collecting beyond the target leaves nothing, not less than nothing: 12 collected of 10 gives
  // 0, and the target shows as reached.
  UpdateCount(std::max(0, _levelTargetCompletion->TargetCount() - _levelTargetCompletion->Count()));
}

void PveLevelTargetItem::UpdateCount(int32_t remainCount) {
  const bool isReached = remainCount < 1;
  _completeMark->SetActive(isReached);
  _remainCount->SetActive(!isReached);
  if (!isReached) _remainCount->SetText(Format("X{0}", remainCount));
}

const SpriteRef& PveLevelTargetItem::GetSprite() const { return _cellIcon->Sprite(); }

void PveLevelTargetsController::Init(IFightController& fightController) {
  // Must come before the context is replaced: the items are unbound with the context they were
  // bound under, and their UnInit does nothing when given none.
  UnInit();
  _myFightContext = fightController.MyContext().As<PVEFightContext>();
  if (!_myFightContext) return;
  for (const auto& [key, target] : _myFightContext->TargetCellsCompleteCount) {
    const auto item = SceneObjectPool::Allocate<PveLevelTargetItem>(_itemResPath, this);
    if (!item) continue;
    item->Init(_myFightContext, target);
    item->GetNode().SetScale(1);
    _items.emplace_back(key, item);
  }
}

void PveLevelTargetsController::UnInit() {
  // The list is emptied first, so that nothing called from this loop can find items that are on
  // their way to the pool.
  for (const auto& [key, item] : std::exchange(_items, {})) {
    if (!item) continue;
    item->UnInit(_myFightContext);
    SceneObjectPool::Free(item->GetNode());
  }
}

std::optional<PveLevelTargetsController::Match> PveLevelTargetsController::isCollectTarget(
    const LineCell& lineCell) const {
  std::optional<Match> match;
  if (!_myFightContext) return match;
  for (const auto& [key, target] : _myFightContext->TargetCellsCompleteCount) {
    // The loop runs on after a hit, so a later match replaces an earlier one. If the first match
    // is still open and the last is complete, the cell gets no flight.
    if (target->Matches(lineCell.DefineName(), lineCell.CardDefineName())) match = Match{key, target->IsComplete()};
  }
  return match;
}

std::optional<PveLevelTargetsController::Flight> PveLevelTargetsController::NeedShowCollectionEffect(
    const LineCell& lineCell) const {
  const auto match = isCollectTarget(lineCell);
  if (!match || match->Complete) return std::nullopt;
  for (const auto& [key, item] : _items) {
    if (key == match->TargetName && item) return Flight{item->GetNode().Position(), item->GetSprite()};
  }
  // Reached when the matching target has no item, for instance because the pool gave none in Init.
  return std::nullopt;
}

void PveLevelTargetsController::ForeachItem(
    const std::function<bool(const std::string&, PveLevelTargetItem&)>& visitor) const {
  for (const auto& [key, item] : _items) {
    if (item && !visitor(key, *item)) return;
  }
}

void PVECollectEffect::Init(const SpriteRef& cellItemSprite, Vec2 starPos, Vec2 endPos) {
  m_Img->SetSprite(cellItemSprite);
  GetNode().SetPosition(starPos);
  // The node returns to the pool instead of being destroyed, so each flight must set its picture
  // and start again.
  Tweens::Move(GetNode(), endPos, m_Duration).OnComplete(this, [this] { SceneObjectPool::Free(GetNode()); });
}

}  // namespace client
