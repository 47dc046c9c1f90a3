#pragma once

#include "client/screens/contest/UIContestAwardItem.h"
#include "client/ui/views/UIBaseView.h"
#include "models/play/Contest.h"

namespace client {

// Registers for a contest, and shows it filling up and counting down. It closes when the contest starts.
class UIContestRegistView : public UIBaseView {
 public:
  void RefreshData(const std::string& contestDefineName);

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void ShowCountDown();
  void OnClickClose() override;
  void OnClickRegist();
  void OnRegisterContest(int32_t errorCode);
  void Redraw();

  Ref<Label> m_labName;
  Ref<Label> m_labCount;
  Ref<Label> m_labBtn;
  Ref<Label> m_labCountDown;
  Ref<Node> m_pnlCountDown;
  Ref<Slider> m_places;
  PooledRows<UIContestAwardItem> m_AwardItems;
  int m_TimerInterval = 2000;
  std::string m_ContestDefineName;
  Shared<ContestDefine> m_define;  // of the contest that was last drawn
};

}  // namespace client
