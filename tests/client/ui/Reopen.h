#pragma once

#include <map>

#include "appcore/platform/PlatformManager.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "models/account/PlayerInfo.h"
#include "models/cosmetics/Disguise.h"
#include "models/general/Misc.h"
#include "serialisation/room/ContestMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "support/client/ScreenTest.h"

namespace client::reopen {

constexpr int32_t Me = 10001;  // as the fixture signs players in

// Two of each: the first set is what the middle opening shows, the second what the first and last show.
template <class T>
const T& Of(int set, const T& first, const T& second) {
  return set == 0 ? first : second;
}

inline Shared<PlayerInfo> Profile(int32_t userId, const std::string& name) {
  auto profile = New<PlayerInfo>();
  profile->UserId = userId;
  profile->NickName = name;
  profile->Fashion =
      DefineManager::Instance().GetDefine<DisguiseDefine>(Misc::Get()->DefaultRoles.Values().front())->DefaultFashion;
  profile->PVPWeeklyDropMaxPoint = 100;
  return profile;
}

template <class View>
View& As(UIBaseView& view) {
  return dynamic_cast<View&>(view);
}

// Every view on a scripted server, with the managers and, for the sign-in views, the platform started.
struct ReopenTest : support::ScreenTest {
  ReopenTest() { PlatformManager::Instance().Start(); }
  ~ReopenTest() override {
    UIViewManager::HidAllView();
    Settle();
    PlatformManager::Instance().Stop();
  }

  // The first set is a guest's seat in a room with props, the second the owner's in a team room without.
  void EnterRoom(int set, bool asOwner = false) {
    const auto room = New<Room>(Of(set, 3, 2), Of(set, 1, 2));
    room->MapName = Of<std::string>(set, "Map_Room_Solo_Props", "Map_Room_2V2");
    room->Option = New<RoomOption>(RoomOption{Of(set, PropsModeOption::Have, PropsModeOption::NotHave)});
    RoomMember& seat = *room->Seats()[0];
    seat.UserId = Me;
    seat.Info = Profile(Me, Of<std::string>(set, "Juniper", "Rowan"));
    seat.IsOwner = asOwner || set == 1;
    seat.State = RoomMemberState::Ready;
    server.Deliver(JoinRoomRspMsg{EC::Success, room});
  }

  // The server knows the first set's contest, and none of the second's.
  void ListContests(int set) {
    GetRegisteringContestsRspMsg answer{EC::Success};
    if (set == 0) {
      const auto contest = answer.Contests.emplace_back(New<Contest>());
      contest->Id.Set(5);
      contest->DefineName.Set("Contest_Crown");
      contest->PlayerCount.Set(4);
    }
    server.Deliver(answer);
  }

  // How each view is opened; a view not named here takes only its signed-in player.
  std::map<std::string, Filling> Fillings();
  // Those of the screens: their pages, rows and records, as the buttons and rows that open them hand them.
  std::map<std::string, Filling> ScreenFillings();
};

}  // namespace client::reopen
