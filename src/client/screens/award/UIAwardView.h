#pragma once

#include "client/screens/award/UIAwardItem.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "models/progression/Mission.h"

namespace client {

// Presents what the player has just been given or, under the title `Language::AwardPreview`, what they could get.
class UIAwardView : public UIBaseView {
 public:
  static void ShowAwardView(const std::string& awardName, const std::string& title);
  // Awards of the same type and item share a cell.
  static void ShowAwardView(const std::vector<Shared<AwardDefine>>& awards, const std::string& title);
  static void ShowAwardView(const std::vector<std::string>& awardNames, const std::string& title);
  static void ShowAwardView(const BoxAwardDefine& award, const std::string& title);
  static void ShowPropsView(const PropsDefine& props, const std::string& title, Action onClosed = {});
  static void ShowBigAwardView(const std::string& awardName, const std::string& title);
  // What taking a mission's award gave: the chosen one, when the player chooses.
  static void ShowMissionAward(const MissionDefine& mission, int32_t awardIndex);

 private:
  static Ref<UIAwardView> ShowEmpty(const std::string& title, bool big = false);
  void DoCloseComplete() override;

  PooledRows<UIAwardItem> m_pnlAward;
  Ref<UIBigAwardItem> m_BigAwardItem;
  Ref<Label> m_labTitle;
  Ref<Label> m_buttonText;
  Action m_onClosed;
};

}  // namespace client
