#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/managers/social/MessageBoard.h"
#include "client/ui/Views.h"
#include "views/Common.h"
#include "views/Notice.h"

namespace client {

// The dot for new messages on the player's own board, and the one thing that fetches that board. It asks on a timer
// while it is shown, so that messages left while the player waits on one screen light it, and at once whenever a
// screen closes, which is when the player comes back to look; not while it is lit, not in a fight, and not for what
// only passes over the screen.
class UIOfflineMessageHint : public Component {
  void OnEnabled() override {
    MessageBoard& board = MessageBoard::Instance();
    WhileEnabled(board.OnGetLatestReceivedItems, this, &UIOfflineMessageHint::OnGetLatestReceivedItems);
    WhileEnabled(board.OnReadLatestReceivedItems, this, &UIOfflineMessageHint::OnReadLatestReceivedItems);
    WhileEnabled(UIViewManager::OnCloseView, this, &UIOfflineMessageHint::OnCloseView);
    m_Image->SetActive(false);
    board.GetLatestReceivedItems();
    StartRoutine(Poll());
  }

  Routine Poll() {
    for (;;) {
      co_await Seconds(static_cast<double>(std::max(m_TimerInterval, 1000)) / 1000);
      OnTick();
    }
  }

  void OnCloseView(const std::string& closed) {
    for (const ViewName* passing :
         {&views::PFBWaitingView, &views::UIEffectSceneView, &views::UIBubbleHintView, &views::UISystemBroadcastView}) {
      if (closed == passing->Text()) return;
    }
    OnTick();
  }

  void OnTick() {
    if (FightManager::Instance().Controller()) return;
    if (PlayerManager::MyPlayer() && !m_Image->ActiveSelf() && AuthController::Instance().IsLogined)
      MessageBoard::Instance().GetLatestReceivedItems();
  }

  // Failures are not shown: the next look asks again.
  void OnGetLatestReceivedItems(int32_t code, int32_t count) {
    if (code == EC::Success) m_Image->SetActive(count > 0);
  }
  void OnReadLatestReceivedItems(int32_t code) {
    if (code == EC::Success) m_Image->SetActive(false);
  }

  int32_t m_TimerInterval = 30000;  // between two looks, in milliseconds
  Ref<Node> m_Image;
};

COMPONENT(UIOfflineMessageHint, m_TimerInterval, m_Image);

}  // namespace client
