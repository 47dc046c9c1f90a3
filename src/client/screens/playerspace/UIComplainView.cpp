/*
 * Sends a report about one player, with a reason and a text, and closes once the request succeeds.
 * The reset clears the player and the hidden remark, so the opener sets them after it.
 */
#include "client/screens/playerspace/UIComplainView.h"

#include "appcore/managers/social/PlayerController.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

COMPONENT(UIComplainView, m_edtText, m_Toggles, OnClickSumit);

void UIComplainView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_UserId = 0;
  m_playerInvisibleRemark.clear();
  m_edtText->SetText("");
  m_Toggles.front()->SetIsOnWithoutNotify(true);  // the reason that a report starts with
}

void UIComplainView::OnClickSumit() {
  auto reason = ComplainReason::Cheat;
  // The toggle's index is the reason's value; with none on, it stays Cheat.
  for (size_t i = 0; i < m_Toggles.size(); ++i)
    if (m_Toggles[i]->IsOn()) reason = static_cast<ComplainReason>(i);
  // A remark "77" and the text "rude" are sent as "77;rude".
  const std::string hidden = m_playerInvisibleRemark.empty() ? "" : m_playerInvisibleRemark + ';';
  PlayerController& players = PlayerController::Instance();
  Request(players.OnComplain, players.Complain(m_UserId, reason, hidden + m_edtText->Text()), [this] { Close(); });
}

}  // namespace client
