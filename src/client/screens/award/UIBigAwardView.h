#pragma once

#include "client/screens/award/UIAwardItem.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"

namespace client {

// The awards of a mission that gives only one of them: a preview, or the choice that takes it.
class UIBigAwardView : public UIBaseView {
 public:
  static void ShowAwardView(const std::vector<std::string>& awardNames, bool isPreview, const std::string& missionName);

 private:
  void DoOpenStart() override;
  void OnClickOK();

  PooledRows<UIBigAwardItem> m_Items;
  Ref<Node> m_btnOk;
  std::string m_MissionDefineName;
};

}  // namespace client
