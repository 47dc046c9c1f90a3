#pragma once

#include "client/ui/binding/PooledRows.h"
#include "engine/scene/Component.h"

namespace client {

class UIOfflineMessageItem;
class UIOffineMessageMore;

// A board as a page of a larger view, which calls `Init` when it opens, `Refresh` with the board's owner, and `Clear`
// when it closes. It shows what the board manager holds, and redraws on its answers.
class UIOfflineMessagePage : public Component {
 public:
  void Init();
  void Clear();
  void Refresh(int32_t userId);

 private:
  bool ShowsOwnBoard() const;
  void ClearItems();
  void OnClickSend();
  void OnClickDeleteAll();

  void OnLatest(int32_t code, int32_t count);
  void OnPage(int32_t code, int32_t count);
  void OnRedraw(int32_t code);
  void OnRemoved(int32_t code, int64_t itemId);

  int32_t m_UserId = 0;
  PooledRows<UIOfflineMessageItem> m_ItemRoot;
  Ref<ScrollView> m_SR;
  Ref<TextField> m_edtText;
  Ref<Node> m_btnSend;
  Ref<Node> m_btnDeleteAll;
  Ref<Node> m_OfflineMessageHint;
  Ref<Node> m_empty;
  Ref<UIOffineMessageMore> m_More;
  Subscriptions m_following;
};

}  // namespace client
