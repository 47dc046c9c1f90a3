#pragma once

#include <map>

#include "appcore/fight/modes/PVEFightController.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Component.h"

namespace client {

// What is left to collect of one of a level's targets.
class PveLevelTargetItem : public Component {
 public:
  // Ends an earlier binding first.
  void Init(const Shared<PVEFightContext>& fightContext, const Shared<models::PveTargetCompletion>& target);
  // Does nothing without a context.
  void UnInit(const Shared<PVEFightContext>& fightContext);
  // Below 1, the target shows as reached.
  void UpdateCount(int32_t remainCount);

  const SpriteRef& GetSprite() const;
  const Ref<Label>& TargetCountText() const { return _remainCount; }
  // Empty while unbound.
  const Shared<models::PveTargetCompletion>& PveTargetCompletion() const { return _levelTargetCompletion; }

 private:
  void ShowRemaining();

  Ref<Image> _cellIcon;
  Ref<Node> _completeMark;
  Ref<Label> _remainCount;
  Shared<models::PveTargetCompletion> _levelTargetCompletion;
  Subscriptions m_whileBound;
};

// The list of a level's targets, one pooled item each, in the order of the context's dictionary.
class PveLevelTargetsController : public Component {
 public:
  void Init(IFightController& fightController);
  void UnInit();

  // The target that a cleared cell counts for: the last that it matches. Empty when it matches none.
  struct Match {
    std::string TargetName;
    bool Complete = false;
  };
  std::optional<Match> isCollectTarget(const LineCell& lineCell) const;
  // Where a cleared cell flies, and with which picture: only to a target that it still helps.
  struct Flight {
    Vec2 EndPosition;
    SpriteRef Icon;
  };
  std::optional<Flight> NeedShowCollectionEffect(const LineCell& lineCell) const;
  // Until the visitor returns false.
  void ForeachItem(const std::function<bool(const std::string&, PveLevelTargetItem&)>& visitor) const;

 private:
  std::string _itemResPath = "Views/Fight/PVE/PveLevelTargetItem";
  Shared<PVEFightContext> _myFightContext;
  std::vector<std::pair<std::string, Ref<PveLevelTargetItem>>> _items;  // in the targets' order
};

// A cleared cell's picture on its way to the target that it counts for. It frees itself on arrival.
class PVECollectEffect : public Component {
 public:
  void Init(const SpriteRef& cellItemSprite, Vec2 starPos, Vec2 endPos);

 private:
  Ref<Image> m_Img;
  float m_Duration = 0.6f;
};

}  // namespace client
