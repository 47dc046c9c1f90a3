#pragma once

#include "engine/scene/Component.h"
#include "models/social/MessageBoardItem.h"

namespace client {

class HeadIcon;
class PlayerSexIcon;

// The time a message was written, on the local clock, each part in its width: 2023-05-07 09:03:05.
std::string BoardDateText(int64_t timestamp);

// One message on a board. `RES_NAME` is its row.
class UIOfflineMessageItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/MessageBoard/PFBOfflineMessageItem";

  void Refresh(int32_t ownerId, const Shared<MessageBoardItem>& item);
  int64_t ItemId() const { return m_Item ? m_Item->Id : 0; }

 private:
  void OnClickLike();
  void OnClickTop();
  void OnClickDelete();

  Ref<Label> m_labName;
  Ref<Label> m_labDateTime;
  Ref<Label> m_labMessage;
  Ref<Label> m_labLike;
  Ref<Node> m_imgLike;
  Ref<HeadIcon> m_HeadIcon;
  Ref<PlayerSexIcon> m_Sex;
  Ref<Node> m_btnDelete;
  Ref<Node> m_btnTop;
  Ref<Node> m_imgTop;
  int32_t m_UserId = 0;
  Shared<MessageBoardItem> m_Item;
};

// At the end of a board: asks for older messages of whichever board it is given.
class UIOffineMessageMore : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/MessageBoard/PFBOfflineMoreItem";

  void SetUserId(int32_t userId) { m_UserId = userId; }

 private:
  void OnClickMore();

  int32_t m_UserId = 0;
};

}  // namespace client
