/*
 * Draws the room that RoomManager holds and turns presses on its controls into requests to that
 * manager. Notices of a change and failed answers lead to RefreshRoom, which redraws title,
 * toggles, start button, pages and board from the manager's state, so the view keeps no copy of
 * the room. The scheme and props presses meet in RebuildRoom, which picks a map for them. Closing
 * the view gives up the seat, and the removal of the room closes the view.
 */
#include "client/screens/room/UIRoomView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/MapSelector.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/managers/play/LineGridRaceManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/chat/ChatController.h"
#include "client/screens/lobby/GameModes.h"
#include "client/screens/room/BoardPreview.h"
#include "client/screens/room/RoomStart.h"
#include "client/screens/room/RoomTexts.h"
#include "client/screens/room/UIRoomPage.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/settings/PlayerSettings.h"
#include "client/widgets/currency/ShopRules.h"
#include "common/config/DefineManager.h"
#include "models/account/PlayerStanding.h"
#include "models/data/Map.h"
#include "views/Room.h"

namespace client {

namespace {

const Room& MyRoom() { return *RoomManager::Instance().Room; }

// Empty outside a room, and from the moment of leaving it.
Shared<RoomMember> MySeat() {
  const auto& room = RoomManager::Instance().Room;
  return room ? room->GetMemberByUserId(PlayerManager::MyUserId()) : nullptr;
}

PropsModeOption PropsOption() { return MyRoom().Option->PropsModeOption; }

}  // namespace

COMPONENT(UIRoomView, m_labTitle, m_Pages, m_SchemToggles, m_ToolsOptionToggles, m_labStart, m_pnlMap, m_btnMap,
          m_labMap, m_imgMapLock, m_imgMap, m_ImgRace, m_UnlockEffect, _key, OnClickStart, OnClickScheme,
          OnClickHaveProps, OnClickNoneProps, OnClickRandomProps, OnClickGrid, OnClickChat);

void UIRoomView::DoOpenStart() {
  RoomManager& rooms = RoomManager::Instance();
  for (auto* notice : {&rooms.OnNotifyJoinRoom, &rooms.OnNotifyMemberInfoChanged, &rooms.OnNotifyMakeReady,
                       &rooms.OnNotifyMakeNotReady})
    WhileOpen(*notice, this, &UIRoomView::RefreshRoom);
  // A refusal, also of a kick from a seat's row, puts back what the controls had changed.
  for (auto* answer :
       {&rooms.OnMakeReady, &rooms.OnMakeNotReady, &rooms.OnKickout, &rooms.OnStartFight, &rooms.OnRebuildRoom}) {
    WhileOpen(*answer, this, [this](int32_t errorCode) {
      if (errorCode != EC::Success) RefreshRoom();
    });
  }
  WhileOpen(rooms.OnNotifyRebuildRoom, this, &UIRoomView::RefreshRoom);
  WhileOpen(rooms.OnNotifySelectLineGridFile, this, &UIRoomView::RefreshRoom);
  // Compared before the seat is given up, because MySeat() is empty afterwards and could no longer
  // match the one kicked out.
  WhileOpen(rooms.OnNotifyBeforeLeaveRoom, this, [](RoomManager::Seat seat, bool isKicked) {
    if (isKicked && seat == MySeat()) HintUtility::ShowHint(Language::BeTickOut());
  });
  WhileOpen(rooms.OnNotifyAfterLeaveRoom, this, &UIRoomView::RefreshRoom);
  WhileOpen(rooms.OnNotifyAfterRemoveRoom, this, [this] { Close(); });
  // A membership that has just been bought unlocks the choice of board.
  WhileOpen(ShopManager::Instance().OnBuyGoods, this, &UIRoomView::RefreshRoom);
  WhileOpen(ShopManager::Instance().OnNotifyBuyMoneyGoods, this, &UIRoomView::RefreshRoom);
  LineGridRaceManager::Instance().ClearAllCaches();
  UIBaseView::DoOpenStart();
}

// SetIsOn notifies, unlike the quiet calls in RefreshToggles, so a parameter acts as if the player
// had pressed the toggle himself. Other strings change nothing.
void UIRoomView::DoParseOpenParams(const std::string& params) {
  if (params == "NoProps") m_ToolsOptionToggles.at(static_cast<size_t>(PropsModeOption::NotHave))->SetIsOn(true);
  if (params == "_3v3") m_SchemToggles.back()->SetIsOn(true);
}

void UIRoomView::DoCloseStart() {
  UIBaseView::DoCloseStart();
  // ShowUnlockMapEffect leaves a running effect on at an owner's later redraws, so it is switched
  // off here, or it could still be on at the next opening.
  m_UnlockEffect->SetActive(false);
  RoomManager& rooms = RoomManager::Instance();
  if (MySeat()) client::Request(WhicheverScreen(), rooms.OnLeaveRoom, rooms.LeaveRoom(), [] {});  // the view has closed
}

// Also when a reconnection restores the room under the open view.
void UIRoomView::Refresh() {
  UIBaseView::Refresh();
  RefreshRoom();
}

void UIRoomView::RefreshRoom() {
  const auto mySeat = MySeat();
  if (!mySeat) return;
  const auto map = MyRoom().Map();
  GetNode().Set("title", GameModes::GetRoomName(map->GameMode));
  m_labTitle->SetText(RoomSchemeManager::Instance().GetSchemeByName(map->RoomScheme)->Title +
                      (map->IsPropsMode ? Language::PropsMode() : Language::NoPropsMode()));
  // Records are set where each player clears a board alone, without props.
  const bool isRace = !map->IsPropsMode && !map->IsTeamMode;
  m_ImgRace->SetActive(isRace);
  const bool isDuel = RoomSchemeManager::Instance().GetSchemeByName(map->RoomScheme)->TeamCount == 2;
  m_ImgRace->SetText(isDuel ? Language::RoomDuelHint() : Language::RoomRaceHint());
  RefreshToggles();
  RefreshStartButton(*mySeat);
  for (const auto& page : m_Pages) page->Refresh(MyRoom(), *mySeat);
  RefreshMap();
}

// Besides the full redraw, this puts the toggles back after a declined or unsent rebuild. They are
// set without notifying, since a notice would count as a press and ask for another rebuild.
void UIRoomView::RefreshToggles() {
  const auto mySeat = MySeat();
  if (!mySeat) return;
  for (const auto& toggle : m_SchemToggles) {
    toggle->SetInteractable(mySeat->IsOwner);
    if (toggle->GetNode().Name() == MyRoom().Map()->RoomScheme) toggle->SetIsOnWithoutNotify(true);
  }
  // The last scheme is offered only with props on: both NotHave and Rand hide it.
  m_SchemToggles.back()->SetActive(PropsOption() == PropsModeOption::Have);
  for (const auto& toggle : m_ToolsOptionToggles) toggle->SetInteractable(mySeat->IsOwner);
  m_ToolsOptionToggles.at(static_cast<size_t>(PropsOption()))->SetIsOnWithoutNotify(true);
}

void UIRoomView::RefreshStartButton(const RoomMember& mySeat) {
  if (mySeat.IsOwner)
    m_labStart->SetText(MyRoom().Map()->GameMode == GameMode::Room ? Language::Start() : Language::StartMatch());
  else
    m_labStart->SetText(mySeat.State == RoomMemberState::Ready ? Language::Cancel() : Language::Ready());
}

// Reached only from RefreshRoom, whose seat check lets MySeat() be dereferenced here and in
// ShowUnlockMapEffect. A room with no board file gets no define, and so the random board's
// caption.
void UIRoomView::RefreshMap() {
  const std::string& name = MyRoom().LineGridFile;
  const auto board = name.empty() ? nullptr : DefineManager::Instance().GetDefine<LineGridFileDefine>(name);
  m_pnlMap->SetActive(MyRoom().Map()->GameMode != GameMode::Competition);
  // The lock does not disable the button: an owner without a membership can still press it, and
  // OnClickGrid then offers him one.
  m_imgMapLock->SetActive(!PlayerManager::MyStanding()->IsValidVip());
  m_btnMap->SetInteractable(MySeat()->IsOwner);
  m_labMap->SetText(board ? board->DisplayName : Language::RandomMap());
  m_imgMap->SetSprite(BoardPreview(board));
  ShowUnlockMapEffect();
}

// Once, to an owner, who chooses the board: a member's page tells him nothing that he may do.
void UIRoomView::ShowUnlockMapEffect() {
  if (!MySeat()->IsOwner) return m_UnlockEffect->SetActive(false);
  // The membership is tested first, so that the key is not used up before the owner has one. A key
  // already stored returns without touching the effect, which lets one that is showing go on
  // through redraws.
  if (!PlayerManager::MyStanding()->IsValidVip() || !PlayerSettings::Add(PlayerSettings::Settings().ClickedNames, _key))
    return;
  m_UnlockEffect->SetActive(true);
  PlayerSettings::Save();
}

void UIRoomView::OnClickStart() { PressRoomStart(OpenScope()); }

// A player alone changes the scheme at once; from two members on he is asked first. The toggle has
// already moved by then, so a refusal has to set it back.
void UIRoomView::OnClickScheme(const std::string& mapScheme) {
  if (MyRoom().JoinedMemberCount() < 2) return RebuildRoom(mapScheme, PropsOption());
  ConfirmDialogView::Confirm(Language::ChangeRoomSchem(), Bind(&OpenScope(), [this, mapScheme](bool confirmed) {
                               if (confirmed)
                                 RebuildRoom(mapScheme, PropsOption());
                               else
                                 RefreshToggles();
                             }));
}

void UIRoomView::OnClickHaveProps() { RebuildRoom(MyRoom().Map()->RoomScheme, PropsModeOption::Have); }

// A room without props is always a free-for-all at first.
void UIRoomView::OnClickNoneProps() { RebuildRoom(m_SchemToggles.front()->GetNode().Name(), PropsModeOption::NotHave); }

void UIRoomView::OnClickRandomProps() { RebuildRoom(MyRoom().Map()->RoomScheme, PropsModeOption::Rand); }

void UIRoomView::OnClickGrid() {
  if (PlayerManager::MyStanding()->IsValidVip())
    UIViewManager::ShowView(views::UISelectMapGridView);
  else
    ShopRules::ShowBuyVIP();
}

// In GameMode::Room the pressed scheme becomes the room's; in other modes the room keeps its
// SchemeName and the pressed scheme only steers the choice of map.
void UIRoomView::RebuildRoom(const std::string& mapScheme, PropsModeOption props) {
  const GameMode mode = MyRoom().Map()->GameMode;
  const auto map = MapSelector::Select(mode, mapScheme, props);
  const std::string scheme = mode == GameMode::Room ? mapScheme : std::string(MyRoom().SchemeName);
  RoomManager& rooms = RoomManager::Instance();
  // With no fitting map nothing is sent. That case and a request that does not go out reset the
  // toggles here, while a refusal that comes back later is handled by the OnRebuildRoom
  // subscription of DoOpenStart.
  if (!map ||
      !Request(rooms.OnRebuildRoom, rooms.RebuildRoom(scheme, map->Name, New<RoomOption>(RoomOption{props})), [] {}))
    RefreshToggles();
}

void UIRoomView::OnClickChat() { ChatController::OpenChat(ChatChannelType::Room); }

}  // namespace client
