/*
 * Keeps one player's card in step with the fight by writing named values on its node, such as
 * team, place and completed. Init fills in what stays fixed, subscribes to the context, the
 * ranking and grid changes, and then runs each Show method once for the state so far. UnInit drops
 * the subscriptions, the aim timer and the context, and runs first in Init so that a card can
 * change players.
 */
#include "client/fight/fight/status/FightPlayerStatus.h"

#include "client/fight/fight/board/OthersCellCheckerboard.h"
#include "client/fight/fight/hud/FightGauges.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "models/account/PlayerInfo.h"
#include "models/fight/context/PVPFightContext.h"

namespace client {

COMPONENT(FightPlayerStatus, _headIcon, _nicknameLabel, _cellCheckerboard, OnClickButton);

void FightPlayerStatus::Init(IFightController& fightController, const Shared<IFightContext>& fightContext) {
  UnInit();
  m_fightController = &fightController;
  m_context = fightContext;
  // Needs a PVPFightContext with its PlayerInfo filled in.
  const PlayerInfo& player = *fightContext.As<PVPFightContext>()->PlayerInfo;
  _headIcon->Refresh(player.UserId, player.HeadIcon, player.HeadFrame);
  _nicknameLabel->Refresh(player.NickName, player.IsValidVip(), player.VipLevel());
  GetNode().Set("team", fightContext->Union());
  GetNode().Set("allegiance", !fightController.Map()->IsTeamMode                 ? "solo"
                              : fightController.IsMyUnion(fightContext->Union()) ? "mate"
                                                                                 : "rival");

  m_whileBound.Add(fightContext->PropertyChanged, this, &FightPlayerStatus::ShowCompletion);
  m_whileBound.Add(fightController.FightTeamsesRanking().OnRankingChanged, this, &FightPlayerStatus::ShowStanding);
  m_whileBound.Add(fightController.OnNotifyAfterChangeChessboard, this, [this](int32_t side, const Shared<LineGrid>&) {
    if (side == m_context->Union()) ShowBoard();
  });
  ShowBoard();
  ShowStanding();
  ShowCompletion();
}

void FightPlayerStatus::UnInit() {
  // The handlers read m_context, so they have to go before it is reset.
  m_whileBound.Clear();
  m_aimTimer.Stop();
  m_context.Reset();
  GetNode().Set("aimed", false);
  SetRankFrame(RankFrame::None);
  if (_cellCheckerboard) _cellCheckerboard->UnInit();
}

// Does nothing on a card without a board, or while the union has no grid yet; the grid notice
// hooked in Init calls it again.
void FightPlayerStatus::ShowBoard() {
  const auto grid = m_fightController->LineGridOf(m_context->Union());
  if (_cellCheckerboard && grid)
    _cellCheckerboard->Init(m_fightController->Map()->GameMode, m_context, grid,
                            m_fightController->LineGridFileDefine());
}

void FightPlayerStatus::ShowStanding() {
  // Places count from 1 in ranking order, and team mates get the same one.
  for (int place = 1; const auto& team : m_fightController->FightTeamsesRanking().GetRanking()) {
    if (team->Union() == m_context->Union()) {
      GetNode().Set("place", place);
      GetNode().Set("share", ClearedShare(*team));
    }
    ++place;
  }
}

void FightPlayerStatus::ShowCompletion() {
  GetNode().Set("completed", m_context->CompletedBattle());
  GetNode().Set("away", m_context->IsAFK());
}

void FightPlayerStatus::Aimed(float seconds) {
  GetNode().Set("aimed", true);
  // A skill of 200 ms comes in as 0.2, is raised to 0.5 and keeps the crosshair up for 500 ms.
  m_aimTimer.After(std::lround(1000 * std::max(seconds, 0.5f)), this, [this] { GetNode().Set("aimed", false); });
}

}  // namespace client
