#include <algorithm>
#include <deque>
#include <functional>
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
    UIHintItem& toast = m_toasts.GetPoolObj();
    const Place place = PlaceBesideTheTopDialog();
    for (const auto& older : m_shown) older->MoveDown(place.Step);
    toast.OnHidStart.Add(this, &UIHintView::DisplayQueueItem);
    toast.OnHidComplete.Add(this, &UIHintView::ReturnToast);
    m_shown.push_back(&toast);
    toast.Show(text, place.Y);
    // Once it holds its text, which may take two lines.
    const float y = place.Y.value_or(toast.RestingY()), kept = KeptOff(y, toast.Height());
    if (kept != y) toast.MoveTo(kept);
  }

  // The nearest place to `y` (from the top of the screen) where a toast of that height covers neither a bar that lies
  // over every view, such as the broadcast bar, nor what the screens' layouts keep clear, such as a board or the
  // player's row of a table, nor the top dialog's title and contents; else the nearest where it covers no bar nor what
  // is kept clear.
  float KeptOff(float y, float height) const {
    const Rect screen = GetNode().WorldRect();
    std::vector<Rect> kept, dialog;
    const std::function<void(const Node&, bool)> visit = [&](const Node& node, bool bars) {
      if (!node.ActiveSelf()) return;
      // A bar's layout takes its place as `fromTop` and `span`, which `KeepOffDialogs` sets.
      if (bars ? node.Has("fromTop") && node.Has("span") : node.Has("keptClear") && node.Get("keptClear").AsBool())
        kept.push_back(node.WorldRect());
      for (const Ref<Node>& child : node.Children()) visit(*child, bars);
    };
    for (const UIFormType layer : {UIFormType::NormalUp, UIFormType::Normal})
      for (const Ref<Node>& view : UIViewManager::Layer(layer).Children()) visit(*view, false);
    for (const Ref<Node>& view : UIViewManager::Layer(UIFormType::Fixed).Children()) visit(*view, true);
    if (const Ref<Node> panel = UIViewManager::TopDialogPanel()) {
      const Rect rect = panel->WorldRect();
      const float scale = panel->Parent()->WorldScale().y;
      dialog.push_back(
          {{rect.Min.x, rect.Min.y + BottomMargin * scale}, {rect.Max.x, rect.Max.y + TitleOverhang * scale}});
    }
    const float Needed = height + 16;
    const auto covers = [&](const std::vector<Rect>& rects, float centre) {
      return std::ranges::any_of(rects, [&](const Rect& rect) {
        return rect.Min.y < centre + Needed / 2 && rect.Max.y > centre - Needed / 2;
      });
    };
    const float wanted = screen.Max.y + y, lowest = screen.Min.y + Needed / 2, highest = screen.Max.y - Needed / 2;
    for (const bool withDialog : {true, false}) {
      for (float away = 0; away <= screen.Size().y; away += Step) {
        for (const float centre : {wanted - away, wanted + away}) {
          if (centre < lowest || centre > highest || covers(kept, centre) || (withDialog && covers(dialog, centre)))
            continue;
          return centre - screen.Max.y;
        }
      }
    }
    return y;
  }

  // A dialog that opens over toasts moves them off it, the newest nearest to it.
  void MoveBesideTheTopDialog() {
    const Place place = PlaceBesideTheTopDialog();
    if (!place.Y) return;
    float y = KeptOff(*place.Y, m_shown.empty() ? ToastHeight : m_shown.back()->Height());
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
  static constexpr float Step = 4;
  static constexpr float BottomMargin = 38;  // a dialog's margin and lip below its contents
  static constexpr float ToastHeight = 56;
  static constexpr float TitleOverhang = 34;  // how far a dialog's title stands out above its panel

  PooledRows<UIHintItem> m_toasts;
  size_t MaxTimes = 3;

  std::vector<Ref<UIHintItem>> m_shown;  // oldest first, without those that are leaving
  std::deque<std::string> m_queue;
};

COMPONENT(UIHintView, m_toasts, MaxTimes);

}  // namespace client
