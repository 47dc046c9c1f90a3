#include "client/startup/ServerSilence.h"

#include "appcore/account/AuthController.h"
#include "appcore/live/AgentManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/shell/NetPinger.h"
#include "client/platform/device/SystemInfo.h"
#include "client/ui/dialogs/ConfirmDialogView.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/dialogs/Waiting.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/text/Language.h"

namespace client {

// A ping answered past its interval, or not at all, measures how long the server kept silent: the line may be as fast
// as ever. So does the answer that ends a silence, which waited for the server as well. Only the pings that the server
// answers in time, while it speaks, tell how slow the line is.
ServerSilence::ServerSilence(std::function<void()> connectAgain, std::function<void()> quit)
    : m_connectAgain(std::move(connectAgain)), m_quit(std::move(quit)) {
  NetPinger::Instance().OnTimeChanged.Add(this, [this](const NetPinger& pinger) {
    const bool unanswered = pinger.Time >= NetPinger::PingInterval;
    if (pinger.Time >= PingTimeOverload && !unanswered && !m_looks) m_pingFlowControl.Add(1);
    Follow(unanswered);
  });
  m_pingFlowControl.OnOverload.Add(this, &ServerSilence::OnOverload);
}

void ServerSilence::Forget() {
  m_looks.Stop();
  m_asked = false;
  m_waitedAgain = false;
  m_looksToSkip = 0;
}

// A server that stops answering while the connection stands would leave the player under the waiting indicator for as
// long as it keeps silent: once a ping has gone unanswered past its interval, a player who waits for an answer may
// try again, or stop waiting and go on, the answers still doing what they do if they come. Before the sign-in has
// been answered the player waits for the road to the lobby, on a screen with nothing else on it, and has nothing to go
// back to: he may connect again or quit, as when the connection fails. The pinger sends no other ping until that one is
// answered, so the silence is looked at on a timer of its own.
void ServerSilence::Follow(bool unanswered) {
  if (!unanswered) return Forget();
  if (m_looks) return;
  m_pingFlowControl.Reset();  // what the line did before the silence is not added to what it does after
  m_looks.Every(SilenceLook, this, &ServerSilence::Look);
}

void ServerSilence::Look() {
  if (m_asked || (AuthController::Instance().IsLogined && WaitingRequests() == 0)) return;
  if (m_looksToSkip > 0) return void(--m_looksToSkip);
  Ask();
}

void ServerSilence::Ask() {
  const bool signingIn = !AuthController::Instance().IsLogined;
  m_asked = true;
  Waiting::HideLoading();  // it would cover the question
  const auto answer = [this, signingIn](bool again) {
    m_asked = false;
    if (!again) return signingIn ? m_quit() : StopWaitingForAnswers();
    // What the player asked for is answered on the connection that stands, once the server speaks again: his first try
    // waits on it, and shows that it does. A silence that outlasts that wait, or the sign-in's, is met by connecting
    // anew, which loses what was asked.
    if (signingIn || std::exchange(m_waitedAgain, true)) return m_connectAgain();
    m_looksToSkip = TryAgainLooks;
    Waiting::ShowWhileLoading();
  };
  if (signingIn) {
    return ConfirmDialogView::Confirm(Language::NetworkServerSilent(), Bind(this, answer), true,
                                      Language::NetworkRetry(), Language::NetworkQuit());
  }
  ConfirmDialogView::Confirm(Language::NetworkNotAnswering(), Bind(this, answer), true, Language::NetworkRetry(),
                             Language::NetworkStopWaiting());
}

void ServerSilence::OnOverload() {
  m_pingFlowControl.Reset();
  if (CustomConfig::PingHint()) HintUtility::ShowHint(Language::NetPingTooSlow());
  LiveController::Instance().ReportOperation(
      LiveOperationReason::PingTooSlow,
      {std::to_string(NetPinger::Instance().Time), SystemInfo::GetNetworkOperatorName(), SystemInfo::MobileDataRemark(),
       AgentManager::Instance().CurrentUrl()});
}

}  // namespace client
