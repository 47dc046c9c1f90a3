#pragma once

#include "client/ui/binding/PooledRows.h"
#include "engine/Ui.h"

namespace client {

class UIHonourItem;

// The honours of a space: the medals that a player has earned and, on one's own, those still to earn.
class UIHonourPage : public Component {
 public:
  // Another player's page shows only what they have earned.
  void Query(int32_t userId);

 private:
  bool IsOwn() const;
  void Refresh(bool obtained);
  void OnDoneChange(bool on);
  void OnNotDoneChange(bool on);

  PooledRows<UIHonourItem> m_ItemRoot;
  Ref<Node> m_togRoot;
  Ref<Toggle> m_togDone;
  Ref<Toggle> m_togNotDone;
  Ref<Label> m_labCount;
  Ref<Node> m_empty;
  int32_t m_UserId = -1;
};

}  // namespace client
