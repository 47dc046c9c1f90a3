/*
 * Turns one button press into the one request that fits the player's seat, the room's state and
 * its map's game mode.
 */
#include "client/screens/room/RoomStart.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/ui/dialogs/Requests.h"
#include "common/core/log/Logger.h"
#include "models/data/Map.h"
#include "models/play/Room.h"

namespace client {

void PressRoomStart(const common::Object& owner) {
  RoomManager& rooms = RoomManager::Instance();
  // Having no room and having no seat in it both give null, so past the next check rooms.Room is
  // set.
  const auto mySeat = rooms.Room ? rooms.Room->GetMemberByUserId(PlayerManager::MyUserId()) : nullptr;
  if (!mySeat) return Logger::LogError("myMember Is Null");
  FightMatchManager& matching = FightMatchManager::Instance();
  // Readiness is tested for non-owners only; an owner falls through to the last two branches,
  // where the map's mode decides between fight and match.
  if (!mySeat->IsOwner && mySeat->State == RoomMemberState::Ready)
    Request(owner, rooms.OnMakeNotReady, rooms.MakeNotReady(), [] {});
  else if (!mySeat->IsOwner)
    Request(owner, rooms.OnMakeReady, rooms.MakeReady(), [] {});
  else if (rooms.Room->Map()->GameMode == GameMode::Room)
    Request(owner, rooms.OnStartFight, rooms.StartFight(), [] {});
  else
    Request(owner, matching.OnStartMatch, matching.StartMatch(), [] {});
}

}  // namespace client
