#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/ui/views/UIBaseView.h"

namespace client {

// Who did best in a casual fight, or a ranked one, alone or in teams; going on leads to the dropped coins.
class MVPSettlementView : public UIBaseView {
 public:
  void SetData(const PvpResult& result);

 private:
  virtual void Fill(const PvpResult&) {}

  void OnClickContinue();

  PvpResult m_result;
};

}  // namespace client
