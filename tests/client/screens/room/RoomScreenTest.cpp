#include <gmock/gmock.h>

#include "appcore/fight/MapSelector.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/chat/ChatController.h"
#include "client/screens/friend/FriendRows.h"
#include "client/screens/friend/FriendTexts.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/screens/playerspace/UIPlayerSpaceView.h"
#include "client/screens/room/RoomTexts.h"
#include "client/screens/room/UIRoomPage.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/ui/hints/UIHintItem.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/PlayerStanding.h"
#include "models/data/MapManager.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/progression/RaceMessages.h"
#include "serialisation/room/ContestMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Chat.h"
#include "views/Common.h"
#include "views/Friend.h"
#include "views/Lobby.h"
#include "views/PlayerSpace.h"
#include "views/Room.h"
#include "views/VIP.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

constexpr int32_t Juniper = 301, Birch = 302;

Shared<PlayerInfo> InfoOf(int32_t userId, const std::string& name) {
  return New<PlayerInfo>(PlayerInfo{.UserId = userId, .NickName = name, .IsOnline = true});
}

// The room, with the seats that the server gives.
struct RoomScreen : support::ScreenTest {
  // A room on that map whose first seats these players take, in order; the first owns it.
  static Shared<Room> RoomOn(const std::string& mapName, const std::vector<std::pair<int32_t, std::string>>& players) {
    const auto map = MapManager::Instance().GetMapByName(mapName);
    const auto scheme = RoomSchemeManager::Instance().GetSchemeByName(map->RoomScheme);
    auto room = New<Room>(scheme->TeamCount, scheme->MemberCountPerTeam);
    room->Id = 77;
    room->SchemeName = map->RoomScheme;
    room->MapName = mapName;
    room->Option = New<RoomOption>(RoomOption{map->IsPropsMode ? PropsModeOption::Have : PropsModeOption::NotHave});
    for (size_t place = 0; place < players.size(); ++place) {
      RoomMember& seat = *room->Seats().at(place);
      seat.UserId = players[place].first;
      seat.Info = InfoOf(players[place].first, players[place].second);
      seat.IsOwner = place == 0;
      seat.State = RoomMemberState::NotReady;
    }
    return room;
  }

  void Enter(const Shared<Room>& room) {
    Deliver(JoinRoomRspMsg{EC::Success, room});
    Open(views::UIRoomView);
    server.ForgetSent();
  }

  // Each seat of the page that shows, in its order: the name, or "-" when it is free, and the marks and buttons.
  std::vector<std::string> Seats() const {
    std::vector<std::string> seats;
    for (const auto& page : driver.Get(views::UIRoomView).GetComponentsInChildren<UIRoomPage>()) {
      if (!page->GetNode().ActiveInHierarchy()) continue;
      for (const auto& seat : page->GetNode().GetComponentsInChildren<UIRoomMember>()) {
        const Node& node = seat->GetNode();
        if (!node.ActiveInHierarchy()) continue;
        const auto shown = [&](const char* child) { return node.Find(child)->ActiveInHierarchy(); };
        std::string text =
            shown("m_labNickName") ? node.Find("m_labNickName")->GetComponentInChildren<Label>()->Text() : "-";
        for (const char* mark : {"m_imgOwner", "m_imgReady", "m_btnKick", "m_btnInvite"})
          if (shown(mark)) text += std::string(" ") + (mark + 5);
        seats.push_back(text);
      }
    }
    return seats;
  }

  std::string StartCaption() const { return driver.Get<Label>("UIRoomView/m_labStart").Text(); }
};

// An invitation accepted on the chat opens the room as from the lobby: its chat button opens the chat over the room,
// and leaving the room leads back to the lobby.
TEST_F(RoomScreen, AnInvitationAcceptedOnTheChatLeavesNoChatUnderTheRoom) {
  PlatformManager::Instance().Start();
  AllReactions::StartAll();
  Open(views::UILobbyView);
  ChatController::OpenChat(ChatChannelType::World);
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIChatView));
  Deliver(NotifyInvitedByRoomMsg{New<RoomInviteInfo>(
      RoomInviteInfo{.UserId = Juniper, .NickName = "Juniper", .RoomId = 77, .Union = -1, .Index = -1})});
  Answer();
  EXPECT_EQ(server.LastSent<JoinRoomReqMsg>().RoomId, 77);
  Deliver(JoinRoomRspMsg{EC::Success, RoomOn("Map_Room_Solo", {{Juniper, "Juniper"}, {Me, "Me"}})});
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIRoomView));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIChatView));
  Photograph("UIRoomView-invited-on-the-chat");

  Open("UIRoomView/chat", views::UIChatView);
  EXPECT_TRUE(driver.Get<Toggle>("UIChatView/room").IsOn());
  Photograph("UIChatView-room-after-invitation");
  Shut(views::UIChatView);
  Shut(views::UIRoomView);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIChatView));
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UILobbyView));
  AllReactions::StopAll();
  PlatformManager::Instance().Stop();
}

// An invitation asks the player wherever he is, but not while he waits for a match or is registered for a contest:
// there it is dropped, and no refusal goes back for him.
TEST_F(RoomScreen, AnInvitationIsDroppedWhileThePlayerWaitsForAMatchOrAContest) {
  PlatformManager::Instance().Start();
  AllReactions::StartAll();
  Open(views::UILobbyView);
  const auto asked = [&] {
    Deliver(NotifyInvitedByRoomMsg{New<RoomInviteInfo>(
        RoomInviteInfo{.UserId = Juniper, .NickName = "Juniper", .RoomId = 77, .Union = -1, .Index = -1})});
    Settle();
    if (!UIViewManager::ViewIsShow(views::UIConfirmDialogView)) return false;
    Answer("m_cancel");
    return true;
  };
  const auto round = New<FightMatchRound>();
  round->MapName = MapSelector::Select(GameMode::Fun, "3V3", PropsModeOption::Have)->Name;
  round->MaxTotalMemberCount = 6;
  FightMatchManager::Instance().Round = round;
  const auto contest = New<Contest>();
  contest->SyncId.Set(900);
  contest->Id.Set(9);
  contest->DefineName.Set("Contest_Clover");
  const struct {
    std::string where;
    std::function<void()> enter, leave;
  } places[] = {
      {"waiting for a match", [&] { Open(views::UIMatchingView); },
       [&] {
         UIViewManager::HidView(views::UIMatchingView);
         Settle();
       }},
      {"registered for a contest",
       [&] {
         Deliver(RegisterContestRspMsg{EC::Success, contest});
       },
       [&] { Deliver(UnregisterContestRspMsg{EC::Success}); }},
  };
  for (const auto& [where, enter, leave] : places) {
    SCOPED_TRACE(where);
    enter();
    EXPECT_FALSE(asked());
    leave();
    EXPECT_TRUE(asked());
  }
  EXPECT_EQ(server.Sent<RejectInviteRoomReqMsg>().size(), 2u);  // the two that were asked, and refused
  FightMatchManager::Instance().Round.Reset();
  AllReactions::StopAll();
  PlatformManager::Instance().Stop();
}

TEST_F(RoomScreen, TheSeatsFollowTheNoticesAndOnlyTheOwnerKicksOrInvites) {
  Enter(RoomOn("Map_Room_2V2_Props", {{Me, "Rowan"}, {Juniper, "Juniper"}}));
  EXPECT_THAT(Seats(), ElementsAre("Rowan Owner", "Juniper Kick", "- Invite", "- Invite"));
  EXPECT_EQ(StartCaption(), Language::Start());

  Deliver(NotifyJoinRoomMsg{1, 1, Birch, InfoOf(Birch, "Birch"), false, RoomMemberState::NotReady});
  Deliver(NotifyMakeRoomMemberReadyMsg{Juniper});
  EXPECT_THAT(Seats(), ElementsAre("Rowan Owner", "Juniper Ready Kick", "- Invite", "Birch Kick"));

  Click("UIRoomView/m_btnKick");
  EXPECT_EQ(server.LastSent<KickoutRoomMemberReqMsg>().KickedoutUserId, Juniper);
  Deliver(KickoutRoomMemberRspMsg{EC::Success});
  Deliver(NotifyLeaveRoomMsg{Juniper, 0, true});
  EXPECT_THAT(Seats(), ElementsAre("Rowan Owner", "- Invite", "- Invite", "Birch Kick"));
  EXPECT_THAT(toasts, IsEmpty());  // only the one kicked out is told

  Deliver(NotifyLeaveRoomMsg{Me, Birch, false});  // the player's seat went, so the room is no longer theirs
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIRoomView));
  EXPECT_THAT(server.SentNames(), testing::Not(testing::Contains("LeaveRoomReqMsg")));
}

// The owner starts, or starts matching; a guest gets ready and takes it back. A refusal is toasted once, and the
// caption stays.
TEST_F(RoomScreen, TheStartButtonDoesWhatTheSeatMayDo) {
  using Refusal = void (*)(support::ScriptedGateway&);
  struct Case {
    const char* map;
    bool isOwner, isReady;
    std::string caption, request;
    Refusal refuse;
  };
  for (const auto& [map, isOwner, isReady, caption, request, refuse] : {
           Case{"Map_Room_Solo", true, false, Language::Start(), "StartRoomFightReqMsg",
                [](support::ScriptedGateway& gateway) { gateway.Deliver(StartRoomFightRspMsg{EC::SystemBusy}); }},
           Case{"Map_Fun_Solo", true, false, Language::StartMatch(), "StartFightMatchReqMsg",
                [](support::ScriptedGateway& gateway) { gateway.Deliver(StartFightMatchRspMsg{EC::SystemBusy}); }},
           Case{"Map_Room_Solo", false, false, Language::Ready(), "MakeRoomMemberReadyReqMsg",
                [](support::ScriptedGateway& gateway) { gateway.Deliver(MakeRoomMemberReadyRspMsg{EC::SystemBusy}); }},
           Case{"Map_Room_Solo", false, true, Language::Cancel(), "MakeRoomMemberNotReadyReqMsg",
                [](support::ScriptedGateway& gateway) {
                  gateway.Deliver(MakeRoomMemberNotReadyRspMsg{EC::SystemBusy});
                }},
       }) {
    SCOPED_TRACE(request);
    auto room = isOwner ? RoomOn(map, {{Me, "Rowan"}, {Juniper, "Juniper"}})
                        : RoomOn(map, {{Juniper, "Juniper"}, {Me, "Rowan"}});
    if (isReady) room->GetMemberByUserId(Me)->State = RoomMemberState::Ready;
    Enter(room);
    EXPECT_EQ(StartCaption(), caption);
    Click("UIRoomView/m_labStart");
    EXPECT_THAT(server.SentNames(), ElementsAre(request));
    EXPECT_TRUE(IsWaiting());
    toasts.clear();
    refuse(server);
    driver.Step();
    EXPECT_FALSE(IsWaiting());
    EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::SystemBusy)));
    EXPECT_EQ(StartCaption(), caption);
    Deliver(NotifyLeaveRoomMsg{Me, 0, false});
    Pass(1000);
  }
}

// Alone, the owner changes the room at once; a refused change puts the choices back as the room has them.
TEST_F(RoomScreen, TheOwnerRebuildsTheRoomFromItsChoices) {
  struct Case {
    const char* toggle;
    std::string scheme;
    PropsModeOption props;
  };
  for (const auto& [toggle, scheme, props] : {
           Case{"1V1", "1V1", PropsModeOption::Have},
           Case{"noProps", "Solo", PropsModeOption::NotHave},  // a room without props is a free-for-all at first
           Case{"anyProps", "2V2", PropsModeOption::Rand},
       }) {
    SCOPED_TRACE(toggle);
    Enter(RoomOn("Map_Room_2V2_Props", {{Me, "Rowan"}}));
    Click(std::string("UIRoomView/") + toggle);
    EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIConfirmDialogView));
    const auto sent = server.LastSent<RebuildRoomReqMsg>();
    EXPECT_EQ(sent.SchemeName, scheme);
    EXPECT_EQ(MapManager::Instance().GetMapByName(sent.MapName)->RoomScheme, scheme);
    EXPECT_EQ(sent.Option->PropsModeOption, props);

    Deliver(RebuildRoomRspMsg{EC::SystemBusy});
    EXPECT_TRUE(driver.Get<Toggle>("UIRoomView/2V2").IsOn());
    EXPECT_TRUE(driver.Get<Toggle>("UIRoomView/props").IsOn());
    EXPECT_FALSE(IsWaiting());
    Deliver(NotifyLeaveRoomMsg{Me, 0, false});
    Pass(1000);
  }
}

// Only a room where each player clears a board alone and without props sets records, and a duel is no crowd.
TEST_F(RoomScreen, TheRaceHintFitsTheTeams) {
  struct Case {
    const char* map;
    std::string hint;  // empty when none shows
  };
  for (const auto& [map, hint] : {Case{"Map_Room_Solo", Language::RoomRaceHint()},
                                  {"Map_Room_1V1", Language::RoomDuelHint()},
                                  {"Map_Room_2V2", ""},
                                  {"Map_Room_1V1_Props", ""}}) {
    SCOPED_TRACE(map);
    Enter(RoomOn(map, {{Me, "Rowan"}}));
    EXPECT_EQ(Showing("UIRoomView/m_ImgRace"), !hint.empty());
    if (!hint.empty()) {
      EXPECT_EQ(driver.Get<Label>("UIRoomView/m_ImgRace").Text(), hint);
    }
    Deliver(NotifyLeaveRoomMsg{Me, 0, false});
    Pass(1000);
  }
}

// Choosing the board takes a membership, which the lock on the button shows.
TEST_F(RoomScreen, TheBoardTakesAMembership) {
  Enter(RoomOn("Map_Room_1V1", {{Me, "Rowan"}}));
  EXPECT_TRUE(Showing("UIRoomView/m_imgMapLock"));
  Open("UIRoomView/m_btnMap", views::UIVIPView);
  EXPECT_TRUE(driver.Get<Toggle>("UIVIPView/togBuyService").IsOn());
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISelectMapGridView));
  Shut(views::UIVIPView);

  standing->VipExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 86400);
  Deliver(NotifyRoomMemberInfoChangedMsg{Me, InfoOf(Me, "Rowan")});
  EXPECT_FALSE(Showing("UIRoomView/m_imgMapLock"));
  EXPECT_TRUE(Showing("UIRoomView/m_UnlockEffect"));
  Open("UIRoomView/m_btnMap", views::UISelectMapGridView);
  EXPECT_EQ(server.LastSent<SelectRoomLineGridFileReqMsg>().LineGridFile, "");
}

// The owner's choice of board reaches every member's room, and a random board shows as one; a member cannot choose.
TEST_F(RoomScreen, TheOwnersChoiceOfBoardReachesTheMembers) {
  standing->VipExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 86400);  // not what holds the member back
  Enter(RoomOn("Map_Room_1V1", {{Juniper, "Juniper"}, {Me, "Rowan"}}));
  const auto board = [this] {
    return driver.Get<Label>("UIRoomView/m_labMap").Text() + " " +
           driver.Get<Image>("UIRoomView/m_imgMap").Sprite().Name;
  };
  EXPECT_EQ(board(), Language::RandomMap() + " RandomMap");
  EXPECT_FALSE(driver.Get<Button>("UIRoomView/m_btnMap").IsInteractable());
  EXPECT_FALSE(Showing("UIRoomView/m_UnlockEffect")) << "a choice that is not the member's is not unlocked for him";
  Deliver(NotifySelectRoomLineGridFileMsg{"Board_Heart"});
  EXPECT_EQ(board(), "Heart Heart");
  Deliver(NotifySelectRoomLineGridFileMsg{""});
  EXPECT_EQ(board(), Language::RandomMap() + " RandomMap");
  EXPECT_THAT(server.SentNames(), IsEmpty());
}

// A friend who declines the invitation is named, also over the address book from which it went.
TEST_F(RoomScreen, ADeclinedInvitationIsToldByName) {
  PlatformManager::Instance().Start();
  AllReactions::StartAll();
  Enter(RoomOn("Map_Room_1V1", {{Me, "Rowan"}}));
  const auto decline = [this](const std::string& name) {
    Deliver(NotifyRejectedInviteByRoomMsg{
        New<RoomRejectInviteInfo>(RoomRejectInviteInfo{.UserId = Juniper, .NickName = name, .RoomId = 77})});
  };
  decline("Juniper");
  Open("UIRoomView/m_btnInvite", views::UIFriendView);
  decline("Birch Wood");
  EXPECT_THAT(toasts, ElementsAre("Juniper declined your invitation.", "Birch Wood declined your invitation."));
  AllReactions::StopAll();
  PlatformManager::Instance().Stop();
}

// A guest's choices, which only the owner makes, read as whole pills in the smallest window too: no seam runs across.
TEST_F(RoomScreen, AGuestsChoicesAreWholePillsInTheSmallestWindow) {
  Enter(RoomOn("Map_Room_Solo", {{Juniper, "Juniper"}, {Me, "Rowan"}}));
  driver.Resize(800, 450);
  Pass(500);
  Photograph("UIRoomView-guest-800x450");
  for (const char* choice : {"Solo", "1V1", "2V2", "props", "noProps", "anyProps"}) {
    const Rect pill = driver.Get(std::string("UIRoomView/") + choice).WorldRect();
    const float x = pill.Min.x + 20, middle = pill.Center().y;  // beside the caption, clear of the round end
    const Color fill = driver.ColorAt({x, middle + 12});
    std::vector<float> seams;
    for (int32_t step = -12; step <= 12; ++step)
      if (driver.ColorAt({x, middle + static_cast<float>(step)}) != fill) seams.push_back(static_cast<float>(step));
    EXPECT_THAT(seams, IsEmpty()) << choice;
  }
}

// A seat's figure opens the card of the player who sits there, or the own space; so does the head of a board's
// record holder.
TEST_F(RoomScreen, AFigureInASeatOrARecordsHeadOpensThePlayersCard) {
  standing->VipExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 86400);  // to choose the board
  Enter(RoomOn("Map_Room_1V1", {{Me, "Rowan"}, {Juniper, "Juniper"}}));
  const auto figureOf = [this](const std::string& name) {
    for (const auto& seat : driver.Get(views::UIRoomView).GetComponentsInChildren<UIRoomMember>()) {
      const Node& node = seat->GetNode();
      if (node.ActiveInHierarchy() && node.Find("m_labNickName")->GetComponentInChildren<Label>()->Text() == name)
        return node.Find("figure");
    }
    return Ref<Node>();
  };
  driver.Click(*figureOf("Juniper"));
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIPlayerInfoView));
  EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, Juniper);
  UIViewManager::HidView(views::UIPlayerInfoView);
  Settle();

  driver.Click(*figureOf("Rowan"));
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIPlayerSpaceView));
  EXPECT_EQ(UIViewManager::GetView<UIPlayerSpaceView>()->UserId(), Me);
  UIViewManager::HidView(views::UIPlayerSpaceView);
  Settle();

  Open("UIRoomView/m_btnMap", views::UISelectMapGridView);
  driver.Get<Dropdown>("UISelectMapGridView/m_ddMaps").SetValue(1);
  for (int answer = 0; answer < 2; ++answer) Deliver(SelectRoomLineGridFileRspMsg{EC::Success});  // both choices
  const auto race = New<LineGridRace>();
  race->UserId = Birch;
  race->NickName = "Birch";
  Deliver(GetLineGridRaceRspMsg{EC::Success, server.LastSent<GetLineGridRaceReqMsg>().Type, race});
  server.ForgetSent();
  Open("UISelectMapGridView/m_HeadIcon", views::UIPlayerInfoView);
  EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, Birch);
}

// From the room, the address book offers to invite the friends who are free to come, on a device of the same kind.
TEST_F(RoomScreen, FriendsWhoAreFreeAreInvitedFromTheAddressBook) {
  const auto entry = [](int32_t id, const std::string& name, auto change) {
    auto info = InfoOf(id, name);
    change(*info);
    auto friendship = New<Friend>();
    friendship->FriendId.Set(id);
    friendship->State.Set(FriendState::Normal);
    friendship->Info.Set(info);
    return friendship;
  };
  Deliver(NotifyInitFriendsMsg{{
      entry(401, "Free", [](PlayerInfo&) {}),
      entry(402, "Away", [](PlayerInfo& info) { info.IsOnline = false; }),
      entry(403, "Busy", [](PlayerInfo& info) { info.IsFighting = true; }),
      entry(404, "Taken", [](PlayerInfo& info) { info.InRoom = true; }),
      entry(405, "Phone", [](PlayerInfo& info) { info.OperatingSystem = ClientOperatingSystem::Android; }),
  }});
  Enter(RoomOn("Map_Room_1V1", {{Me, "Rowan"}}));
  Open("UIRoomView/m_btnInvite", views::UIFriendView);
  const auto shown = [](const Node& row, const char* button) {
    const auto node = row.Find(button);
    return node && node->ActiveInHierarchy();
  };
  std::map<std::string, Ref<Node>> invitable;
  for (const auto& row : driver.Get("friendPage").GetComponentsInChildren<UIFriendItem>()) {
    const Node& node = row->GetNode();
    if (!node.ActiveInHierarchy()) continue;
    EXPECT_FALSE(shown(node, "m_btnPower"));  // no gifts from a room
    if (shown(node, "m_btnInvite"))
      invitable[node.Find("_nickname")->GetComponentInChildren<Label>()->Text()] = node.Find("m_btnInvite");
  }
  ASSERT_THAT(invitable, ElementsAre(Key("Free"), Key("Phone")));

  driver.Click(invitable["Phone"]);
  EXPECT_THAT(toasts, ElementsAre(Language::CantMathDifferentSystem()));
  driver.Click(invitable["Free"]);
  ASSERT_EQ(server.Sent<InviteRoomReqMsg>().size(), 1U);
  EXPECT_EQ(server.LastSent<InviteRoomReqMsg>().InvitedUserId, 401);
  EXPECT_EQ(server.LastSent<InviteRoomReqMsg>().Union, -1);
  Deliver(InviteRoomRspMsg{EC::Success});
  EXPECT_EQ(toasts.back(), Language::HasInvitedJoinRoom());
}

// A broadcast keeps off the room's seats in any window, with the cards that the player carries across the top, and the
// modes' dialog through which the player came left open beneath the room.
TEST_F(RoomScreen, TheBroadcastKeepsOffTheSeats) {
  auto suit = New<PropsCardSuit>();
  suit->SyncId.Set(9000);
  for (int32_t slot = 0; slot < PropsCardSuit::SlotCount; ++slot)
    suit->SetSlot(slot, String(slot % 2 ? "ChongLieCard" : "ZhaDanCard"));
  player->PropsCardSuits.Add(0, suit);
  for (const char* map : {"Map_Room_Solo_Props", "Map_Room_2V2_Props"}) {
    for (const auto& way : {views::UILobbyView, views::UIChooseFightModeView, views::UIChooseFunModeView}) Open(way);
    Enter(RoomOn(map, {{Me, "Rowan"}}));
    for (const auto& [width, height] : {std::pair{800, 450}, {1333, 750}, {1600, 900}}) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", map, width, height));
      driver.Resize(width, height);
      UIGameNoticeShowView::Show(1, "Double coins this weekend");
      Pass(500);
      const Rect bar = driver.Get("UISystemBroadcastView/bar").WorldRect();
      EXPECT_THAT(CoveredIn(views::UIRoomView, bar), IsEmpty());
      for (const auto& seat : driver.Get(views::UIRoomView).GetComponentsInChildren<UIRoomMember>())
        EXPECT_FALSE(bar.Overlaps(seat->GetNode().WorldRect())) << seat->GetNode().Name();
      if (width == 800 && map == std::string("Map_Room_Solo_Props")) Photograph("UISystemBroadcastView-room-800x450");
    }
    driver.Resize(1280, 720);
    UIViewManager::HidAllView();
    Settle();
  }
}

// The toast that tells of an invitation keeps off the broadcast bar, which stands above the address book in the
// smallest window too.
TEST_F(RoomScreen, TheInvitationsToastKeepsOffTheBroadcastBar) {
  const auto free = [](int32_t id) {
    auto entry = New<Friend>();
    entry->FriendId.Set(id);
    entry->State.Set(FriendState::Normal);
    entry->Info.Set(InfoOf(id, "Free"));
    return entry;
  };
  Deliver(NotifyInitFriendsMsg{{free(401), free(402), free(403)}});  // one for each window: none is invited twice
  Enter(RoomOn("Map_Room_1V1", {{Me, "Rowan"}}));
  Open("UIRoomView/m_btnInvite", views::UIFriendView);
  const auto uninvited = [this]() -> Node& {
    for (const auto& row : driver.Get("friendPage").GetComponentsInChildren<UIFriendItem>())
      if (row->GetNode().ActiveInHierarchy() &&
          row->GetNode().Find("m_btnInvite")->GetComponent<Button>()->IsInteractable())
        return *row->GetNode().Find("m_btnInvite");
    throw std::runtime_error("Everyone is invited");
  };
  for (const auto& [width, height] : {std::pair{1333, 750}, {800, 450}, {1600, 900}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    driver.Resize(width, height);
    UIGameNoticeShowView::Show(1, "Double coins this weekend");
    Pass(500);
    driver.Click(uninvited());
    Deliver(InviteRoomRspMsg{EC::Success});
    Pass(500);
    Photograph(Format("UIFriendView-invited-{0}x{1}", width, height));
    const Rect bar = driver.Get("UISystemBroadcastView/bar").WorldRect();
    std::vector<Rect> shown;
    for (const auto& toast : driver.Get("UIHintView").GetComponentsInChildren<UIHintItem>())
      if (toast->GetNode().ActiveInHierarchy())
        shown.push_back(toast->GetNode().Find("m_TextUI")->Parent()->WorldRect());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].Overlaps(bar));
    Pass(4000);  // till it has gone
  }
}

}  // namespace
}  // namespace client
