#pragma once

#include "client/widgets/player/PlayerWidget.h"

namespace models {
struct PlayerInfo;
enum class Sex : int32_t;
}  // namespace models

namespace client {

// On for a man. It goes on the node of its toggle.
class SexToggle : public PlayerWidget {
 public:
  SexToggle();
  void Refresh(models::Sex sex);

 private:
  void ShowMine(Player& me) override;
};

class PlayerSexIcon : public Component {
 public:
  models::Sex Sex() const { return m_sex; }
  void SetSex(models::Sex sex);

 private:
  Ref<Node> male;
  Ref<Node> female;
  models::Sex m_sex{};
};

// A lamp: online, offline, or busy in a room or a fight.
class PlayerOnlineIcon : public Component {
 public:
  void Refresh(const PlayerInfo& info);
};

class PlayerOnlineState : public Component {
 public:
  void Refresh(const PlayerInfo& info);

 private:
  Ref<Label> m_labText;
};

// Likes a player, once in each period, and counts their likes.
class LikeButton : public Component {
 public:
  void Refresh(int32_t userId, int32_t count);

 private:
  void OnClick();

  Ref<Button> m_BtnLike;
  Ref<Label> m_labCount;
  int32_t m_UserId = 0;
  int32_t m_Count = 0;
};

}  // namespace client
