#pragma once

#include "appcore/fight/BaseFightController.h"
#include "client/fight/fight/board/CellController.h"

namespace client {

// The columns of one strip of a wide board; the last strip takes what is left over.
std::pair<int32_t, int32_t> SubfieldColumns(int32_t colCount, int32_t subfieldCount, int32_t index);

// At the board's edge, shows the selected piece while that lies in another strip.
class MultipleSubfieldPieceSelectorBubble : public Component {
 public:
  void Refresh(const CellController& cells);

 private:
  Ref<Image> _targetIcon;
};

// The switches between the strips, with their hot keys.
class CheesboardSubfieldCtrllerPnl : public Component {
 public:
  void Init(IFightController& fightController);
  void UnInit();

 private:
  void OnCheck(int32_t index);
  void ShowIndex(int32_t index);

  std::vector<Ref<Toggle>> _toggles;
  Ref<IFightController> m_fightController;
  int32_t m_count = 1;
  Subscriptions m_whileBound;
};

}  // namespace client
