/*
 * Draws the matching screen from the round that FightMatchManager holds; apart from a tick count
 * and a team flag, the view keeps no match state of its own. Start and round notifications, like
 * Display, lead to RefreshView, which sets the labels anew and passes the members to ShowSeats.
 * That method fills two sets of seat widgets from the same list. Stop, failure, the start of the
 * fight and a cancel by the player each end in Close().
 */
#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/platform/portal/UITavixGameVip.h"
#include "client/screens/lobby/GameModes.h"
#include "client/screens/lobby/LobbyTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/Avatar.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "models/account/PlayerInfo.h"
#include "models/data/Map.h"
#include "models/play/FightMatchRound.h"
#include "models/play/RoomScheme.h"
#include "views/Guide.h"

namespace client {

// A seat in the matching view; without a profile it is still empty.
class UIMatchingMember : public Component {
 public:
  // For an empty seat the name and the avatar keep what they last showed, so the "taken" state is
  // what marks the seat as free. The VIP widget is hidden explicitly.
  void Refresh(const Shared<PlayerInfo>& info, bool isSecondTeam) {
    GetNode().Set("taken", static_cast<bool>(info));
    GetNode().Set("secondTeam", isSecondTeam);
    if (!info) return _tavixGameVip->Show(false);
    m_labNickName->Refresh(info->NickName, info->IsValidVip(), info->VipLevel());
    m_Avatar->Refresh(info->Fashion);
    _tavixGameVip->Refresh(info->UserId);
  }

 private:
  Ref<NicknameLabel> m_labNickName;
  Ref<Avatar> m_Avatar;
  Ref<UITavixGameVip> _tavixGameVip;
};

COMPONENT(UIMatchingMember, m_labNickName, m_Avatar, _tavixGameVip);

class UIMatchingLastStandMember : public Component {
 public:
  void Refresh(const Shared<PlayerInfo>& info) {
    GetNode().Set("taken", static_cast<bool>(info));
    if (!info) return;
    m_labNickName->SetText(info->NickName);
    m_HeadIcon->Refresh(info->UserId, info->HeadIcon, info->HeadFrame);
  }

 private:
  Ref<Label> m_labNickName;
  Ref<HeadIcon> m_HeadIcon;
};

COMPONENT(UIMatchingLastStandMember, m_labNickName, m_HeadIcon);

// Shows the players whom the server has gathered, until the fight starts or matching ends.
class UIMatchingView : public UIBaseView {
  // Empties the seats as well as the count, because RefreshView returns early while there is no
  // round and would leave the players of an earlier match in place.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_TimeCount = 0;
    ShowSeats(0, {});
  }

  void DoOpenStart() override {
    auto& matching = FightMatchManager::Instance();
    WhileOpen(matching.OnNotifyStartMatch, this, &UIMatchingView::RefreshView);
    WhileOpen(matching.OnNotifyRoundChanged, this, &UIMatchingView::RefreshView);
    WhileOpen(matching.OnNotifyStopMatch, this, [this] { Close(); });
    WhileOpen(matching.OnNotifyMatchFail, this, [this] {
      HintUtility::ShowHint(Language::MatchFail());
      Close();
    });
    WhileOpen(FightManager::Instance().OnNotifyStartFight, this, [this] { Close(); });
    // Counts ticks, not clock time. The post-increment hands the old value to std::max, so from 0
    // the ticks show 1, 1, 2, 3: zero is never displayed.
    PollWhileOpen(m_TimerInterval, this, [this] { m_labTimeCount->SetNumber(std::max(m_TimeCount++, 1)); });
    UIBaseView::DoOpenStart();
  }

  void Display() override {
    UIBaseView::Display();
    RefreshView();
  }

  // Can run at any time while the view is open: without a round it changes nothing, and otherwise
  // it sets each label and seat again, so repeated notifications do no harm.
  void RefreshView() {
    const auto round = FightMatchManager::Instance().Round;
    if (!round) return;
    const auto map = round->Map();
    const auto scheme = RoomSchemeManager::Instance().GetSchemeByName(map->RoomScheme);
    GetNode().Set("lastStand", map->GameMode == GameMode::LastStand);
    // Must be set before ShowSeats below, which reads it to split the seats into teams. Two teams
    // of three qualify; three teams of two also make six players but do not.
    m_is3V3 = scheme->MemberCountPerTeam == 3 && scheme->TeamCount == 2;
    GetNode().Set("teams", m_is3V3);
    // Every other matching starts from a room.
    const bool isQuick = !RoomManager::Instance().Room;
    m_labModeName->SetText(isQuick ? Language::QuickMatch() : GameModes::GetRoomName(map->GameMode));
    m_labTitle->SetText(scheme->Title + (map->IsPropsMode ? Language::PropsMode() : Language::NoPropsMode()));
    m_labCount->SetText(Format("{0}/{1}", round->TotalMemberCount(), round->MaxTotalMemberCount));
    ShowSeats(round->MaxTotalMemberCount, round->AllMembers());
  }

  // Seats below seatCount are active, and those beyond the gathered members are drawn empty. With
  // 6 seats and 4 members, seats 0 to 3 are taken, 4 and 5 are free, and further widgets are
  // inactive. In 3V3, seats 3 to 5 belong to the second team.
  void ShowSeats(int seatCount, const std::vector<Shared<FightMatchMember>>& members) {
    // std::ssize is signed, which keeps the comparison with the int seat free of a signed and
    // unsigned mix.
    const auto infoAt = [&](int seat) { return seat < std::ssize(members) ? members[seat]->Info : nullptr; };
    for (int seat = 0; const auto& widget : m_Members) {
      widget->SetActive(seat < seatCount);
      widget->Refresh(infoAt(seat), m_is3V3 && seat > 2);
      ++seat;
    }
    for (int seat = 0; const auto& widget : m_LastStandMembers) {
      widget->SetActive(seat < seatCount);
      widget->Refresh(infoAt(seat++));
    }
  }

  // Whatever the answer, the match is over for this screen.
  void OnClickHelp() { UIViewManager::ShowView(views::UIHelpView); }

  // The failure handler drops its code and closes just as the success handler does, so the player
  // is not held here by a refused cancel.
  void OnClickCancel() {
    FightMatchManager& matching = FightMatchManager::Instance();
    Request(
        matching.OnStopMatch, matching.StopMatch(), [this] { Close(); }, [this](int32_t) { Close(); });
  }

  std::vector<Ref<UIMatchingMember>> m_Members;
  std::vector<Ref<UIMatchingLastStandMember>> m_LastStandMembers;
  Ref<Label> m_labCount;
  Ref<Label> m_labModeName;
  Ref<Label> m_labTimeCount;
  Ref<Label> m_labTitle;
  int m_TimerInterval = 1000;
  int m_TimeCount = 0;
  bool m_is3V3 = false;
};

COMPONENT(UIMatchingView, m_Members, m_LastStandMembers, m_labCount, m_labModeName, m_labTimeCount, m_labTitle,
          m_TimerInterval, OnClickCancel, OnClickHelp);

}  // namespace client
