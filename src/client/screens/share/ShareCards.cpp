// Cards that set the screen for a share: each opens the crop view a moment after it opens, and closes itself soon
// after.
#include "appcore/managers/social/FamilyManager.h"
#include "client/screens/share/ShareTexts.h"
#include "client/screens/share/UICropScreenView.h"
#include "client/ui/Views.h"
#include "client/widgets/player/Avatar.h"
#include "models/social/family/Family.h"

namespace client {

namespace {

constexpr double CropAfter = 0.2, CloseAfter = 1;

}  // namespace

class ShareCardView : public UIBaseView {
 protected:
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    Refresh();
    CallAfter(CropAfter, [this] { CropScreen(); });
    CallAfter(CloseAfter, [this] { Close(); });
  }

  void Refresh() override {}
  virtual void CropScreen() = 0;
};

// The player's division, as its layout draws it.
class UIDivisionShareView : public ShareCardView {
  void CropScreen() override { UICropScreenView::ShowCropScreenView(Language::ShareDivisionContent(), m_MissionName); }

  std::string m_MissionName;
};

// The player's family, one portrait for each member.
class UIFamilyShareView : public ShareCardView {
  void Refresh() override {
    const auto& family = FamilyManager::MyFamily();
    size_t shown = 0;
    if (family) {
      for (const auto& [id, member] : family->FamilyMembers) {
        if (shown == m_Avatars.size()) break;
        m_Avatars[shown]->GetNode().SetActive(true);
        m_Avatars[shown++]->Refresh(member->Fashion());
      }
    }
    for (size_t i = shown; i < m_Avatars.size(); ++i) m_Avatars[i]->GetNode().SetActive(false);
  }

  void CropScreen() override {
    const auto& family = FamilyManager::MyFamily();
    UICropScreenView::ShowCropScreenView(Language::ShareFamilyContent(family ? family->Name() : ""),
                                         m_ShareMissionName);
  }

  std::vector<Ref<Avatar>> m_Avatars;
  std::string m_ShareMissionName;
};

COMPONENT(UIDivisionShareView, m_MissionName);
COMPONENT(UIFamilyShareView, m_Avatars, m_ShareMissionName);

}  // namespace client
