// A room's invitations reach the player whichever screen is open.
#include "appcore/managers/play/ContestManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/ui/dialogs/Requests.h"
#include "views/Chat.h"
#include "views/Lobby.h"
#include "views/PVEMap.h"
#include "views/Room.h"

namespace client {

class RoomReactions : public Reactions<RoomReactions> {
 public:
  void Start() {
    RoomManager& rooms = RoomManager::Instance();
    Follow(rooms.OnNotifyInvitedBy, &RoomReactions::OnInvitedBy);
    Follow(rooms.OnNotifyRejectedInviteBy, [](const Shared<RoomRejectInviteInfo>& refusal) {
      HintUtility::ShowHint(Language::RejectJoinRoom(refusal->NickName));
    });
  }

 private:
  // Not while the player waits for a match, looks at a level's result or is registered for a contest.
  static bool CanAcceptInvitation() {
    for (const ViewName& name : {views::UIMatchingView, views::UIPVEPassLevelV2View, views::UIPVEFailToPassLevelView}) {
      const auto view = UIViewManager::GetView(name);
      if (view && view->IsShown()) return false;
    }
    return !ContestManager::Instance().RegisteredContest();
  }

  void OnInvitedBy(const Shared<RoomInviteInfo>& invite) {
    if (!CanAcceptInvitation()) return;
    const auto answer = [invite](bool accepted) {
      RoomManager& rooms = RoomManager::Instance();
      if (!accepted)
        rooms.RejectInvite(invite->UserId, invite->RoomId);
      else if (Request(WhicheverScreen(), rooms.OnJoinRoom, rooms.JoinRoom(invite->RoomId, invite->Union, -1), [] {
                 // The chat open beneath would stay there, without the room's page, and take the room's
                 // chat button for itself: the room opens as it does from the lobby.
                 UIViewManager::HidView(views::UIChatView);
                 UIViewManager::ShowView(views::UIRoomView);
               }))
        UIViewManager::HidView(views::UIPveLevelAwardPreviewView);
    };
    ConfirmDialogView::Confirm(Language::RecvRoomInviteRequest(invite->NickName), answer, true, Language::Accept(),
                               Language::Reject());
  }
};

REACTIONS(RoomReactions);

}  // namespace client
