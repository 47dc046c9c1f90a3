// The two lists that explain the pieces: all of them, and those that the player has met.
#include "client/screens/pvemap/Progress.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/UIVideoDialogView.h"
#include "common/config/ConfigManager.h"
#include "models/data/pve/PVEHelp.h"

namespace client {
namespace {

class UIPVEHelpItem : public Component {
 public:
  // Fills the row from one guide; the address is kept for the click, and a guide without a video
  // hides its play node.
  void Refresh(const LineCellFieldGuide& guide) {
    m_labName->SetText(guide.DisplayName);
    m_labDesc->SetText(guide.Description);
    m_ImgIcon->SetSprite(SpriteAtlasHelper::GetSprite(guide.SpriteAtlas, guide.Icon));
    m_Url = guide.Video;
    m_play->SetActive(!m_Url.empty());
  }

 private:
  // The dialog's title is read back from the label, so it is whatever Refresh last wrote there.
  void OnClickPlay() { UIVideoDialogView::ShowVideoDialog(m_labName->Text(), m_Url); }

  Ref<Image> m_ImgIcon;
  Ref<Label> m_labName, m_labDesc;
  Ref<Node> m_play;
  std::string m_Url;
};

COMPONENT(UIPVEHelpItem, m_ImgIcon, m_labName, m_labDesc, m_play, OnClickPlay);

class UIPVEHelpView : public UIBaseView {
  // Built in DoInit, since this list does not depend on the player's progress; the guide view
  // below does, and rebuilds at each opening.
  void DoInit() override {
    const auto guides = ConfigManager::Instance().Get<List<LineCellFieldGuide>>("LineCellFieldGuides.json");
    m_ItemRoot.Rebuild(*guides, &UIPVEHelpItem::Refresh);
  }

  PooledRows<UIPVEHelpItem> m_ItemRoot;
};

COMPONENT(UIPVEHelpView, m_ItemRoot);

// A tutorial in the guide's list; choosing it shows its picture.
class UIPVEGuideItem : public Component {
 public:
  Event<UIPVEGuideItem&> OnClick;

  void Refresh(const PVETutorial& tutorial) {
    // A copy, because the list in RefreshTutorials is local and ends with that call.
    m_PT = tutorial;
    m_Toggle->OnValueChanged.Set(this, &UIPVEGuideItem::OnToggleChanged);
    m_Toggle->GetNode().Set("text", tutorial.DisplayName);
  }

  const std::optional<PVETutorial>& Tutorial() const { return m_PT; }
  Toggle& Tab() const { return *m_Toggle; }

 private:
  void OnToggleChanged(bool on) {
    // Switching off is ignored, so moving from one tab to another reports only the newly chosen
    // one.
    if (on) OnClick(*this);
  }

  Ref<Toggle> m_Toggle;
  std::optional<PVETutorial> m_PT;
};

COMPONENT(UIPVEGuideItem, m_Toggle);

// The tutorials of the levels that the player has reached.
class UIPVEGuideView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    RefreshTutorials();
  }

  void RefreshTutorials() {
    // Copied out of the configuration, because the erase and the sort below change the list.
    auto tutorials = *ConfigManager::Instance().Get<List<PVETutorial>>("PVETutorials.json");
    const int32_t furthest = Adventure::FurthestLevel().AbsoluteIndex;
    // With the furthest level at index 5, a tutorial for index 5 stays and one for 6 goes.
    std::erase_if(tutorials, [furthest](const auto& row) { return row.PVELevelIndex > furthest; });
    // Stable, so tutorials of equal order keep their order in the file.
    std::ranges::stable_sort(tutorials, {}, &PVETutorial::Order);

    m_Root.Rebuild(tutorials, [this](UIPVEGuideItem& item, const PVETutorial& tutorial) {
      item.Refresh(tutorial);
      // Silently off, so that a reused row neither reports a change here nor stays on from the
      // last opening.
      item.Tab().SetIsOnWithoutNotify(false);
      item.OnClick.Add(this, &UIPVEGuideView::OnClickTutorial);
    });
    m_empty->SetActive(tutorials.empty());
    // Off until now, the first tab really changes, and the change runs through OnToggleChanged and
    // OnClick to show its picture. It must come after the rebuild has attached the handlers. An
    // empty list has no first row.
    if (!tutorials.empty()) m_Root[0].Tab().SetIsOn(true);
  }

  void OnClickTutorial(UIPVEGuideItem& item) {
    // The tutorial is set by then, since Refresh fills it before it attaches the toggle's handler.
    m_Img->SetSprite(SpriteAtlasHelper::GetSprite(item.Tutorial()->SpriteAtlas, item.Tutorial()->Icon));
  }

  PooledRows<UIPVEGuideItem> m_Root;
  Ref<Image> m_Img;
  Ref<Node> m_empty;
};

COMPONENT(UIPVEGuideView, m_Root, m_Img, m_empty);

}  // namespace
}  // namespace client
