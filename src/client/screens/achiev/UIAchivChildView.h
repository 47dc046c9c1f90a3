#pragma once

#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "models/progression/Achievement.h"

namespace client {

class UIAchivItem;
class UIAchivChildItem;

// One parent achievement with its children, those whose award waits first.
class UIAchivChildView : public UIBaseView {
 public:
  using UIBaseView::Refresh;
  void Refresh(const Shared<AchievementDefine>& parent);

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void Redraw();

  Ref<UIAchivItem> m_ParentItem;
  PooledRows<UIAchivChildItem> m_ChildRoot;
  Shared<AchievementDefine> m_Parent;
};

}  // namespace client
