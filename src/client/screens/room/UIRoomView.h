#pragma once

#include "client/ui/views/UIBaseView.h"
#include "models/play/Room.h"

namespace client {

class UIRoomPage;

// Where players gather before a game. It is open exactly while the player has a seat: closing it leaves the room.
class UIRoomView : public UIBaseView {
 private:
  void DoOpenStart() override;
  void DoParseOpenParams(const std::string& params) override;
  void DoCloseStart() override;
  void Refresh() override;

  void RefreshRoom();
  void RefreshToggles();
  void RefreshStartButton(const RoomMember& mySeat);
  void RefreshMap();
  void ShowUnlockMapEffect();

  // Starts the game for the owner, and toggles readiness for anyone else.
  void OnClickStart();
  void OnClickScheme(const std::string& mapScheme);
  void OnClickHaveProps();
  void OnClickNoneProps();
  void OnClickRandomProps();
  void OnClickGrid();
  void OnClickChat();
  void RebuildRoom(const std::string& mapScheme, PropsModeOption props);

  Ref<Label> m_labTitle;
  std::vector<Ref<UIRoomPage>> m_Pages;
  std::vector<Ref<Toggle>> m_SchemToggles;        // each named after its map scheme, 3V3 last
  std::vector<Ref<Toggle>> m_ToolsOptionToggles;  // by `PropsModeOption`
  Ref<Label> m_labStart;
  Ref<Node> m_pnlMap;
  Ref<Button> m_btnMap;
  Ref<Label> m_labMap;
  Ref<Node> m_imgMapLock;
  Ref<Image> m_imgMap;
  Ref<Label> m_ImgRace;
  Ref<Node> m_UnlockEffect;
  std::string _key;  // marks that effect as seen
};

}  // namespace client
