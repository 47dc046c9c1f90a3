/*
 * Draws a map's sections and the panel with the levels of the chosen one. A tap goes through
 * SetIsChosen, which checks the lock, updates the section and raises OnChoose; the listener then
 * shows or hides the panel. The panel closes itself the same way, by letting its section go, so
 * section and panel stay in step. Both draw their state anew from the player's progress whenever
 * they are refreshed.
 */
#include "client/screens/pvemap/UIChoosePveLevel.h"

#include "appcore/account/PlayerManager.h"
#include "client/screens/pvemap/Progress.h"
#include "client/screens/pvemap/TrackIndicator.h"
#include "client/ui/Views.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/tween/UITweenedCtrler.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/player/Player.h"

namespace client {

class PVEMapItem : public Component {
 public:
  void Refresh(const Shared<PVELevel>& level) {
    m_Level = level;
    m_labName->SetText(level->Title);
    GetNode().Set("levelType", static_cast<int32_t>(level->LevelType));
    GetNode().Set("open", Adventure::IsOpen(*level));
    // A level not yet passed gives -1, which keeps it apart from a pass with 0 stars.
    GetNode().Set("stars", Adventure::StarsOf(*level).value_or(-1));
    GetNode().Set("current", IsLastPVELevel(*level));
  }

  static bool IsLastPVELevel(const PVELevel& level) {
    return level.Name == PlayerManager::MyPlayer()->LastPVELevelName();
  }

 private:
  void OnClick() {
    if (Adventure::CheckOpen(Adventure::IsOpen(*m_Level))) Adventure::ShowPreview(*m_Level);
  }

  Ref<Label> m_labName;
  Shared<PVELevel> m_Level;
};

COMPONENT(PVEMapItem, m_labName, OnClick);
COMPONENT(UILittleChapterItem, _range, _minLevelIndex, _maxLevelIndex, _sectionKey, OnClick, OnClickAvatar);
COMPONENT(IgnoreCloseUIChoosePveLevelPnl);
COMPONENT(UIChoosePveLevel, _tweenedCtrler, _indicator, _title, _pveMapItems, OnClickClose);

std::vector<Shared<PVELevel>> UILittleChapterItem::Levels() const {
  const auto& all = PVEChapterManager::Instance().Levels();
  // With 30 levels in the table, 10 to 19 gives ten levels, while 25 to 30 gives none, because the
  // last index is 29.
  if (_minLevelIndex < 0 || _minLevelIndex > _maxLevelIndex || _maxLevelIndex >= all.Count()) return {};
  return {all.begin() + _minLevelIndex, all.begin() + _maxLevelIndex + 1};
}

std::string UILittleChapterItem::SectionTitle() const { return Language::GetText(_sectionKey); }

bool UILittleChapterItem::IsIn(const PVELevel* level) const {
  return level && _minLevelIndex <= level->AbsoluteIndex && level->AbsoluteIndex <= _maxLevelIndex;
}

void UILittleChapterItem::Refresh() {
  const auto levels = Levels();
  SetActive(!levels.empty());
  if (levels.empty()) return;
  const PVELevel& furthest = Adventure::FurthestLevel();
  _range->SetText(levels.front()->Title + "-" + levels.back()->Title);
  // Locked only before its first level: in a section from 10 to 19, a furthest level of 9 locks it
  // and 12 opens it and puts the avatar there.
  GetNode().Set("locked", furthest.AbsoluteIndex < _minLevelIndex);
  GetNode().Set("holdsAvatar", IsIn(&furthest));
}

void UILittleChapterItem::OnClick() { SetIsChosen(!m_chosen); }

void UILittleChapterItem::SetIsChosen(bool chosen) {
  // Asking for the present state raises no event and no toast.
  if (chosen == m_chosen) return;
  if (!Adventure::CheckOpen(Adventure::FurthestLevel().AbsoluteIndex >= _minLevelIndex)) return;
  // Updated before the event, so that a listener finds the section already in its new state.
  Show(chosen);
  OnChoose(*this, chosen);
}

// Skips both the lock check and the event, for a caller that handles the panel itself.
void UILittleChapterItem::SetNotChosenWithoutNotify() { Show(false); }

void UILittleChapterItem::Show(bool chosen) {
  m_chosen = chosen;
  GetNode().Set("chosen", chosen);
}

void UIChoosePveLevel::Show(UILittleChapterItem& section) {
  _uiLittleChapterItem = &section;
  _title->SetText(section.SectionTitle());
  // Needs the section stored above, and fills the rows before the panel becomes visible.
  Refresh();
  SetActive(true);
  _indicator->StartTrack(section.GetNode());
  _tweenedCtrler->PlayForward();
}

void UIChoosePveLevel::Hide(bool immediately) {
  if (!immediately) {
    // The animated way ends in the immediate one: the section is still held, and the indicator
    // still tracks it, until the animation is done.
    _tweenedCtrler->Play(false, {}, Bind(this, [this] { Hide(); }));
    return;
  }
  _indicator->StopTrack();
  SetActive(false);
  _uiLittleChapterItem.Reset();
}

void UIChoosePveLevel::Refresh() {
  if (_uiLittleChapterItem) _pveMapItems.Rebuild(_uiLittleChapterItem->Levels(), &PVEMapItem::Refresh);
}

void UIChoosePveLevel::OnClickClose() {
  // The panel is not hidden here; the section's event leads to that.
  if (_uiLittleChapterItem) _uiLittleChapterItem->SetIsChosen(false);
}

// Over a section, or over something marked to keep the panel.
bool UIChoosePveLevel::KeepsOpen(Vec2 point) const {
  return std::ranges::any_of(Pointer::HitTest(point), [](const Ref<Node>& node) {
    return node && (node->GetComponentInParent<UILittleChapterItem>() ||
                    node->GetComponentInParent<IgnoreCloseUIChoosePveLevelPnl>());
  });
}

void UIChoosePveLevel::OnLateUpdate() {
  // Releases over a section are left to its own click. Closing here as well would let go of the
  // chosen section just before the click toggles it, and so choose it again.
  if (_uiLittleChapterItem && Input::WasPointerReleased() && !KeepsOpen(Input::PointerPosition()))
    _uiLittleChapterItem->SetIsChosen(false);
}

}  // namespace client
