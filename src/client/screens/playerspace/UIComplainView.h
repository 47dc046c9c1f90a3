#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

// Reports another player. Its opener says whom.
class UIComplainView : public UIBaseView {
 public:
  void SetUserId(int32_t userId) { m_UserId = userId; }
  // Goes before what the player types, such as the id of the fight's record.
  void SetPlayerInvisibleRemark(std::string remark) { m_playerInvisibleRemark = std::move(remark); }

 private:
  void DoResetOpening() override;
  void OnClickSumit();

  Ref<TextField> m_edtText;
  std::vector<Ref<Toggle>> m_Toggles;  // by `ComplainReason`
  int32_t m_UserId = 0;
  std::string m_playerInvisibleRemark;
};

}  // namespace client
