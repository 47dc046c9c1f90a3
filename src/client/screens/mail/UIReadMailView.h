#pragma once

#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "models/social/mail/Mail.h"

namespace client {

class UIAwardItem;

// One mail on its own: what it says and what is attached. Its owner hands it the mail after opening it.
class UIReadMailView : public UIBaseView {
 public:
  void SetMail(const Shared<Mail>& mail);

 private:
  void DoResetOpening() override;
  void DoCloseComplete() override;
  void ClearAwardsItem();
  void OnClickTakeAttachments();

  Ref<Label> _content;
  Ref<Button> _takeBtn;
  PooledRows<UIAwardItem> _awardItemParent;
  Shared<Mail> _mail;
};

}  // namespace client
