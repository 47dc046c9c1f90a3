/*
 * Shows a chapter's sections and, in a panel, the levels of the section that is chosen. A tap on a
 * section that the player has reached raises OnChoose, and Toggle opens the panel for the section
 * it is given. The panel remembers that section until Hide, and its rows come from the section's
 * Levels. Whether something is open is asked of Adventure at each refresh and tap.
 */
#include "client/screens/pve/UIChoosePveLevel.h"

#include "client/screens/pve/Progress.h"
#include "client/ui/Views.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "models/data/PVEChapterManager.h"

namespace client {

class PVEMapItem : public Component {
 public:
  void Refresh(const Shared<PVELevel>& level) {
    m_Level = level;
    m_labName->SetText(level->Title);
    GetNode().Set("levelType", static_cast<int32_t>(level->LevelType));
    GetNode().Set("open", Adventure::IsOpen(*level));
    // A level without a star count is passed on as -1, which keeps it apart from zero stars.
    GetNode().Set("stars", Adventure::StarsOf(*level).value_or(-1));
  }

 private:
  void OnClick() {
    if (Adventure::CheckOpen(Adventure::IsOpen(*m_Level))) Adventure::ShowPreview(*m_Level);
  }

  Ref<Label> m_labName;
  Shared<PVELevel> m_Level;
};

COMPONENT(PVEMapItem, m_labName, OnClick);
COMPONENT(UILittleChapterItem, _range, _minLevelIndex, _maxLevelIndex, _sectionKey, OnClick);
COMPONENT(UIChoosePveLevel, _title, _pveMapItems, Hide);

std::vector<Shared<PVELevel>> UILittleChapterItem::Levels() const {
  const auto& all = PVEChapterManager::Instance().Levels();
  // Both ends are inclusive: 5 to 9 means five levels and needs a table of at least ten. A range
  // that does not fit gives no levels rather than a part of them.
  if (_minLevelIndex < 0 || _minLevelIndex > _maxLevelIndex || _maxLevelIndex >= all.Count()) return {};
  return {all.begin() + _minLevelIndex, all.begin() + _maxLevelIndex + 1};
}

std::string UILittleChapterItem::SectionTitle() const { return Language::GetText(_sectionKey); }

void UILittleChapterItem::Refresh() {
  const auto levels = Levels();
  SetActive(!levels.empty());
  if (levels.empty()) return;
  const int32_t furthest = Adventure::FurthestLevel().AbsoluteIndex;
  _range->SetText(levels.front()->Title + "-" + levels.back()->Title);
  // For a section from 5 to 9, a furthest level of 4 locks it, 7 puts the avatar in it, and 12
  // does neither.
  GetNode().Set("locked", furthest < _minLevelIndex);
  GetNode().Set("holdsAvatar", _minLevelIndex <= furthest && furthest <= _maxLevelIndex);
}

void UILittleChapterItem::OnClick() {
  if (Adventure::CheckOpen(Adventure::FurthestLevel().AbsoluteIndex >= _minLevelIndex)) OnChoose(*this);
}

void UIChoosePveLevel::Toggle(UILittleChapterItem& section) {
  // Must be read before Hide, which forgets the section.
  const bool wasShown = m_section.Get() == &section;
  Hide();
  if (wasShown) return;
  // Set before Refresh, which builds no rows without a section.
  m_section = &section;
  m_shownInFrame = Frame::Count();
  section.SetChosen(true);
  _title->SetText(section.SectionTitle());
  Refresh();
  SetActive(true);
}

void UIChoosePveLevel::Hide() {
  if (m_section) m_section->SetChosen(false);
  m_section.Reset();
  SetActive(false);
}

void UIChoosePveLevel::Refresh() {
  if (m_section) _pveMapItems.Rebuild(m_section->Levels(), &PVEMapItem::Refresh);
}

void UIChoosePveLevel::OnLateUpdate() {
  // Opened in frame 100, the panel ignores releases in frames 100 and 101 and heeds them from 102
  // on.
  const bool isFresh = Frame::Count() <= m_shownInFrame + 1;  // the tap that opened it
  if (!isFresh && Input::WasPointerReleased() && !GetNode().WorldRect().Contains(Input::PointerPosition())) Hide();
}

}  // namespace client
