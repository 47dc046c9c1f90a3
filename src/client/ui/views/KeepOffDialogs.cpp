#include "client/ui/views/UIViewManager.h"
#include "engine/Ui.h"

namespace client {

// Keeps a bar that lies over every view, as the broadcast bar does, off the top dialog's title, contents and close
// button: above its title where there is room, else at the screen's foot, over at most the panel's bottom margin.
// Without a dialog it stays where its layout puts it. The layout takes the bar's distance from the top as `fromTop`.
class KeepOffDialogs : public Component {
  void OnEnabled() override {
    // Once the dialog's panel has its size.
    WhileEnabled(UIViewManager::OnDialogsChanged, this, [this] { CallAfter(0, [this] { Place(); }); });
    Place();
  }

  void Place() {
    Node& bar = GetNode();
    const float top = FromTheTop(UIViewManager::TopDialogPanel(), bar.Size().y);
    if (static_cast<float>(bar.Get("fromTop").AsNumber()) != top) bar.Set("fromTop", top);
  }

  float FromTheTop(const Ref<Node>& panel, float height) const {
    if (!panel) return m_top;
    const Rect screen = GetNode().Parent()->WorldRect();
    const float scale = panel->Parent()->WorldScale().y;
    const float centre = panel->Position().y, half = panel->Size().y * scale / 2;
    const float titleTop = screen.Max.y - (centre + half + TitleOverhang * scale);
    if (titleTop >= height + 2 * Gap) return std::min(m_top, titleTop - height - Gap);
    // A dialog is at most 620 high, and below its contents are 38 of margin and lip.
    return screen.Size().y - height - Gap;
  }

  static constexpr float Gap = 8;
  static constexpr float TitleOverhang = 34;  // how far a dialog's title stands out above its panel

  float m_top = 96;  // without a dialog
};

COMPONENT(KeepOffDialogs, m_top);

}  // namespace client
