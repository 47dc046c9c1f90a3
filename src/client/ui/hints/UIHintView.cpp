#include <deque>

#include "client/ui/binding/PooledRows.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/hints/UIHintItem.h"

namespace client {

// The stack of toasts. A text that finds no place pushes the oldest toast out, and waits for it to start leaving.
class UIHintView : public Component {
  void OnCreated() override { HintUtility::OnShowHint.Add(this, &UIHintView::OnShowHint); }

  void OnShowHint(const std::string& text) {
    if (m_shown.size() >= MaxTimes) {
      m_queue.push_back(text);
      return m_shown.front()->Hid();
    }
    for (const auto& older : m_shown) older->MoveDown(88);
    UIHintItem& toast = m_toasts.GetPoolObj();
    toast.OnHidStart.Add(this, &UIHintView::DisplayQueueItem);
    toast.OnHidComplete.Add(this, &UIHintView::ReturnToast);
    m_shown.push_back(&toast);
    toast.Show(text);
  }

  void DisplayQueueItem(UIHintItem& leaving) {
    std::erase(m_shown, &leaving);
    if (m_queue.empty()) return;
    const std::string text = std::move(m_queue.front());
    m_queue.pop_front();
    OnShowHint(text);
  }

  void ReturnToast(UIHintItem& toast) { m_toasts.ReturnPoolObj(toast); }

  PooledRows<UIHintItem> m_toasts;
  size_t MaxTimes = 3;

  std::vector<Ref<UIHintItem>> m_shown;  // oldest first, without those that are leaving
  std::deque<std::string> m_queue;
};

COMPONENT(UIHintView, m_toasts, MaxTimes);

}  // namespace client
