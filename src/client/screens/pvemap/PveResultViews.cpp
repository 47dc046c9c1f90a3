/*
 * Carries out what the level results share on opening and closing, and the view of a failed level.
 * The base hides the fight's view as closing starts and plays the lobby music once it is complete.
 * The failed view keeps its level for a retry and ties its effect to one flag, set when the
 * opening ends.
 */
#include "client/screens/pvemap/PveResultViews.h"

#include "appcore/fight/FightManager.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/screens/pvemap/Progress.h"
#include "client/ui/Views.h"
#include "client/ui/sound/GameMusic.h"
#include "views/Fight.h"
#include "views/PVEMap.h"

namespace client {

COMPONENT(BasePveFightResultView);
COMPONENT(UIPVEFailToPassLevelView, levelText, score, losEffect, OnClickRetry, OnClickBackToHome);

void BasePveFightResultView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  WhileOpen(FightManager::Instance().OnStartFight, this, [this](int32_t errorCode, const std::string&) {
    // A fight that fails to start leaves the result standing.
    if (errorCode == EC::Success) Close();
  });
}

void BasePveFightResultView::DoCloseStart() {
  UIViewManager::HidView(views::UILinePVEFightV2View);
  UIBaseView::DoCloseStart();
}

void BasePveFightResultView::DoCloseComplete() {
  GameMusic::Play(GameMusic::Lobby);
  UIBaseView::DoCloseComplete();
}

void UIPVEFailToPassLevelView::RefreshData(const Shared<PVELevel>& level, const Shared<PVEModeFightResult>& result) {
  m_level = level;
  // The index counts from 0, so index 4 reads as level 5.
  levelText->SetText(Language::PVELevelLable(level->Index + 1));
  score->SetText(Language::PVEScoreLabel(result->Score));
}

void UIPVEFailToPassLevelView::DoResetOpening() {
  BasePveFightResultView::DoResetOpening();
  m_opened = false;
  losEffect->SetActive(false);
}

void UIPVEFailToPassLevelView::DoOpenComplete() {
  BasePveFightResultView::DoOpenComplete();
  // Set before the call below, which reads it to decide whether the effect may show.
  m_opened = true;
  OnChangedToTop();
  UISound::PlayOneShot("Art/Sound/Lose");
}

// The heartbreak waits for the opening, and while the retry's preview stands over this view.
void UIPVEFailToPassLevelView::OnChangedToTop() {
  BasePveFightResultView::OnChangedToTop();
  losEffect->SetActive(m_opened && !UIViewManager::ViewIsShow(views::UIPveLevelAwardPreviewView));
}

// The preview opens over this view, which waits beneath it without its heartbreak.
void UIPVEFailToPassLevelView::OnClickRetry() {
  Adventure::ShowPreview(*m_level);
  // OnChangedToTop brings it back when this view is on top again without the preview.
  losEffect->SetActive(false);
}

}  // namespace client
