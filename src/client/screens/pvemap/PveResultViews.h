#pragma once

#include "client/screens/pvemap/UIPveLevelAwardPreviewView.h"
#include "client/ui/views/UIBaseView.h"
#include "common/timers/Timer.h"

namespace appcore {
class BaseFightController;
}
#include "models/data/pve/PVELevel.h"
#include "models/fight/results/PVEModeFightResult.h"

namespace client {

class SettleOffer;

// The result of a level. It takes the fight's view with it as it closes, and closes when the next fight starts.
class BasePveFightResultView : public UIBaseView {
 protected:
  void DoOpenStart() override;
  void DoCloseStart() override;
  void DoCloseComplete() override;
};

class UIPVEFailToPassLevelView : public BasePveFightResultView {
 public:
  void RefreshData(const Shared<PVELevel>& level, const Shared<PVEModeFightResult>& result);

 private:
  void DoResetOpening() override;
  void DoOpenComplete() override;
  void OnChangedToTop() override;
  void OnClickRetry();
  void OnClickBackToHome() { Close(); }

  Ref<Label> levelText, score;
  Ref<Node> losEffect;
  Shared<PVELevel> m_level;
  bool m_opened = false;
};

// A passed level: its stars and drops land one by one, its closing story is told, and the next level waits. While the
// fight awaits its final settlement, a video doubles the drops.
class UIPVEPassLevelV2View : public BasePveFightResultView {
 public:
  // The result is the settlement itself, which a doubling changes.
  void RefreshData(const Shared<PVELevel>& level, const Shared<PVEModeFightResult>& result);

 private:
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void DoCloseComplete() override;

  void ShowStars(int32_t stars);
  void PlayAwards();
  Routine DropAwards(std::vector<Shared<DropResult>> drops);
  void SetAdGroupBtnsActive(bool active);
  void OnDoubled();
  void OnClickNextLevel();
  void OnAfterNotifyQuitFight();
  void GoToNextLevel();

  std::vector<Ref<Node>> _stars;
  PooledRows<UIPveDropAwardItem> _awardList;
  std::string winSound = "Art/Sound/Win";
  Ref<SettleOffer> _adBtns;
  Ref<Node> _normalBtns, _nextLevelTextBtn;
  float _starInterval = 0.8F, _awardInterval = 0.5F;

  std::string _nextLevelMapName;
  Shared<PVEModeFightResult> _fightResult;
  bool _quitting = false;
  bool m_toNextLevel = false;
  Ref<BaseFightController> m_fight;  // the level's, which is quit with the view; never a fight started since
  Ref<RunningRoutine> m_awards;
  Timer _seqWhenAdIsOn;
};

}  // namespace client
