#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/core/Singleton.h"

namespace server {

// Who hears a room's and a fight's lines. Rooms and fights stand above chat, so each fills its own in from its `Start`.
class ChatPlaces : public Singleton<ChatPlaces> {
 public:
  // The user ids of those there with the player, the player too; empty when the player is in no such place.
  using Hearers = std::function<std::optional<std::vector<int32_t>>(int32_t userId)>;

  void SetRoom(Hearers room) { m_room = std::move(room); }
  void SetFight(Hearers fight) { m_fight = std::move(fight); }

  std::optional<std::vector<int32_t>> RoomOf(int32_t userId) const { return m_room ? m_room(userId) : std::nullopt; }
  std::optional<std::vector<int32_t>> FightOf(int32_t userId) const { return m_fight ? m_fight(userId) : std::nullopt; }

 private:
  Hearers m_room;
  Hearers m_fight;
};

}  // namespace server
