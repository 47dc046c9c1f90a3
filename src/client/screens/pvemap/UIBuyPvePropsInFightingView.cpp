// More of a props that a level has used up, bought without leaving the level.
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "client/screens/pvemap/BaseBuyPvePropsView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "views/PVEMap.h"

namespace client {
namespace {

Shared<PVEFightController> LevelInPlay() { return FightManager::Instance().Controller().As<PVEFightController>(); }

// The dialog closes with its purchase, or with the level.
class UIBuyPvePropsInFightingView : public BaseBuyPvePropsView {
 private:
  void DoOpenStart() override {
    BaseBuyPvePropsView::DoOpenStart();
    WhileOpen(FightManager::Instance().OnAfterNotifyQuitFight, this, [this] { Close(); });
  }
};

COMPONENT(UIBuyPvePropsInFightingView);

// The purchase goes to the level that runs; without one, a click does nothing.
class InFightingSkillPropsGoodsItem : public BasePveSkillPropsGoodsItem {
  void OnClickBuy() override {
    if (const auto level = LevelInPlay())
      Request(EnabledScope(), level->OnPVEBuyPropsRsp, level->PVEBuyProps(GoodsDefine->Name),
              [] { UIViewManager::HidView(views::UIBuyPvePropsInFightingView); });
  }
};

COMPONENT(InFightingSkillPropsGoodsItem);

}  // namespace
}  // namespace client
