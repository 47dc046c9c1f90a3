#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "client/ui/views/ViewName.h"

namespace client {

class DivisionClimb;
class FightResultRankTopPlayer;
class SettleOffer;
class WatchOffer;

// A step of ranked play's road. Given its result as a custom action, it opens the next view itself when the player
// closes it; filled through `SetData`, it leaves that to its chain.
class RankStepView : public UIBaseView {
 protected:
  void DoResetOpening() override;
  void OnClickClose() override;
  void LeadTo(const ViewName& nextView, PvpResult result);

 private:
  Action m_showNextView;
};

// The place, and the experience won or lost. The first card after a ranked race, it offers to watch the others while
// they race on.
class UIRankScoreFightResultView : public RankStepView {
 public:
  void CustomObjectAction(const std::any& value) override;
  void SetData(bool isWin, int32_t ranking, int32_t expDelta);

 private:
  void DoResetOpening() override;

  Ref<Label> exp;
  Ref<WatchOffer> _watchOffer;
};

// What that does to the division. A fall waits while a video may still prevent it.
class UIRankDivisionFightResultView : public RankStepView {
 public:
  void CustomObjectAction(const std::any& value) override;
  void SetData(const Shared<IRankModeFightResult>& result);

 private:
  void DoOpenComplete() override;
  void DoCloseStart() override;
  void PlayAnimation();
  void OnProtected();
  void ExplainProtection() const;

  Ref<DivisionClimb> _climb;
  Ref<SettleOffer> _watchAdBtn;
  Ref<Node> gotoNextStepBtn, _protectDivisionIsAppliedLabel;
  Shared<IRankModeFightResult> m_result;
};

class UILastStandRankTop3View : public UIBaseView {
 public:
  void SetData(bool isLastStandMode, const IForechPlayerFightResult& result);

 private:
  std::vector<Ref<FightResultRankTopPlayer>> _top;  // by place
};

}  // namespace client
