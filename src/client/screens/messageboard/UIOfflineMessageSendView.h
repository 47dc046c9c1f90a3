#pragma once

#include "client/ui/views/UIBaseView.h"
#include "models/account/PlayerInfo.h"

namespace client {

class HeadIcon;
class PlayerSexIcon;

// Leaves a message on another player's board, with how many the day still allows.
class UIOfflineMessageSendView : public UIBaseView {
 public:
  using UIBaseView::Refresh;
  void Refresh(const PlayerInfo& receiver);

 private:
  void DoResetOpening() override;
  void OnClickSend();

  int32_t m_UserId = 0;
  Ref<HeadIcon> m_HeadIcon;
  Ref<PlayerSexIcon> m_togSex;
  Ref<Label> m_labName;
  Ref<Label> m_labCount;
  Ref<Label> m_labTotal;
  Ref<TextField> m_edtText;
};

}  // namespace client
