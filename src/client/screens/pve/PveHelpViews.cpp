// The two lists that explain the pieces: all of them, and those that the player has met.
#include "client/screens/pve/Progress.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/UIVideoDialogView.h"
#include "common/config/ConfigManager.h"
#include "models/data/PVEHelp.h"

namespace client {
namespace {

class UIPVEHelpItem : public Component {
 public:
  // Keeps the video's address in the row, since the tap on play comes long after the guide was
  // passed in. A guide without a video hides the play node.
  void Refresh(const LineCellFieldGuide& guide) {
    m_labName->SetText(guide.DisplayName);
    m_labDesc->SetText(guide.Description);
    m_ImgIcon->SetSprite(SpriteAtlasHelper::GetSprite(guide.SpriteAtlas, guide.Icon));
    m_Url = guide.Video;
    m_play->SetActive(!m_Url.empty());
  }

 private:
  void OnClickPlay() { UIVideoDialogView::ShowVideoDialog(m_labName->Text(), m_Url); }

  Ref<Image> m_ImgIcon;
  Ref<Label> m_labName, m_labDesc;
  Ref<Node> m_play;
  std::string m_Url;
};

COMPONENT(UIPVEHelpItem, m_ImgIcon, m_labName, m_labDesc, m_play, OnClickPlay);

class UIPVEHelpView : public UIBaseView {
  void DoInit() override {
    const auto guides = ConfigManager::Instance().Get<List<LineCellFieldGuide>>("LineCellFieldGuides.json");
    m_ItemRoot.Rebuild(*guides, &UIPVEHelpItem::Refresh);
  }

  PooledRows<UIPVEHelpItem> m_ItemRoot;
};

COMPONENT(UIPVEHelpView, m_ItemRoot);

class UIPVEGuideView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // This is a copy, so dropping and sorting rows leaves the configuration's own list as it was.
    auto tutorials = *ConfigManager::Instance().Get<List<PVETutorial>>("PVETutorials.json");
    // Keeps the rows up to and including the furthest level: with that at index 12, a row for 12
    // stays and one for 13 goes.
    std::erase_if(tutorials,
                  [](const auto& row) { return row.PVELevelIndex > Adventure::FurthestLevel().AbsoluteIndex; });
    // Stable, so tutorials with the same Order stay in the order of the file.
    std::ranges::stable_sort(tutorials, {}, &PVETutorial::Order);

    m_Root.Rebuild(tutorials, [this](Toggle& tab, const PVETutorial& tutorial) {
      tab.GetNode().Set("text", tutorial.DisplayName);
      // The tutorial is captured by value because the local list is gone by the time a tab is
      // tapped. A tab that is switched off does nothing.
      tab.OnValueChanged.Set(this, [this, tutorial](bool on) {
        if (on) Show(tutorial);
      });
    });
    if (tutorials.empty()) return;
    // The first tab is marked without running its handler, so Show is called directly to fill the
    // picture.
    m_Root[0].SetIsOnWithoutNotify(true);
    Show(tutorials[0]);
  }

  void Show(const PVETutorial& tutorial) {
    m_Img->SetSprite(SpriteAtlasHelper::GetSprite(tutorial.SpriteAtlas, tutorial.Icon));
  }

  PooledRows<Toggle> m_Root;
  Ref<Image> m_Img;
};

COMPONENT(UIPVEGuideView, m_Root, m_Img);

}  // namespace
}  // namespace client
