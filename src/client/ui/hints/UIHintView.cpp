#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <ranges>
#include <vector>

#include "client/ui/binding/PooledRows.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/hints/UIHintItem.h"
#include "client/ui/views/UIViewManager.h"

namespace client {

// The stack of toasts. A text that finds no place pushes the oldest toast out, and waits for it to start leaving; one
// that is up, or waits, is not told twice at once.
class UIHintView : public Component {
  static constexpr float Spacing = 88;
  static constexpr float Step = 4;
  static constexpr float BottomMargin = 38;  // a dialog's margin and lip below its contents
  static constexpr float ToastHeight = 56;
  static constexpr float TitleOverhang = 34;  // how far a dialog's title stands out above its panel

  struct Span {
    float Y;  // of the centre
    float Height;
  };

  struct Place {
    std::optional<float> Y;    // from the top of the screen
    float Step = Spacing;      // down for the older toasts
    std::optional<Rect> Room;  // where a screen keeps room for toasts, in the world; else across the whole screen
  };

  void OnCreated() override {
    HintUtility::OnShowHint.Add(this, &UIHintView::OnShowHint);
    // Once the dialog's panel has its size.
    UIViewManager::OnDialogsChanged.Add(this, [this] { CallAfter(0, [this] { MoveBesideTheTopDialog(); }); });
  }

  void OnShowHint(const std::string& text) {
    // The same words twice at once, as from a button pressed again, are told once.
    const auto saysIt = [&](const Ref<UIHintItem>& toast) { return toast->Text() == text; };
    if (std::ranges::any_of(m_shown, saysIt) || std::ranges::find(m_queue, text) != m_queue.end()) return;
    if (!m_queue.empty()) return m_queue.push_back(text);
    Tell(text);
  }

  void Tell(const std::string& text) {
    Place place = PlaceBesideTheTopDialog();
    if (!place.Y) place = PlaceInTheRoom();
    // Ahead of the others that wait, as it was told first.
    if (m_shown.size() >= MaxTimes) {
      m_queue.push_front(text);
      return m_shown.front()->Hid();
    }
    // Where there is room for fewer, as beside a race's board, it waits for the oldest to go in its own time.
    if (!m_shown.empty() && !HasRoom(place)) return m_queue.push_front(text);
    UIHintItem& toast = m_toasts.GetPoolObj();
    toast.OnHidStart.Add(this, &UIHintView::DisplayQueueItem);
    toast.OnHidComplete.Add(this, &UIHintView::ReturnToast);
    m_shown.push_back(&toast);
    toast.Show(text, place.Y, AcrossThe(place));
    // Once it holds its text, which may take two lines.
    Stack(place.Y.value_or(toast.RestingY()), place);
  }

  // Where the screen in front keeps room for toasts, as a race beside its board, and there is no dialog: at the
  // room's top, as wide as the room is. A room too low for a toast is none.
  Place PlaceInTheRoom() const {
    Ref<Node> front;
    for (const UIFormType layer : {UIFormType::NormalUp, UIFormType::Normal}) {
      for (const Ref<Node>& view : UIViewManager::Layer(layer).Children())
        if (view->ActiveSelf()) front = view;
      if (front) break;
    }
    std::optional<Rect> room;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
      if (!node.ActiveSelf() || room) return;
      if (node.Has("toastRoom") && node.Get("toastRoom").AsBool()) room = node.WorldRect();
      for (const Ref<Node>& child : node.Children()) visit(*child);
    };
    if (front) visit(*front);
    const Rect screen = GetNode().WorldRect();
    const float scale = GetNode().WorldScale().y;
    if (!room || room->Size().y < (ToastHeight + 16) * scale) return {};
    return {(room->Max.y - (ToastHeight / 2 + 8) * scale - screen.Max.y) / scale, Spacing, room};
  }

  // The toast's place across the screen, and its widest, in this view's units.
  UIHintItem::Across AcrossThe(const Place& place) const {
    if (!place.Room) return {};
    const Rect screen = GetNode().WorldRect();
    const float scale = GetNode().WorldScale().x;
    return {(place.Room->Center().x - screen.Center().x) / scale, place.Room->Size().x / scale};
  }

  // The newest toast as near `y` as it may be, and each older one a step further on, as near its own place as may be,
  // so that none lies over another, over what is kept clear or past the window's edge. One that still finds no such
  // place, as a second toast of two lines beside a race's board, goes at once.
  void Stack(float y, const Place& place) {
    std::vector<Ref<UIHintItem>> toasts;
    std::vector<float> heights;
    for (const auto& toast : m_shown | std::views::reverse) {
      if (toast->IsHiding()) continue;
      toasts.push_back(toast);
      heights.push_back(toast->Height());
    }
    const auto places = Places(y, place, heights);
    for (size_t at = 0; at < toasts.size(); ++at) {
      if (!places[at])
        toasts[at]->Hid();
      else if (*places[at] != toasts[at]->TargetY())
        toasts[at]->MoveTo(*places[at]);
    }
  }

  // Whether a toast more finds its place beside those that are up, each in its own; there is at least one up.
  bool HasRoom(const Place& place) const {
    std::vector<float> heights{ToastHeight};
    for (const auto& toast : m_shown | std::views::reverse)
      if (!toast->IsHiding()) heights.push_back(toast->Height());
    const auto places = Places(place.Y.value_or(m_shown.back()->RestingY()), place, heights);
    return std::ranges::all_of(places, [](const auto& one) { return one.has_value(); });
  }

  // Of toasts of these heights, newest first; the newest always has one.
  std::vector<std::optional<float>> Places(float y, const Place& place, const std::vector<float>& heights) const {
    std::vector<Span> taken;
    std::vector<std::optional<float>> places;
    for (const float height : heights) {
      std::optional<float> free = KeptOff(y, height, taken, place.Room);
      if (!free && taken.empty()) free = y;
      places.push_back(free);
      if (!free) continue;
      taken.push_back({*free, height});
      y = *free - place.Step;
    }
    return places;
  }

  // The nearest place to `y` (from the top of the screen) where a toast of that height covers neither a bar that lies
  // over every view, such as the broadcast bar, nor what the screens' layouts keep clear, such as a board or the
  // player's row of a table, nor the top dialog's title and contents, nor the toasts already placed (`taken`); else the
  // nearest where it covers none of those but the dialog; else none. Within a screen's room for toasts it keeps to
  // the room, and covers only what reaches across into it. Places are in this view's units from its top.
  std::optional<float> KeptOff(float y, float height, const std::vector<Span>& taken,
                               const std::optional<Rect>& room) const {
    const Rect screen = GetNode().WorldRect();
    const float scale = GetNode().WorldScale().y;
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
    std::vector<Rect> toasts;
    for (const Span& span : taken) {
      const float centre = screen.Max.y + span.Y * scale, half = span.Height * scale / 2;
      toasts.push_back({{screen.Min.x, centre - half}, {screen.Max.x, centre + half}});
    }
    const float Needed = (height + 16) * scale;
    const Rect within = room.value_or(screen);
    const auto covers = [&](const std::vector<Rect>& rects, float centre) {
      return std::ranges::any_of(rects, [&](const Rect& rect) {
        return rect.Min.y < centre + Needed / 2 && rect.Max.y > centre - Needed / 2 && rect.Min.x < within.Max.x &&
               rect.Max.x > within.Min.x;
      });
    };
    const float wanted = screen.Max.y + y * scale, lowest = within.Min.y + Needed / 2,
                highest = within.Max.y - Needed / 2;
    for (const bool withDialog : {true, false}) {
      for (float away = 0; away <= screen.Size().y; away += Step * scale) {
        for (const float centre : {wanted - away, wanted + away}) {
          if (centre < lowest || centre > highest || covers(kept, centre) || covers(toasts, centre) ||
              (withDialog && covers(dialog, centre)))
            continue;
          return (centre - screen.Max.y) / scale;
        }
      }
    }
    return std::nullopt;
  }

  // A dialog that opens over toasts moves them off it, the newest nearest to it.
  void MoveBesideTheTopDialog() {
    const Place place = PlaceBesideTheTopDialog();
    if (place.Y) Stack(*place.Y, place);
  }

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
    Tell(text);
  }

  void ReturnToast(UIHintItem& toast) { m_toasts.ReturnPoolObj(toast); }

  PooledRows<UIHintItem> m_toasts;
  size_t MaxTimes = 3;

  std::vector<Ref<UIHintItem>> m_shown;  // oldest first, without those that are leaving
  std::deque<std::string> m_queue;
};

COMPONENT(UIHintView, m_toasts, MaxTimes);

}  // namespace client
