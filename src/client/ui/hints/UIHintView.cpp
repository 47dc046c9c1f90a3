#include <deque>
#include <ranges>

#include "client/ui/binding/PooledRows.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/hints/UIHintItem.h"
#include "client/ui/views/UIViewManager.h"

namespace client {

// The stack of toasts. A text that finds no place pushes the oldest toast out, and waits for it to start leaving.
class UIHintView : public Component {
  void OnCreated() override {
    HintUtility::OnShowHint.Add(this, &UIHintView::OnShowHint);
    // Once the dialog's panel has its size.
    UIViewManager::OnDialogsChanged.Add(this, [this] { CallAfter(0, [this] { MoveBesideTheTopDialog(); }); });
  }

  void OnShowHint(const std::string& text) {
    if (m_shown.size() >= MaxTimes) {
      m_queue.push_back(text);
      return m_shown.front()->Hid();
    }
    const Place place = PlaceBesideTheTopDialog();
    for (const auto& older : m_shown) older->MoveDown(place.Step);
    UIHintItem& toast = m_toasts.GetPoolObj();
    toast.OnHidStart.Add(this, &UIHintView::DisplayQueueItem);
    toast.OnHidComplete.Add(this, &UIHintView::ReturnToast);
    m_shown.push_back(&toast);
    toast.Show(text, place.Y);
  }

  // A dialog that opens over toasts moves them off it, the newest nearest to it.
  void MoveBesideTheTopDialog() {
    const Place place = PlaceBesideTheTopDialog();
    if (!place.Y) return;
    float y = *place.Y;
    for (const auto& toast : m_shown | std::views::reverse) {
      toast->MoveTo(y);
      y -= place.Step;
    }
  }

  struct Place {
    std::optional<float> Y;  // from the top of the screen
    float Step = Spacing;    // down for the older toasts
  };

  // Over a dialog, a toast goes where it covers none of the panel, its title or its close button: above it or below
  // it, where there is more room, and the older toasts move away from the panel. Where neither side has room for a
  // toast, it keeps to the screen's edge, over the panel's margin.
  Place PlaceBesideTheTopDialog() const {
    const Ref<Node> panel = UIViewManager::TopDialogPanel();
    if (!panel) return {};
    const Rect screen = GetNode().WorldRect();
    const float scale = panel->Parent()->WorldScale().y;
    const float centre = panel->Position().y, half = panel->Size().y * scale / 2;
    const float top = centre + half + TitleOverhang * scale, bottom = centre - half;
    const float roomAbove = screen.Max.y - top, roomBelow = bottom - screen.Min.y;
    constexpr float Needed = ToastHeight + 16;
    if (roomAbove >= std::min(roomBelow, Needed))
      return {std::min(top + Needed / 2, screen.Max.y - Needed / 2) - screen.Max.y, -Spacing};
    return {std::max(bottom - Needed / 2, screen.Min.y + Needed / 2) - screen.Max.y, Spacing};
  }

  void DisplayQueueItem(UIHintItem& leaving) {
    std::erase(m_shown, &leaving);
    if (m_queue.empty()) return;
    const std::string text = std::move(m_queue.front());
    m_queue.pop_front();
    OnShowHint(text);
  }

  void ReturnToast(UIHintItem& toast) { m_toasts.ReturnPoolObj(toast); }

  static constexpr float Spacing = 88;
  static constexpr float ToastHeight = 56;
  static constexpr float TitleOverhang = 34;  // how far a dialog's title stands out above its panel

  PooledRows<UIHintItem> m_toasts;
  size_t MaxTimes = 3;

  std::vector<Ref<UIHintItem>> m_shown;  // oldest first, without those that are leaving
  std::deque<std::string> m_queue;
};

COMPONENT(UIHintView, m_toasts, MaxTimes);

}  // namespace client
