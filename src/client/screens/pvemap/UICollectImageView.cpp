/*
 * Shows the player's collection as a book of chapters and hands out the cover awards. The panel's
 * one piece of position is m_paper, from which chapter, page kind and buttons are all worked out
 * in RefreshUI. A turn changes the number halfway through its animation and blocks input
 * meanwhile. Opening the view starts at the first paper, and closing it ends a turn still running.
 * Ownership and cover progress are read from the player at each redraw.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/ChapterBook.h"
#include "client/screens/award/UIAwardView.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "common/core/log/Logger.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "models/data/pve/ChapterCover.h"
#include "models/data/pve/ChapterElement.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/player/Player.h"
#include "views/PVEMap.h"

namespace client {
namespace {

class UICollectImageStartView : public UIBaseView {
  void OnClickStart() {
    Close();
    UIViewManager::ShowView(views::UICollectImageView);
  }
};

COMPONENT(UICollectImageStartView, OnClickStart);

class UICollectImageItem : public Component {
 public:
  void Refresh(const Shared<ChapterElementDefine>& element) {
    m_Define = element;
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::Props, element->Image));
    // An owned keepsake shows its name, a missing one how to obtain it.
    m_labGetWay->SetText(IsOwned() ? element->DisplayName : element->ObtainingDescription);
    GetNode().Set("owned", IsOwned());
  }

 private:
  bool IsOwned() const { return PlayerManager::MyPlayer()->ChapterElements.ContainsKey(m_Define->Name); }

  void OnClick() {
    // A missing keepsake ignores the tap, as its row already tells the way to get it.
    if (IsOwned()) UIBubbleHintView::ShowBubbleHint(GetNode(), m_Define->Description);
  }

  Ref<Image> m_imgIcon;
  Ref<Label> m_labGetWay;
  Shared<ChapterElementDefine> m_Define;
};

COMPONENT(UICollectImageItem, m_imgIcon, m_labGetWay, OnClick);

// A book with two papers for each chapter, counted from 1: its keepsakes, then its cover with the award. A turn of the
// page blocks input from its start to its end.
class UICollectImagePanel : public Component {
 public:
  void Init() {
    m_paper = 1;
    m_Book->SetScale(1);
    RefreshUI();
  }

  // A turn cut short by the closing gives back the input that it blocked.
  void Clear() {
    // Only a running turn has blocked input. Once killed it never reaches OnFlipEnd, so the
    // release has to happen here.
    if (m_turn.IsPlaying()) {
      m_turn.Kill();
      Waiting::HideLoading();
    }
    // A killed turn may leave the book partly folded.
    m_Book->SetScale(1);
  }

  static bool isChapterStartPage(int32_t paper) { return paper % 2 == 1; }
  // Papers 1 and 2 give chapter 0, papers 3 and 4 give chapter 1. Even papers subtract 1 first,
  // since 2 / 2 would already point to the next chapter.
  static int32_t GetChapterIndex(int32_t paper) { return paper % 2 == 0 ? (paper - 1) / 2 : paper / 2; }

  void OnTakeCoverAward(const Shared<ChapterCoverDefine>& cover) {
    // Redrawn before the award appears, so that the cover shows its state after the taking.
    RefreshUI();
    UIAwardView::ShowAwardView(cover->Awards, Language::GetAward());
  }

 private:
  // The scene's bounds, within the chapters that the table has.
  int32_t MaxPage() const { return std::min(m_MaxPage, 2 * PVEChapterManager::Instance().Chapters().Count()); }

  // Needs m_paper between 1 and twice the number of chapters, and so at least one chapter in the
  // table.
  const PVEChapter& Chapter() const { return *PVEChapterManager::Instance().Chapters()[GetChapterIndex(m_paper)]; }
  Shared<ChapterCover> Cover() const { return PlayerManager::MyPlayer()->ChapterCovers.Find(Chapter().ChapterCover); }

  void RefreshUI() {
    const bool isCoverPage = !isChapterStartPage(m_paper);
    m_labChapter->SetText(Chapter().Title);
    m_pnlAward->SetActive(isCoverPage);
    m_btnNext->SetActive(m_paper < MaxPage());
    m_btnPre->SetActive(m_MinPage < m_paper);
    m_elements.Container().SetActive(!isCoverPage);
    isCoverPage ? ShowCover() : ShowElements();
  }

  void ShowElements() {
    // Returns the last chapter's rows to the pool before taking one for each keepsake of this
    // cover.
    m_elements.CleanPool();
    for (const auto& element : DefineManager::Instance().GetDefines<ChapterElementDefine>()) {
      if (element->Cover == Chapter().ChapterCover) m_elements.GetPoolObj().Refresh(element);
    }
  }

  void ShowCover() {
    const auto cover = Cover();
    // A cover the player lacks is logged, and the page still draws: its text reads Error, and the
    // bar stands at 0 of 1.
    if (!cover) Logger::LogError("not found chapter cover:{0}", Chapter().ChapterCover);
    m_imgCover->SetSprite(SpriteAtlasHelper::GetSprite("SpriteAtlas/Adventure", Chapter().Image));
    m_labProcess->SetText(cover ? Format("{0}/{1}", cover->Progress(), cover->MaxProgress()) : "Error");
    m_slBar->SetProgress(cover ? cover->Progress() : 0, cover ? cover->MaxProgress() : 1);
    // Lit only in the finished state, the same one in which a click takes the award.
    m_Effect->SetActive(cover && cover->State() == ChapterCoverState::Finished);
  }

  void OnClickPre() {
    if (m_MinPage < m_paper) Turn(-1);
  }
  void OnClickNext() {
    if (m_paper < MaxPage()) Turn(1);
  }

  // The page folds away, and the next one unfolds.
  void Turn(int32_t step) {
    // A second turn would start from a half-folded page and block input twice.
    if (m_turn.IsPlaying()) return;
    OnFlipBegin();
    m_turn = Sequence(this)
                 .Append(Tweens::Scale(m_Book, Vec2{0, 1}, 0.12f))
                 .AppendCallback([this, step] {
                   // The page changes at zero width, between two halves of 0.12 seconds, so the
                   // swap of contents is not seen.
                   m_paper += step;
                   RefreshUI();
                 })
                 .Append(Tweens::Scale(m_Book, Vec2{1, 1}, 0.12f))
                 .AppendCallback([this] { OnFlipEnd(); });
  }

  // Each block is paired with one release, either in OnFlipEnd or, for a turn cut short, in Clear.
  void OnFlipBegin() { Waiting::BlockWhileLoading(); }
  void OnFlipEnd() {
    RefreshUI();
    Waiting::HideLoading();
  }

  void OnClickTakeAward() {
    const auto cover = Cover();
    if (!cover) return;
    // A finished cover asks the server for its award, and the panel redraws with the answer; in
    // another state the click only previews the awards.
    if (cover->State() == ChapterCoverState::Finished)
      Request(EnabledScope(), ChapterBook::Instance().OnTakeCoverAward,
              ChapterBook::Instance().TakeCoverAward(cover->DefineName()),
              [this](const Shared<ChapterCoverDefine>& taken) { OnTakeCoverAward(taken); });
    else
      UIAwardView::ShowAwardView(cover->Define()->Awards, Language::AwardPreview());
  }

  PooledRows<UICollectImageItem> m_elements;
  Ref<Node> m_Book, m_pnlAward, m_btnPre, m_btnNext, m_Effect;
  Ref<Label> m_labChapter, m_labProcess;
  Ref<Image> m_imgCover;
  Ref<Slider> m_slBar;
  // Both bounds are bound by COMPONENT below; MaxPage also caps the upper one at two papers a
  // chapter.
  int32_t m_MinPage = 1;
  int32_t m_MaxPage = 1;
  int32_t m_paper = 1;
  Sequence m_turn;
};

COMPONENT(UICollectImagePanel, m_elements, m_Book, m_pnlAward, m_btnPre, m_btnNext, m_Effect, m_labChapter,
          m_labProcess, m_imgCover, m_slBar, m_MinPage, m_MaxPage, OnClickPre, OnClickNext, OnClickTakeAward);

class UICollectImageView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    m_CIP->Init();
  }

  void DoCloseStart() override {
    // Before the base starts closing, so that blocked input does not outlast the view.
    m_CIP->Clear();
    UIBaseView::DoCloseStart();
  }

  Ref<UICollectImagePanel> m_CIP;
};

COMPONENT(UICollectImageView, m_CIP);

}  // namespace
}  // namespace client
