#pragma once

#include "client/ui/binding/PooledRows.h"
#include "engine/scene/Component.h"
#include "models/data/pve/PVELevel.h"

namespace engine {
class UITweenedCtrler;
}

namespace client {

class PVEMapItem;
class TrackIndicator;

// A section of a chapter's map: a few levels in a row. Tapping an open one chooses it, or lets it go.
class UILittleChapterItem : public Component {
 public:
  // (the section, whether it is chosen now)
  Event<UILittleChapterItem&, bool> OnChoose;

  void Refresh();
  int32_t MinLevelIndex() const { return _minLevelIndex; }
  int32_t ManLevelIndex() const { return _maxLevelIndex; }
  std::string SectionTitle() const;
  bool IsIn(const PVELevel* level) const;
  // Empty when the table ends before the section does.
  std::vector<Shared<PVELevel>> Levels() const;

  bool IsChosen() const { return m_chosen; }
  // Raises `OnChoose` when it changes, as a tap does.
  void SetIsChosen(bool chosen);
  void SetNotChosenWithoutNotify();

 private:
  void OnClick();
  // The player's avatar stands on the section of the furthest level.
  void OnClickAvatar() { OnClick(); }
  void Show(bool chosen);

  Ref<Label> _range;
  int32_t _minLevelIndex = 0;  // absolute, and both within
  int32_t _maxLevelIndex = 0;
  std::string _sectionKey;
  bool m_chosen = false;
};

// A release over a node that carries this keeps the level panel open.
class IgnoreCloseUIChoosePveLevelPnl : public Component {};

// The panel with the levels of the chosen section, pointing at it. A tap outside it and the sections closes it.
class UIChoosePveLevel : public Component {
 public:
  bool IsShowing() const { return ActiveSelf(); }
  void Show(UILittleChapterItem& section);
  void Hide(bool immediately = true);
  // Redraws the levels: their stars and locks.
  void Refresh();

 private:
  void OnLateUpdate() override;
  void OnClickClose();
  bool KeepsOpen(Vec2 point) const;

  Ref<UITweenedCtrler> _tweenedCtrler;
  Ref<TrackIndicator> _indicator;
  Ref<Label> _title;
  PooledRows<PVEMapItem> _pveMapItems;
  Ref<UILittleChapterItem> _uiLittleChapterItem;
};

}  // namespace client
