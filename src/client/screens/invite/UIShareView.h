#pragma once

#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"

namespace client {

class UIShareAwardItem;

// The player's own invite code, how many players used it, and the invitations' missions with what their mails pay.
// Each opening copies the invitation to the clipboard.
class UIShareView : public UIBaseView {
 public:
  // At the lobby's entry: queued as a pop-up while invitations are on and the tutorial is over.
  static void ShowShareView();

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void OnClickCopy();
  void OnClickUse();

  Ref<Label> m_labInviteCode;
  Ref<Label> m_labCount;
  PooledRows<UIShareAwardItem> m_AwardItemRoot;
};

}  // namespace client
