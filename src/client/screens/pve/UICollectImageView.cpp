/*
 * Shows the collection book, which a start view opens after closing itself. The paper number
 * m_paper decides everything on the page: RefreshUI derives the chapter and the kind of page from
 * it, then fills in either the keepsakes or the cover. Turning a page changes that number and
 * refreshes. Taking an award sends a request whose answer comes back through ChapterBook's event,
 * which the view hears while it is open.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/ChapterBook.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "client/widgets/awards/UIAwardView.h"
#include "common/core/Logger.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "models/data/ChapterCover.h"
#include "models/data/ChapterElement.h"
#include "models/data/PVEChapterManager.h"

namespace client {
namespace {

class UICollectImageStartView : public UIBaseView {
  void OnClickStart() {
    Close();
    UIViewManager::ShowView("UICollectImageView");
  }
};

COMPONENT(UICollectImageStartView, OnClickStart);

class UICollectImageItem : public Component {
 public:
  void Refresh(const Shared<ChapterElementDefine>& element) {
    // Stored first, because IsOwned looks the element up by the name in m_Define.
    m_Define = element;
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::Props, element->Image));
    m_labGetWay->SetText(IsOwned() ? element->DisplayName : element->ObtainingDescription);
    GetNode().Set("owned", IsOwned());
  }

 private:
  bool IsOwned() const { return PlayerManager::MyPlayer()->ChapterElements.ContainsKey(m_Define->Name); }

  void OnClick() {
    if (IsOwned()) UIBubbleHintView::ShowBubbleHint(GetNode(), m_Define->Description);
  }

  Ref<Image> m_imgIcon;
  Ref<Label> m_labGetWay;
  Shared<ChapterElementDefine> m_Define;
};

COMPONENT(UICollectImageItem, m_imgIcon, m_labGetWay, OnClick);

// A book with two papers for each chapter, counted from 1: its keepsakes, then its cover with the award.
class UICollectImageView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    WhileOpen(ChapterBook::Instance().OnTakeCoverAward, this, &UICollectImageView::OnTakeCoverAward);
    m_paper = 1;
    // Restores the full width in case an earlier turn left the page narrowed.
    m_page->SetScale(1);
    RefreshUI();
  }

  // Papers 1 and 2 give chapter index 0, papers 3 and 4 give index 1. It needs m_paper between 1
  // and twice the number of chapters, so there must be at least one chapter.
  const PVEChapter& Chapter() const { return *PVEChapterManager::Instance().Chapters()[(m_paper - 1) / 2]; }
  Shared<ChapterCover> Cover() const { return PlayerManager::MyPlayer()->ChapterCovers.Find(Chapter().ChapterCover); }

  void RefreshUI() {
    const bool isCoverPage = m_paper % 2 == 0;
    m_labChapter->SetText(Chapter().Title);
    m_btnPre->SetActive(m_paper > 1);
    // With five chapters the last paper is 10, and the button is hidden there.
    m_btnNext->SetActive(m_paper < 2 * PVEChapterManager::Instance().Chapters().Count());
    m_pnlAward->SetActive(isCoverPage);
    m_elements.Container().SetActive(!isCoverPage);
    isCoverPage ? ShowCover() : ShowElements();
  }

  void ShowElements() {
    m_elements.CleanPool();
    for (const auto& element : DefineManager::Instance().GetDefines<ChapterElementDefine>()) {
      // Keepsakes have no link to the chapter itself; they belong to it when both name the same
      // cover.
      if (element->Cover == Chapter().ChapterCover) m_elements.GetPoolObj().Refresh(element);
    }
  }

  // The picture comes from the chapter, so it is set even if the player's data has no such cover.
  // In that case the label reads "Error", the bar stands at 0 of 1 and the effect stays off.
  void ShowCover() {
    const auto cover = Cover();
    if (!cover) Logger::LogError("not found chapter cover:" + Chapter().ChapterCover);
    m_imgCover->SetSprite(SpriteAtlasHelper::GetSprite("SpriteAtlas/Adventure", Chapter().Image));
    m_labProcess->SetText(cover ? Format("{0}/{1}", cover->Progress(), cover->MaxProgress()) : "Error");
    m_slBar->SetProgress(cover ? cover->Progress() : 0, cover ? cover->MaxProgress() : 1);
    m_Effect->SetActive(cover && cover->State() == ChapterCoverState::Finished);
  }

  // The page shrinks to no width, changes its content while nothing of it can be seen, and widens
  // again, 0.12 seconds each way. Waiting is shown before the first tween and hidden by the last
  // callback. The step must keep m_paper within the book; RefreshUI hides the button for going
  // back on the first paper and the one for going on at the last.
  void OnClickTurn(int32_t step) {
    Waiting::ShowEmpty();
    Sequence(&OpenScope())
        .Append(Tweens::Scale(m_page, Vec2{0, 1}, 0.12f))
        .AppendCallback([this, step] {
          m_paper += step;
          RefreshUI();
        })
        .Append(Tweens::Scale(m_page, Vec2{1, 1}, 0.12f))
        .AppendCallback(Waiting::Hide);
  }

  void OnClickTakeAward() {
    const auto cover = Cover();
    if (!cover) return;
    // A finished cover is claimed; in any other state the tap only previews the awards.
    if (cover->State() == ChapterCoverState::Finished)
      WaitForAnswer(ChapterBook::Instance().TakeCoverAward(cover->DefineName()));
    else
      UIAwardView::ShowAwardView(cover->Define()->Awards, Language::AwardPreview());
  }

  void OnTakeCoverAward(int32_t errorCode, const Shared<ChapterCoverDefine>& cover) {
    if (!Answered(errorCode)) return;
    // Reads the cover's state again, so the effect and the progress match the answer before the
    // awards appear on top.
    RefreshUI();
    UIAwardView::ShowAwardView(cover->Awards, Language::GetAward());
  }

  PooledRows<UICollectImageItem> m_elements;
  Ref<Node> m_page, m_pnlAward, m_btnPre, m_btnNext, m_Effect;
  Ref<Label> m_labChapter, m_labProcess;
  Ref<Image> m_imgCover;
  Ref<Slider> m_slBar;
  int32_t m_paper = 1;
};

COMPONENT(UICollectImageView, m_elements, m_page, m_pnlAward, m_btnPre, m_btnNext, m_Effect, m_labChapter, m_labProcess,
          m_imgCover, m_slBar, OnClickTurn, OnClickTakeAward);

}  // namespace
}  // namespace client
