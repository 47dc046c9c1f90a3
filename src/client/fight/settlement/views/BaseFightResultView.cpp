/*
 * Lets the player leave a result by one of several ways, and quits a running fight before it goes.
 * Choose stores the way and asks the fight to quit; the notice of the quit then calls GoOn, which
 * takes the stored way, clears the fight's views and moves on. With no fight running, Choose calls
 * GoOn directly. The replay and the share button leave the stored way alone.
 */
#include "client/fight/settlement/views/BaseFightResultView.h"

#include "appcore/fight/FightManager.h"
#include "appcore/fight/replay/FightReplayController.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/screens/lobby/SubSystemUnlockController.h"
#include "client/screens/share/UIShareButton.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/sound/GameMusic.h"
#include "views/Fight.h"
#include "views/Settlement.h"

namespace client {

COMPONENT(BaseFightResultView, OnClickBackToRoom, OnClickBackToLobby, OnClickFightAgain, OnClickCheckVideo,
          OnClickShare);

namespace {

// Any of these may lie beneath the view that the player leaves by.
const ViewName* const ViewsOfAFight[] = {&views::UILinePVPFightView,
                                         &views::UILastStandFightView,
                                         &views::LineContestFightView,
                                         &views::UISpectateView,
                                         &views::UIFunModePersonalFightResultView,
                                         &views::UICompetitionPersonalFightResultView,
                                         &views::UISoloModeFightResultView,
                                         &views::UITeamModeFightResultView};

}  // namespace

void BaseFightResultView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  // A way left from an earlier opening would make the next quit notice carry the player off
  // unasked.
  m_way = Way::None;
}

void BaseFightResultView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  const Shared<Room>& room = RoomManager::Instance().Room;
  GetNode().Set("inRoom", !!room);

  WhileOpen(FightManager::Instance().OnAfterNotifyQuitFight, this, &BaseFightResultView::GoOn);
}

void BaseFightResultView::SetFight(int64_t fightId, bool isRanked) {
  m_fightId = fightId;
  m_isRanked = isRanked;
  const bool isSeasonOpen = DivisionSeasonManager::Instance().State() == DivisionSeasonState::TodayOpened;
  // An unranked fight can be repeated at any time, a ranked one only while the season's state is
  // TodayOpened.
  GetNode().Set("canFightAgain", !isRanked || isSeasonOpen);
}

void BaseFightResultView::Choose(Way way) {
  // Stored before the quit is sent, since GoOn acts on nothing else. A request that is not sent,
  // or that fails, clears it again, and the player stays and can choose anew.
  m_way = way;
  const auto& fight = FightManager::Instance().Controller();
  if (!fight) return GoOn();
  // The quit's notice goes on, after its answer.
  if (!Request(
          fight->OnQuit, fight->Quit(), [] {}, [this](int32_t) { m_way = Way::None; }))
    m_way = Way::None;
}

void BaseFightResultView::GoOn() {
  // Taking the way out makes a second notice harmless, and a quit that was not chosen here finds
  // None and leaves the view open.
  const Way way = std::exchange(m_way, Way::None);
  if (way == Way::None) return;
  Close();
  for (const ViewName* view : ViewsOfAFight) UIViewManager::HidView(*view);
  GameMusic::Play(GameMusic::Lobby);

  // A new match skips the check for unlocked systems below. The way back to the room opens
  // nothing: closing the fight's views is all it takes.
  if (way == Way::FightAgain) return MatchAgain(m_isRanked);
  if (way == Way::BackToLobby) BackToLobby();
  SubSystemUnlockController::Instance().Check();
}

void BaseFightResultView::OnClickShare() {
  const auto button = GetComponentInChildren<UIShareButton>();
  if (button && !m_shareText.empty()) button->Share(Language::GetText(m_shareText));
}

void BaseFightResultView::OnClickCheckVideo() {
  FightReplayController& replays = FightReplayController::Instance();
  Request(replays.OnGetFightReplayDataRsp, replays.GetFightReplayData(m_fightId),
          [](const Shared<FightReplayPlayer>& player) { OpenFightReplayView(player); });
}

}  // namespace client
