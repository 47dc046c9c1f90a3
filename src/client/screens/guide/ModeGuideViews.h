#pragma once

#include <string_view>

#include "client/ui/settings/PlayerSettings.h"
#include "client/ui/views/UIBaseView.h"
#include "common/timers/Timer.h"
#include "engine/assets/Sprites.h"

namespace engine {
class UITweenedCtrler;
}

namespace client {

// One page of the last-stand walk-through: it plays in, and offers its buttons after a while.
class UILastStandGuideStep : public Component {
 public:
  void Show();
  void Hide();

 private:
  void OnDisabled() override;
  void OnHideAniFinish() { SetActive(false); }

  Ref<Node> m_NextBtn;
  Ref<Node> m_SkipBtn;
  Ref<UITweenedCtrler> m_TweenedCtrler;
  Timer m_ShowSkipITimer;
  Timer m_ShowNextITimer;
  int32_t m_ShowSkipInveral = 0;  // milliseconds
  int32_t m_ShowNextInveral = 0;
};

// How the last stand is played, page by page; the last page shows without the backdrop.
class UILastStandFightGuideView : public UIBaseView {
 public:
  // Behind the curtain.
  static void ShowLastStandFightGuideView(bool isFreshHand);

  void DoStep(int32_t index);

 private:
  void DoOpenStart() override;
  void DoCloseComplete() override;
  void OnClickNext() { DoStep(m_CurrentStep + 1); }
  void OnClickSkip() { DoStep(static_cast<int32_t>(m_GuideSteps.size()) - 1); }
  void DoClose() { Close(); }

  Ref<Node> m_BG;
  Ref<Node> m_Mask;
  std::vector<Ref<UILastStandGuideStep>> m_GuideSteps;
  int32_t m_CurrentStep = 0;
  bool m_isFreshHand = false;
};

// The help of the mode picker and of the matching screen.
class UIHelpView : public UIBaseView {
  void OnClickShowGuideView();
};

// How a 3V3 race goes, shown the first time that the player picks it.
class UI3V3GuideView : public UIBaseView {
 public:
  static constexpr std::string_view FirstPickKey = "Guide3V3FightGuideKey";

  // Marks the first pick; returns whether this is it.
  static bool ShowOnFirstPick();

  void InitSteps();
  void RefreshSteps(int32_t index);

 private:
  void DoOpenStart() override;
  void OnClickNext();
  void OnClickPrev();

  Ref<Image> m_BG;
  Ref<Label> m_Label;
  int32_t m_Steps = 0;
  std::vector<SpriteRef> m_Bgs;
  Ref<Node> m_BtnClose;
  Ref<Node> m_BtnFirstPrev;
  Ref<Node> m_BtnLastNext;
  int32_t currentIndex = 0;
};

}  // namespace client
