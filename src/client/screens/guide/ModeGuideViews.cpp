// The walk-throughs of the fight modes, page by page, without the tutorial's manager.
#include "client/screens/guide/ModeGuideViews.h"

#include "client/screens/guide/GuideTexts.h"
#include "client/ui/Views.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "common/core/log/Logger.h"
#include "engine/tween/UITweenedCtrler.h"
#include "views/Guide.h"

namespace client {

COMPONENT(UILastStandGuideStep, m_NextBtn, m_SkipBtn, m_TweenedCtrler, m_ShowSkipInveral, m_ShowNextInveral);
COMPONENT(UILastStandFightGuideView, m_BG, m_Mask, m_GuideSteps, OnClickNext, OnClickSkip, DoClose);

// The node turns active first, then both buttons hide until their own timers bring them back. Both
// waits count from this call, not one after the other: with 2000 for skip and 3000 for next, next
// appears one second after skip. A page that lacks a button or the tween shows plainly, with no
// animation and no timers.
void UILastStandGuideStep::Show() {
  SetActive(true);
  if (!m_NextBtn || !m_SkipBtn || !m_TweenedCtrler) return;
  m_NextBtn->SetActive(false);
  m_SkipBtn->SetActive(false);
  m_TweenedCtrler->PlayForward();
  m_ShowSkipITimer.After(m_ShowSkipInveral, this, [this] { m_SkipBtn->SetActive(true); });
  m_ShowNextITimer.After(m_ShowNextInveral, this, [this] { m_NextBtn->SetActive(true); });
}

void UILastStandGuideStep::Hide() {
  // Without its parts the page has nothing to play, so it goes at once. Otherwise it stays active
  // until the tween ends and OnHideAniFinish turns it off.
  if (!m_NextBtn || !m_SkipBtn || !m_TweenedCtrler) return SetActive(false);
  m_NextBtn->SetActive(false);
  m_SkipBtn->SetActive(false);
  m_TweenedCtrler->Play(false, {}, Bind(this, [this] { OnHideAniFinish(); }));
}

// A timer left from a showing that has ended must not bring up a button.
void UILastStandGuideStep::OnDisabled() {
  m_ShowSkipITimer.Stop();
  m_ShowNextITimer.Stop();
}

void UILastStandFightGuideView::ShowLastStandFightGuideView(bool isFreshHand) {
  UIEffectSceneView::Show(
      [isFreshHand] {
        if (const auto view = UIViewManager::ShowView<UILastStandFightGuideView>()) view->m_isFreshHand = isFreshHand;
      },
      1);
}

void UILastStandFightGuideView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  m_Mask->SetActive(true);
  m_CurrentStep = 0;
  // DoStep(0) hides no page, so whatever an earlier opening left on is turned off here.
  for (const auto& page : m_GuideSteps) page->SetActive(false);
  DoStep(0);
}

void UILastStandFightGuideView::DoCloseComplete() {
  for (const auto& page : m_GuideSteps) page->SetActive(false);
  UIBaseView::DoCloseComplete();
}

void UILastStandFightGuideView::DoStep(int32_t index) {
  const auto count = static_cast<int32_t>(m_GuideSteps.size());
  // Next on the last page ends here: of 4 pages, index 4 is refused, and the page on show and
  // m_CurrentStep stay as they are.
  if (index < 0 || index > count - 1) return Logger::LogError(Format("A walk-through has no page {0}", index));
  const bool last = index == count - 1;
  m_BG->SetActive(!last);
  m_Mask->SetActive(!last);
  // The page to hide is the one on show, not index - 1: a skip from page 0 of 4 goes to 3 and
  // hides page 0. So m_CurrentStep changes only after this.
  if (index > 0) m_GuideSteps[m_CurrentStep]->Hide();
  m_GuideSteps[index]->Show();
  m_CurrentStep = index;
}

COMPONENT(UIHelpView, OnClickShowGuideView);

void UIHelpView::OnClickShowGuideView() {
  UILastStandFightGuideView::ShowLastStandFightGuideView(false);
  Close();
}

COMPONENT(UI3V3GuideView, m_BG, m_Label, m_Steps, m_Bgs, m_BtnClose, m_BtnFirstPrev, m_BtnLastNext, OnClickNext,
          OnClickPrev);

void UI3V3GuideView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  InitSteps();
}

void UI3V3GuideView::InitSteps() {
  if (m_Steps == 0) return;
  currentIndex = 0;
  RefreshSteps(0);
}

void UI3V3GuideView::RefreshSteps(int32_t index) {
  // Picture and text are each checked against their own list; an index past one of them keeps what
  // was shown before.
  if (index >= 0 && index < static_cast<int32_t>(m_Bgs.size())) m_BG->SetSprite(m_Bgs[static_cast<size_t>(index)]);
  static constexpr std::array Texts{Language::Guide3V3Text01, Language::Guide3V3Text02, Language::Guide3V3Text03,
                                    Language::Guide3V3Text04};
  if (index >= 0 && index < static_cast<int32_t>(Texts.size())) m_Label->SetText(Texts[static_cast<size_t>(index)]());
  // With m_Steps at 4, index 3 swaps the next button for the close button, and index 0 has no
  // previous button.
  m_BtnClose->SetActive(index + 1 == m_Steps);
  m_BtnLastNext->SetActive(index + 1 != m_Steps);
  m_BtnFirstPrev->SetActive(index != 0);
}

void UI3V3GuideView::OnClickNext() {
  if (currentIndex < m_Steps - 1) ++currentIndex;
  RefreshSteps(currentIndex);
}

void UI3V3GuideView::OnClickPrev() {
  if (currentIndex > 0) --currentIndex;
  RefreshSteps(currentIndex);
}

bool UI3V3GuideView::ShowOnFirstPick() {
  PlayerSettings::Names& seen = PlayerSettings::Settings().ClickedNames;
  // Add tells whether the name was new, so the settings are saved on the first pick alone.
  if (!PlayerSettings::Add(seen, std::string(FirstPickKey))) return false;
  PlayerSettings::Save();
  return true;
}

}  // namespace client
