/*
 * Decides whether ranked play can start, and drives the button that leads to it. A press goes to
 * PlayRank, which tests the player's score, then a waiting season award, then the running season,
 * and otherwise explains the closure. ShowMine fills in the texts and the lock, while an optional
 * timer shows or hides the whole button. They all judge the lock by IsUnlockedFor, so the button
 * and the press agree.
 */
#include "client/screens/lobby/RankModeEntry.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "client/screens/lobby/GameModes.h"
#include "client/screens/lobby/LobbyTexts.h"
#include "client/ui/Views.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Hint.h"
#include "models/player/Player.h"
#include "models/progression/ScoreManager.h"
#include "views/Season.h"

namespace client {

namespace {

std::string ClockText(TimeSpan time) { return time.ToString("h:mm"); }
std::string OpeningTime() { return ClockText(Misc::Get()->DivisionSeasonOpenTimeRange.MinValue); }
std::string ClosingTime() { return ClockText(Misc::Get()->DivisionSeasonOpenTimeRange.MaxValue); }

// Goes by the best score, so a player whose current score falls below the threshold later stays
// unlocked.
bool IsUnlockedFor(const Player& player) { return player.MaxScore() >= Misc::Get()->ScoreOfMatchFight; }

// The tier of the score that opens ranked play, which the badge and the refusal both name.
std::string OpeningTierName() { return ScoreManager::Instance().GetItem(Misc::Get()->ScoreOfMatchFight)->Name; }

// The text gets just the month and day on which the next season opens; with no next season, a text
// without a date stands in.
std::string SeasonClosedText() {
  const auto next = DivisionSeasonManager::Instance().NextSeason();
  if (!next) return Language::NoNextSeason();
  const DateTime opening = next->OpenDateRange.MinValue;
  return EC::ToString(EC::DivisionSeasonClosed, opening.Month(), opening.Day());
}

}  // namespace

COMPONENT(RankModeEntry, m_imgRankMask, m_labRanMaskText, _openTimeWindow, m_TimerInterval, TimerCheck, OnClick);

// Names MaxScore because it is the one property of the player that ShowMine depends on.
RankModeEntry::RankModeEntry() : PlayerWidget({&Player::MaxScore}, true) {}

void RankModeEntry::PlayRank() {
  const Player& me = *PlayerManager::MyPlayer();
  const auto& seasons = DivisionSeasonManager::Instance();
  // The order matters: the award branch must stay above the plain season branch, whose condition
  // is also true whenever an award is waiting, and which would create a room instead of showing
  // the settlement.
  if (!IsUnlockedFor(me))
    HintUtility::ShowHint(Language::UnlockMode(OpeningTierName(), Misc::Get()->ScoreOfMatchFight));
  else if (seasons.CurrentSeason() && me.HasHint(HintType::LastDivisionSeasonAward))
    UIViewManager::ShowView(views::UISeasonSettlementView);
  else if (seasons.CurrentSeason())
    GameModes::CreateRoom("Solo", "Match", GameMode::Competition, PropsModeOption::Have);
  else
    ExplainClosedSeason();
}

void RankModeEntry::ExplainClosedSeason() {
  const auto& seasons = DivisionSeasonManager::Instance();
  if (seasons.State() == DivisionSeasonState::SeasonClosed)
    HintUtility::ShowHint(SeasonClosedText());
  else if (seasons.State() == DivisionSeasonState::TodayClosed)
    HintUtility::ShowHint(EC::ToString(EC::DivisionSeasonTodayClosed, OpeningTime(), ClosingTime()));
}

void RankModeEntry::OnStarted() {
  // Check is started nowhere else, so with TimerCheck off a locked button stays in view under its
  // mask.
  if (TimerCheck) m_Timer.NowAndEvery(m_TimerInterval, this, &RankModeEntry::Check);
}

void RankModeEntry::ShowMine(Player& me) {
  _openTimeWindow->SetText(Language::DivisionSeasonOpenTimeRange(OpeningTime(), ClosingTime()));
  m_labRanMaskText->SetText(Language::RankLevelHint(OpeningTierName()));
  m_imgRankMask->SetActive(!IsUnlockedFor(me));
}

// Needs both the score and an open state: a player below the threshold sees no button even during
// opening hours. Without a player, the visibility stays as it was.
void RankModeEntry::Check() {
  if (const auto me = PlayerManager::MyPlayer())
    SetActive(IsUnlockedFor(*me) && DivisionSeasonManager::Instance().State() == DivisionSeasonState::TodayOpened);
}

}  // namespace client
