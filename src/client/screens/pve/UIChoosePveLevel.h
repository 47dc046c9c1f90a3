#pragma once

#include "client/ui/binding/PooledRows.h"
#include "engine/scene/Component.h"
#include "models/data/PVELevel.h"

namespace client {

class PVEMapItem;

// A section of a chapter's map: a few levels in a row.
class UILittleChapterItem : public Component {
 public:
  Event<UILittleChapterItem&> OnChoose;

  void Refresh();
  void SetChosen(bool chosen) { GetNode().Set("chosen", chosen); }
  std::string SectionTitle() const;
  // Empty when the table ends before the section does.
  std::vector<Shared<PVELevel>> Levels() const;

 private:
  void OnClick();

  Ref<Label> _range;
  int32_t _minLevelIndex = 0;  // absolute, and both within
  int32_t _maxLevelIndex = 0;
  std::string _sectionKey;
};

// The panel with the levels of the chosen section. A tap outside it closes it.
class UIChoosePveLevel : public Component {
 public:
  // Choosing the shown section again closes the panel.
  void Toggle(UILittleChapterItem& section);
  void Hide();
  void Refresh();

 private:
  void OnLateUpdate() override;

  Ref<Label> _title;
  PooledRows<PVEMapItem> _pveMapItems;
  Ref<UILittleChapterItem> m_section;
  int64_t m_shownInFrame = 0;
};

}  // namespace client
