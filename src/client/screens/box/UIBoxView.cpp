/*
 * Keeps the box bar in step with the player's boxes and shows what an opened box gave. Both the
 * answers of BoxManager and the changes of the player's box list lead to RefreshData, which hands
 * each slot its box again. ShowOpenedBox stands apart from the bar, so that the slots and the
 * box's own view can pass it as the handler of an opening.
 */
#include <algorithm>

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/BoxManager.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/box/BoxTexts.h"
#include "client/screens/box/BoxWidgets.h"
#include "client/screens/box/UIOpenBoxView.h"
#include "client/screens/card/CardRows.h"
#include "client/screens/guide/GuideSteps.h"
#include "common/core/log/Logger.h"
#include "models/player/Player.h"
#include "views/Card.h"

namespace client {

void ShowOpenedBox(int64_t boxId, const Shared<BoxAwardDefine>& award,
                   const List<Shared<PropsCardFragmentDefine>>& fragments) {
  if (!award) return Logger::LogError("UIBoxView: box {0} gave an award that has no define", boxId);
  // Fragments are shown from the list that came with the answer; every other type is shown from
  // the award's define.
  if (award->Type != BoxAwardType::Fragment) return UIAwardView::ShowAwardView(*award, Language::GetAward());
  ShowFragmentAward(fragments);
}

// The player's boxes in a row of slots, newest first. The slots and the box's view ask and tell how it went; the bar
// redraws on every answer.
class UIBoxView : public UIBaseView {
  static constexpr const char* BoxBundle = "box";

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    BoxManager& boxes = BoxManager::Instance();
    WhileOpen(boxes.OnUnlock, this, &UIBoxView::OnUnlock);
    WhileOpen(boxes.OnRemove, this, &UIBoxView::OnRemove);
    WhileOpen(boxes.OnOpen, this, &UIBoxView::RefreshData);
    // Without a player at opening, only the manager's answers are followed.
    if (const auto me = PlayerManager::MyPlayer()) {
      WhileOpen(me->Boxes.OnAdd, this, &UIBoxView::RefreshData);
      WhileOpen(me->Boxes.OnRemove, this, &UIBoxView::RefreshData);
      WhileOpen(me->Boxes.OnItemChanged, this, &UIBoxView::RefreshData);
    }
  }

  void Display() override {
    UIBaseView::Display();
    RefreshData();
  }

  void DoCloseComplete() override {
    // The slots give their effects back to the pool before the bundle goes, together with all
    // objects loaded from it.
    for (const auto& slot : m_BoxItems) slot->Clear();
    ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects(BoxBundle);
    UIBaseView::DoCloseComplete();
  }

  void RefreshData() {
    const auto me = PlayerManager::MyPlayer();
    if (!me) return;
    std::vector<Shared<Box>> boxes = me->Boxes.Values();
    // Worked out over all boxes before any slot is drawn, because a locked box looks different
    // while another one unlocks. A box beyond the last slot counts too.
    const bool unlocking =
        std::ranges::any_of(boxes, [](const auto& box) { return box->State() == BoxState::Unlocking; });
    // Sorted by id, highest first: ids 3, 9, 5 fill the slots as 9, 5, 3. Slots left over get a
    // null box and empty themselves.
    std::ranges::stable_sort(boxes, std::greater{}, [](const auto& box) { return box->Id(); });
    for (size_t i = 0; i < m_BoxItems.size(); ++i)
      m_BoxItems[i]->Refresh(i < boxes.size() ? boxes[i] : nullptr, unlocking);
  }

  // A box that starts to unlock also ends the guide's step on the bar.
  void OnUnlock(BoxManager&, int32_t code, int64_t) {
    // Redraws on a refusal too; only the guide's step depends on success.
    RefreshData();
    if (code == EC::Success) _clickReportGuideStep->OnClickReport();
  }

  void OnRemove(BoxManager&, int32_t code, int64_t) {
    if (code == EC::Success) RefreshData();
  }

  std::vector<Ref<UIBoxItem>> m_BoxItems;
  Ref<UIClickReportGuideStep> _clickReportGuideStep;
};

COMPONENT(UIBoxView, m_BoxItems, _clickReportGuideStep);

}  // namespace client
