#include <algorithm>
#include <functional>
#include <limits>

#include "client/ui/views/UIViewManager.h"
#include "engine/Ui.h"
#include "engine/scene/Canvas.h"

namespace client {
namespace {

// A band of the screen, across, in world units.
struct Span {
  float From, To;
  float Width() const { return To - From; }
};

// Where a rectangle lies across a band, or nothing when it does not reach into it.
bool Reaches(const Rect& rect, float bottom, float top) { return rect.Min.y < top && rect.Max.y > bottom; }

// What is left of the span once the rectangles that reach into the band are taken out, with room beside each.
std::vector<Span> FreeParts(Span whole, const std::vector<Rect>& taken, float bottom, float top, float beside) {
  std::vector<Span> free{whole};
  for (const Rect& rect : taken) {
    if (!Reaches(rect, bottom, top)) continue;
    const float from = rect.Min.x - beside, to = rect.Max.x + beside;
    std::vector<Span> left;
    for (const Span& part : free) {
      if (to <= part.From || from >= part.To) {
        left.push_back(part);
        continue;
      }
      if (from > part.From) left.push_back({part.From, from});
      if (to < part.To) left.push_back({to, part.To});
    }
    free = std::move(left);
  }
  return free;
}

// Where a label's words lie: a label that fills a row, as a screen's title does, shows them at one end or the middle.
Rect WordsOf(const Label& label) {
  const Node& node = label.GetNode();
  const Rect rect = node.WorldRect();
  const float words =
      std::min(static_cast<float>(node.Get("contentWidth").AsNumber()) * node.WorldScale().x, rect.Size().x);
  const int32_t alignment = node.Get("horizontalAlignment").AsInt();
  constexpr int32_t AlignRight = 2, AlignCentre = 4;
  const float from = alignment == AlignCentre  ? rect.Center().x - words / 2
                     : alignment == AlignRight ? rect.Max.x - words
                                               : rect.Min.x;
  return {{from, rect.Min.y}, {from + words, rect.Max.y}};
}

}  // namespace

// Keeps a bar that lies over every view, as the broadcast bar does, off what the player reads and presses: the top
// dialog's title, contents and close button, and the texts and controls of the screens beneath, which show under a
// dialog's scrim too, with whatever their layouts mark `keptClear`, as a board. It takes the highest band of the screen
// where nothing is, as wide as it may be up to its own width and no narrower than two fifths of it; a dialog leaves it
// its bottom margin. Where no band is free it takes the one where it covers least, and never a board where another
// will do. The layout takes the bar's distance from
// the top as `fromTop`, from the left as `fromLeft`, and its width as `span`, in its own units.
class KeepOffDialogs : public Component {
  void OnEnabled() override {
    // Once the dialog's panel has its size, once a view has come or gone, and once the window has its new size.
    WhileEnabled(UIViewManager::OnDialogsChanged, this, [this] { CallAfter(0, [this] { Place(); }); });
    WhileEnabled(UIViewManager::OnViewOpenEvent, this, [this] { CallAfter(Settled, [this] { Place(); }); });
    WhileEnabled(UIViewManager::OnCloseView, this, [this] { CallAfter(Settled, [this] { Place(); }); });
    WhileEnabled(Canvas::OnResized(), this, [this] { CallAfter(0, [this] { Place(); }); });
    Place();
  }

  void Place() {
    Node& bar = GetNode();
    const Node& screen = *bar.Parent();
    const Rect whole = screen.WorldRect();
    const Vec2 scale = screen.WorldScale();
    const float height = bar.Size().y, edge = Edge * scale.y, clear = Clear * scale.y, step = Step * scale.y;
    const float widest = m_span * scale.x;
    const std::vector<Rect> taken = Taken(whole);
    const Span across{whole.Min.x + edge, whole.Max.x - edge};

    std::optional<std::pair<float, Span>> chosen;  // the band's top and its free part
    for (float top = whole.Max.y - edge; top - height >= whole.Min.y + edge && !chosen; top -= step) {
      for (const Span& part : FreeParts(across, taken, top - height - clear, top + clear, edge))
        if (part.Width() >= widest * Narrowest && (!chosen || part.Width() > chosen->second.Width()))
          chosen = {top, part};
    }
    if (!chosen) {  // the band where it covers least, across the middle
      const Span middle{whole.Center().x - widest / 2, whole.Center().x + widest / 2};
      auto fewest = std::numeric_limits<std::ptrdiff_t>::max();
      for (float top = whole.Max.y - edge; top - height >= whole.Min.y + edge; top -= step) {
        const auto covers = [&](const Rect& rect) {
          return Reaches(rect, top - height, top) && rect.Min.x < middle.To && rect.Max.x > middle.From;
        };
        const auto covered = std::ranges::count_if(taken, covers) + Heavier * std::ranges::count_if(m_clear, covers);
        if (covered < fewest) {
          fewest = covered;
          chosen = {top, middle};
        }
      }
      if (!chosen) return;
    }

    const auto& [top, part] = *chosen;
    const float width = std::min(part.Width(), widest);
    const float left = std::max(part.From, std::min(whole.Center().x - width / 2, part.To - width));
    Set(bar, "fromTop", (whole.Max.y - top) / scale.y);
    Set(bar, "fromLeft", (left - whole.Min.x) / scale.x);
    Set(bar, "span", width / scale.x);
  }

  // The rectangles of what the player reads and presses, in the world.
  std::vector<Rect> Taken(const Rect& whole) {
    std::vector<Rect> taken;
    m_clear.clear();
    const auto add = [&](const Node& node, Rect rect) {
      if (!node.ActiveInHierarchy()) return;
      if (rect.Size().x >= whole.Size().x && rect.Size().y >= whole.Size().y) return;  // a scrim
      if (const auto scroll = node.GetComponentInParent<ScrollView>()) {
        const Rect port = scroll->GetNode().WorldRect();
        rect = {{std::max(rect.Min.x, port.Min.x), std::max(rect.Min.y, port.Min.y)},
                {std::min(rect.Max.x, port.Max.x), std::min(rect.Max.y, port.Max.y)}};
      }
      if (rect.Size().x > 0 && rect.Size().y > 0) taken.push_back(rect);
    };
    // From the front, down to a screen whose backdrop hides the views behind it.
    std::vector<Ref<Node>> views;
    for (const UIFormType layer : {UIFormType::NormalUp, UIFormType::Normal}) {
      auto children = UIViewManager::Layer(layer).Children();
      views.insert(views.end(), children.rbegin(), children.rend());
    }
    size_t seen = 0;
    for (const Ref<Node>& view : views) {
      ++seen;
      if (!view->ActiveSelf()) continue;
      bool hidesBehind = false;
      for (const auto& label : view->GetComponentsInChildren<Label>()) add(label->GetNode(), WordsOf(*label));
      for (const auto& pointer : view->GetComponentsInChildren<Pointer>()) {
        const Node& node = pointer->GetNode();
        hidesBehind |= node.ActiveInHierarchy() && node.Has("sky");
        add(node, node.WorldRect());
      }
      const std::function<void(const Node&)> visit = [&](const Node& node) {  // what a layout keeps clear as a whole
        if (!node.ActiveSelf()) return;
        if (node.Has("keptClear") && node.Get("keptClear").AsBool()) {
          add(node, node.WorldRect());
          m_clear.push_back(node.WorldRect());
        }
        for (const Ref<Node>& child : node.Children()) visit(*child);
      };
      visit(*view);
      if (hidesBehind) break;
    }
    // A dialog behind a screen that hides it, as the modes' left open beneath the room, shows nothing to keep off.
    const auto hidden = [&](const Node& panel) {
      return std::any_of(views.begin() + static_cast<std::ptrdiff_t>(seen), views.end(), [&](const Ref<Node>& view) {
        for (Ref<Node> node = panel.Parent(); node; node = node->Parent())
          if (node == view) return true;
        return false;
      });
    };
    if (const Ref<Node> panel = UIViewManager::TopDialogPanel(); panel && !hidden(*panel)) {
      // Its title stands out above it, and its close button beside that; below its contents is a margin.
      const Rect rect = panel->WorldRect();
      const float scale = panel->Parent()->WorldScale().y;
      taken.push_back({{rect.Min.x, rect.Min.y + BottomMargin * scale},
                       {rect.Max.x + CloseOverhang * scale, rect.Max.y + TitleOverhang * scale}});
    }
    return taken;
  }

  static void Set(Node& bar, const char* property, float value) {
    if (static_cast<float>(bar.Get(property).AsNumber()) != value) bar.Set(property, value);
  }

  static constexpr float Edge = 8;   // from the screen's edges, and beside what it keeps off
  static constexpr float Clear = 2;  // above and below what it keeps off
  static constexpr float Step = 4;
  static constexpr float Narrowest = 0.4F;    // of its own width, that leaves a notice room to be read
  static constexpr float Settled = 0.3F;      // seconds, for a view's opening or closing to end
  static constexpr float TitleOverhang = 34;  // how far a dialog's title stands out above its panel
  static constexpr float CloseOverhang = 24;  // and its close button beside it
  static constexpr float BottomMargin = 38;   // a dialog's margin and lip below its contents

  static constexpr std::ptrdiff_t Heavier = 1000;  // than anything else to cover, a board that is kept clear

  float m_span = 760;         // the bar's own width
  std::vector<Rect> m_clear;  // what is kept clear as a whole, of the latest placing
};

COMPONENT(KeepOffDialogs, m_span);

}  // namespace client
