/*
 * Turns a chosen game mode into a title, a room or the way to the adventure maps. Creating a room
 * goes in a fixed order: a map is selected, the scheme is settled from it or from the caller, and
 * the request is sent. The room view opens from the callback handed to that request, not from the
 * call itself.
 */
#include "client/screens/lobby/GameModes.h"

#include "appcore/fight/MapSelector.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/screens/lobby/LobbyTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "models/data/Map.h"
#include "models/play/Room.h"
#include "views/PVEMap.h"
#include "views/Room.h"

namespace client {

std::string GameModes::GetRoomName(GameMode mode) {
  switch (mode) {
    case GameMode::Fun:
      return Language::GameModeFun();
    case GameMode::Competition:
      return Language::GameModeCompetition();
    case GameMode::Room:
      return Language::GameModeRoom();
    case GameMode::Contest:
      return Language::GameModeContest();
    case GameMode::LastStand:
      return Language::GameModeLastStand();
    default:
      return {};
  }
}

void GameModes::CreateRoom(const std::string& mapScheme, const std::string& roomScheme, GameMode mode,
                           PropsModeOption props) {
  const auto map = MapSelector::Select(mode, mapScheme, props);
  // Without a fitting map no request is sent, so no room view opens either.
  if (!map) return;
  // A caller may pass "Match" for either mode: Fun keeps it, while Room drops it for the
  // RoomScheme of the selected map.
  const std::string scheme = mode == GameMode::Room ? std::string(map->RoomScheme) : roomScheme;
  RoomManager& rooms = RoomManager::Instance();
  Request(WhicheverScreen(), rooms.OnAddRoom, rooms.AddRoom(scheme, map->Name, New<RoomOption>(RoomOption{props})),
          [] { UIViewManager::ShowView(views::UIRoomView); });
}

void GameModes::ShowAdventure() {
  UIEffectSceneView::Show([] { UIViewManager::ShowView(views::UIChoosePVEMapView); }, 1);
}

}  // namespace client
