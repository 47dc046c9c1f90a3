#include "client/screens/avatar/AvatarPages.h"
#include "client/ui/Views.h"

namespace client {

// How the player looks: the role that stands for them, the fashion that each role wears, and the faces of their
// board's cells, on two tabs. Each opening starts on the first tab.
class UIAvatarView : public UIBaseView {
 public:
  static constexpr const char* VIEW_NAME = "UIAvatarView";

 private:
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    m_CellFacePage->Init();
    m_AvatarPage->Init();
    m_AvatarPage->Refresh();
    m_CellFacePage->Refresh();
    for (const auto& tab : m_togRoot) tab->SetIsOnWithoutNotify(false);
    if (!m_togRoot.empty()) m_togRoot.front()->SetIsOn(true);
  }

  void DoCloseStart() override {
    UIBaseView::DoCloseStart();
    m_CellFacePage->Clear();
    m_AvatarPage->Clear();
  }

  Ref<UICellFacePage> m_CellFacePage;
  Ref<UIAvatarPage> m_AvatarPage;
  std::vector<Ref<Toggle>> m_togRoot;  // the tabs, in their order
};

COMPONENT(UIAvatarView, m_CellFacePage, m_AvatarPage, m_togRoot);

}  // namespace client
