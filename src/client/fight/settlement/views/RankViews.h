#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"

namespace client {

class DivisionClimb;
class FightResultRankTopPlayer;
class SettleOffer;
class WatchOffer;

// The steps of ranked play's road after a classic race, which lead on by themselves: the place, the division, the best
// players. Empty when the first cannot be opened.
Ref<UIBaseView> OpenRankSteps(const PvpResult& result);

// A step of ranked play's road. Given its whole result through `LeadOn`, it opens the next view itself when the player
// closes it; filled through `SetData`, it leaves that to its chain.
class RankStepView : public UIBaseView {
 protected:
  void DoResetOpening() override;
  void OnClickClose() override;
  void LeadTo(Action showNextView) { m_showNextView = std::move(showNextView); }

 private:
  Action m_showNextView;
};

// The place, and the experience won or lost. The first card after a ranked race, it offers to watch the others while
// they race on.
class UIRankScoreFightResultView : public RankStepView {
 public:
  void LeadOn(const PvpResult& result);
  void SetData(bool isWin, int32_t ranking, int32_t expDelta);

 private:
  void DoResetOpening() override;

  Ref<Label> exp;
  Ref<WatchOffer> _watchOffer;
};

// What that does to the division. A fall waits while a video may still prevent it.
class UIRankDivisionFightResultView : public RankStepView {
 public:
  void LeadOn(const PvpResult& result);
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
