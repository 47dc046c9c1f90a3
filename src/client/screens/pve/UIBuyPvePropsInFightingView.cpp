// More of a props that a level has used up, bought without leaving the level.
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "client/screens/pve/BaseBuyPvePropsView.h"
#include "client/ui/Views.h"
#include "models/fight/FightStateId.h"

namespace client {
namespace {

Shared<PVEFightController> RunningLevel() { return FightManager::Instance().Controller().As<PVEFightController>(); }

// The level's clock stands while the player chooses: asking to buy nothing stands it, and standing by again, as the
// dialog closes, sets it going.
class UIBuyPvePropsInFightingView : public BaseBuyPvePropsView {
 public:
  static constexpr const char* VIEW_NAME = "UIBuyPvePropsInFightingView";

 private:
  void DoOpenStart() override {
    BaseBuyPvePropsView::DoOpenStart();
    m_unansweredPauses = 0;
    m_hasPaused = false;
    WhileOpen(FightManager::Instance().OnAfterNotifyQuitFight, this, [this] { Close(); });
    const auto level = RunningLevel();
    if (!level) return;
    WhileOpen(level->OnPVEBuyPropsRsp, this, &UIBuyPvePropsInFightingView::FightController_OnPVEBuyPropsRsp);
    if (level->StateId() != PVEFightStateId::ChuZhiState || level->PVEBuyProps({}) != EC::Success) return;
    m_hasPaused = true;
    ++m_unansweredPauses;
  }

  void DoCloseStart() override {
    if (const auto level = RunningLevel(); level && m_hasPaused) level->ReportStandby();
    BaseBuyPvePropsView::DoCloseStart();
  }

  void FightController_OnPVEBuyPropsRsp(int32_t errorCode) {
    if (m_unansweredPauses > 0) {
      --m_unansweredPauses;
      return;
    }
    if (Answered(errorCode)) Close();
  }

  int32_t m_unansweredPauses = 0;
  bool m_hasPaused = false;
};

COMPONENT(UIBuyPvePropsInFightingView);

// The purchase goes to the level that runs; without one, a click does nothing.
class InFightingSkillPropsGoodsItem : public BasePveSkillPropsGoodsItem {
  void OnClickBuy() override {
    if (const auto level = RunningLevel()) WaitForAnswer(level->PVEBuyProps(GoodsDefine->Name));
  }
};

COMPONENT(InFightingSkillPropsGoodsItem);

}  // namespace
}  // namespace client
