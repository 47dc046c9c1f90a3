/*
 * Shows one parent achievement above its children. Refresh stores the parent and draws at once;
 * the end of the opening and each award answer while the view is open draw again from the player's
 * records. Resetting forgets the parent, which turns Redraw into a no-op until the next Refresh.
 */
#include "client/screens/achiev/UIAchivChildView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/AchievementManager.h"
#include "client/screens/achiev/AchievRows.h"
#include "client/ui/Views.h"
#include "models/account/PlayerStanding.h"

namespace client {

COMPONENT(UIAchivChildView, m_ParentItem, m_ChildRoot);

void UIAchivChildView::Refresh(const Shared<AchievementDefine>& parent) {
  m_Parent = parent;
  Redraw();
}

void UIAchivChildView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_Parent = nullptr;
  // The award slots let go of their subscriptions before the rows return to the pool.
  for (const auto& row : m_ChildRoot.DisplayItems()) row->Clean();
  m_ChildRoot.CleanPool();
}

void UIAchivChildView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  WhileOpen(AchievementManager::Instance().OnTakeAward, this, [this] { Redraw(); });
}

void UIAchivChildView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  Redraw();
}

void UIAchivChildView::Redraw() {
  if (!m_Parent) return;
  m_ParentItem->Refresh(m_Parent);
  // Rebuild may reuse these rows for other children, so their slots stop following first.
  for (const auto& row : m_ChildRoot.DisplayItems()) row->Clean();
  std::vector<Shared<AchievementDefine>> children;
  for (const auto& record : PlayerManager::MyStanding()->AchievementRecords.Values()) {
    const auto define = record->Define();
    if (define && define->Type == AchievementType::Child && define->ParentAchievement == m_Parent->Name)
      children.push_back(define);
  }
  const auto waiting = [](const Shared<AchievementDefine>& define) {
    const auto record = PlayerManager::MyStanding()->AchievementRecords.Find(define->Name);
    return record && record->State() == AchievementState::Finished;
  };
  // False sorts before true, hence the negation: a waiting child of order 5 gives (false, 5) and
  // comes before an idle one of order 1, which gives (true, 1).
  std::ranges::stable_sort(children, [&](const auto& a, const auto& b) {
    return std::pair(!waiting(a), a->Order) < std::pair(!waiting(b), b->Order);
  });
  m_ChildRoot.Rebuild(children, &UIAchivChildItem::Refresh);
}

}  // namespace client
