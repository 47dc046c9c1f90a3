/*
 * Runs the chapter map and the list from which another chapter is picked. ShowChapter is the one
 * way to change chapters: it drops the chosen section, swaps the pooled map and redraws the
 * progress. Sections on the map report taps to OnChooseSection, which opens or hides the shared
 * level panel. The chapter list hands its choice to the map view and closes itself. The chapter
 * last shown is remembered between openings until the player changes.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/screens/pvemap/Progress.h"
#include "client/screens/pvemap/UIChoosePveLevel.h"
#include "client/ui/Views.h"
#include "client/ui/sound/GameMusic.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "models/data/pve/PVEChapterManager.h"
#include "views/PVEMap.h"
#include "views/Settings.h"

namespace client {
namespace {

// One chapter at a time, on the chapter's own map.
class UIChoosePVEMapView : public UIBaseView {
 public:
  void ShowChapter(PVEChapter& chapter) {
    // Comes first because the chosen section belongs to the map that is given back to the pool
    // below.
    ResetChosenSection();
    m_Chapter = &chapter;
    m_labTitle->SetText(chapter.Title);
    m_btnPre->SetActive(static_cast<bool>(chapter.Prior));
    m_btnNext->SetActive(static_cast<bool>(chapter.Next));

    if (m_PFBLevels) SceneObjectPool::Free(m_PFBLevels);
    m_PFBLevels = SceneObjectPool::Allocate(chapter.Prefab, m_LevelRoot);
    m_PFBLevels->FillParent();
    RefreshProgress();
  }

 private:
  void DoInit() override {
    // Another player has other progress, so the next opening starts from that player's furthest
    // chapter.
    PlayerManager::Instance().OnMyPlayerChanged.Add(this, [this] { m_Chapter.Reset(); });
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // When a fight's awards are complete, the map moves to the chapter of the level just fought.
    // Fights without such a level are passed over.
    WhileOpen(FightManager::Instance().OnNotifyFightAwardCompleted, this, [this](const Shared<Map>& map) {
      if (map && map->PVELevel()) ShowChapter(*map->PVELevel()->Chapter);
    });
    // The remembered chapter wins over the furthest one. The music line relies on this call having
    // set m_Chapter.
    ShowChapter(m_Chapter ? *m_Chapter : *Adventure::FurthestLevel().Chapter);
    GameMusic::Play(m_Chapter->BgmPath);
  }

  // Progress may have moved while another view covered this one; the map itself stays in place.
  void OnChangedToTop() override { RefreshProgress(); }

  void DoCloseStart() override {
    ResetChosenSection();
    UIBaseView::DoCloseStart();
  }

  void DoCloseComplete() override {
    GameMusic::Play(GameMusic::Lobby);
    UIBaseView::DoCloseComplete();
  }

  void RefreshProgress() {
    m_lastLevelTitleName->SetText(TextKey{"PveEnterLevel"}(Adventure::FurthestLevel().Title));
    for (const auto& section : m_PFBLevels->GetComponentsInChildren<UILittleChapterItem>(true)) {
      section->Refresh();
      section->OnChoose.Add(this, &UIChoosePVEMapView::OnChooseSection);
    }
    // An open level panel shows stars and locks of its own, so it is redrawn along with the
    // sections.
    if (_UiChoosePveLevel->IsShowing()) _UiChoosePveLevel->Refresh();
  }

  // One section at a time shows its levels.
  void OnChooseSection(UILittleChapterItem& section, bool chosen) {
    // The section let go was the one on show, so the panel hides, here with its animation rather
    // than at once.
    if (!chosen) {
      _currentChosenLittleChapterItem.Reset();
      return _UiChoosePveLevel->Hide(false);
    }
    // The earlier section is switched off silently: its event would come back here as a section
    // let go and hide the panel that is about to show the new one.
    if (_currentChosenLittleChapterItem && _currentChosenLittleChapterItem.Get() != &section)
      _currentChosenLittleChapterItem->SetNotChosenWithoutNotify();
    _currentChosenLittleChapterItem = &section;
    _UiChoosePveLevel->Show(section);
  }

  void ResetChosenSection() {
    if (_currentChosenLittleChapterItem) _currentChosenLittleChapterItem->SetNotChosenWithoutNotify();
    _currentChosenLittleChapterItem.Reset();
    // At once, without the animation, since the map may be about to go.
    _UiChoosePveLevel->Hide();
  }

  void OnClickClose() override {
    UIEffectSceneView::Show(Bind(this, [this] { Close(); }), 1);
  }

  void OnClickNext() {
    // The last chapter has no next one, so that is tested before the lock, whose toast would make
    // no sense there.
    if (m_Chapter->Next && Adventure::CheckOpen(Adventure::IsOpen(*m_Chapter->Next))) ShowChapter(*m_Chapter->Next);
  }

  void OnClickPre() {
    // No lock check on the way back, because chapters are open up to the furthest index.
    if (m_Chapter->Prior) ShowChapter(*m_Chapter->Prior);
  }

  void OnClickOpen(const std::string& view) {
    // A name that matches no view does nothing.
    if (const auto name = ViewName::Find(view)) UIViewManager::ShowView(*name);
  }
  void OnClickEnterLastLevel() { Adventure::ShowPreview(Adventure::FurthestLevel()); }

  Ref<Node> m_btnPre, m_btnNext, m_LevelRoot;
  Ref<Label> m_labTitle, m_lastLevelTitleName;
  Ref<UIChoosePveLevel> _UiChoosePveLevel;
  Ref<UILittleChapterItem> _currentChosenLittleChapterItem;
  Ref<PVEChapter> m_Chapter;
  Ref<Node> m_PFBLevels;
};

COMPONENT(UIChoosePVEMapView, m_btnPre, m_btnNext, m_LevelRoot, m_labTitle, m_lastLevelTitleName, _UiChoosePveLevel,
          OnClickNext, OnClickPre, OnClickOpen, OnClickEnterLastLevel);

class PVEChapterItem : public Component {
 public:
  void Refresh(const Shared<PVEChapter>& chapter) {
    m_Chapter = chapter;
    m_labTitle->SetText(chapter->Title);
    m_labDescription->SetText(chapter->Description);
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite("SpriteAtlas/Adventure", chapter->Image));
    GetNode().Set("locked", !Adventure::IsOpen(*chapter));
  }

 private:
  void OnClick() {
    if (!Adventure::CheckOpen(Adventure::IsOpen(*m_Chapter))) return;
    // Without a map view the choice only closes the list.
    if (const auto map = UIViewManager::GetView<UIChoosePVEMapView>(views::UIChoosePVEMapView))
      map->ShowChapter(*m_Chapter);
    GetComponentInParent<UIBaseView>()->Close();
  }

  Ref<Image> m_imgIcon;
  Ref<Label> m_labTitle, m_labDescription;
  Shared<PVEChapter> m_Chapter;
};

COMPONENT(PVEChapterItem, m_imgIcon, m_labTitle, m_labDescription, OnClick);

class UIChoosePVEChapterView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // Rebuilt at each opening, so that the locks follow the player's progress.
    m_Items.Rebuild(PVEChapterManager::Instance().Chapters(), &PVEChapterItem::Refresh);
  }

  void OnClickSetup() { UIViewManager::ShowView(views::UISettingView); }

  PooledRows<PVEChapterItem> m_Items;
};

COMPONENT(UIChoosePVEChapterView, m_Items, OnClickSetup);

}  // namespace
}  // namespace client
