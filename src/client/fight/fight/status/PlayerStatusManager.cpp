/*
 * Lays out the cards of a fight's players and marks on them what comes from outside a single card:
 * a skill the player has fired at someone, and which team has held the lead. The cards are kept by
 * user id in m_statuses, which skill notices, ranking changes and the brief standings all go
 * through. Init starts with UnInit, so it can be called again for another fight.
 */
#include "client/fight/fight/status/PlayerStatusManager.h"

#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/hud/StandingPanels.h"
#include "client/ui/Views.h"
#include "engine/tween/NodeTweens.h"
#include "models/economy/props/PropsSkillDefine.h"
#include "models/fight/context/PVPFightContext.h"

namespace client {

namespace {

using RankFrame = FightPlayerStatus::RankFrame;

// The lead means nothing in a fight's first seconds.
constexpr int64_t QuietSeconds = 10;
// Both in milliseconds from the moment the lead was taken, so the second wait is 10000 - 3000 =
// 7000.
constexpr int64_t OrangeAfter = 3000, VioletAfter = 10000;

}  // namespace

COMPONENT(PlayerStatusManager, _myStatus, _layout);

void PlayerStatusManager::Init(IFightController& fightController) {
  UnInit();
  m_fightController = &fightController;
  _myStatus->SetActive(true);
  _myStatus->Init(fightController, fightController.MyContext());
  // Entered before AddOthers runs, which skips players already in the map and so makes no second
  // card.
  m_statuses[fightController.MyContext()->UserId()] = _myStatus;
  AddOthers(true);
  AddOthers(false);
  m_whileBound.Add(fightController.OnNotifyFireSkill, this, &PlayerStatusManager::OnNotifyFireSkill);
  m_whileBound.Add(fightController.FightTeamsesRanking().OnRankingChanged, this,
                   &PlayerStatusManager::OnRankingChanged);
}

void PlayerStatusManager::AddOthers(bool teamMates) {
  for (const auto& [userId, context] : m_fightController->Contexts()) {
    if (m_statuses.contains(userId) || m_fightController->IsMyUnion(context->Union()) != teamMates) continue;
    FightPlayerStatus& status = _layout.GetPoolObj();
    status.Init(*m_fightController, context);
    // Set rather than Add, as a card's UnInit leaves OnClick alone and the pool may hand the same
    // card out again.
    status.OnClick.Set(this, [this](const Shared<IFightContext>& clicked) { OnOtherPlayerClickEvent(clicked); });
    m_statuses[userId] = &status;
  }
}

// The order counts: the briefs sit on the cards and the frames are reset through m_statuses, so
// both go before the map is emptied and the pool cleaned.
void PlayerStatusManager::UnInit() {
  m_whileBound.Clear();
  HidePlayerBriefInfo();
  DisableRankFrameEffect();
  for (const auto& [userId, status] : std::exchange(m_statuses, {})) status->UnInit();
  _myStatus->SetActive(false);
  _layout.CleanPool();
}

void PlayerStatusManager::ShowPlayerBriefInfo() {
  using Brief = BaseFightPlayerBriefInfo;
  for (float delay = 0; const auto& [userId, status] : m_statuses) {
    const bool isRanked = m_fightController->Map()->GameMode == GameMode::Competition;
    const Ref<Node> brief =
        SceneObjectPool::Allocate(isRanked ? Brief::DivisionTemplate : Brief::ScoreTemplate, status->GetNode());
    m_briefInfos.push_back(brief);
    brief->FillParent();
    brief->GetComponent<Brief>()->Show(*status->FightContext().As<PVPFightContext>());
    brief->SetScale({0, 1});
    // Each brief unfolds sideways for 0.12 s and the next starts 0.13 s after it, so they open one
    // after another: three cards start at 0, 0.13 and 0.26 s, in order of user id.
    Tweens::Scale(brief, {1, 1}, 0.12f).SetDelay(delay);
    delay += 0.13f;
  }
}

void PlayerStatusManager::HidePlayerBriefInfo() {
  for (const Ref<Node>& brief : std::exchange(m_briefInfos, {})) {
    if (brief) SceneObjectPool::Free(brief);
  }
}

void PlayerStatusManager::DisableRankFrameEffect() {
  m_leadTimer.Stop();
  m_firstTeam.Reset();
  FrameLeaders(RankFrame::None);
}

Ref<FightPlayerStatus> PlayerStatusManager::GetPlayerStatus(int32_t userId) const {
  return m_statuses.contains(userId) ? m_statuses.at(userId) : nullptr;
}

void PlayerStatusManager::OnNotifyFireSkill(const Shared<BasePropsSkill>& skill, const Shared<IFightContext>& attacker,
                                            const Shared<IFightContext>& target) {
  const auto status = GetPlayerStatus(target->UserId());
  // Only the player's own shots at someone else show a crosshair. Duration is in milliseconds, so
  // 3000 becomes 3 s.
  if (status && attacker == m_fightController->MyContext() && target != attacker)
    status->Aimed(static_cast<float>(skill->Define()->Duration) / 1000);
}

void PlayerStatusManager::OnRankingChanged() {
  const auto& ranking = m_fightController->FightTeamsesRanking().GetRanking();
  // A change that leaves the same team in front returns here, so the timer of its lead is not set
  // back.
  if (m_fightController->FightDurationSeconds() <= QuietSeconds || ranking.empty() || ranking.front() == m_firstTeam)
    return;
  m_firstTeam = ranking.front();
  FrameLeaders(RankFrame::None);
  m_leadTimer.After(OrangeAfter, this, [this] {
    FrameLeaders(RankFrame::Orange);
    m_leadTimer.After(VioletAfter - OrangeAfter, this, [this] { FrameLeaders(RankFrame::Violet); });
  });
}

void PlayerStatusManager::FrameLeaders(RankFrame frame) {
  for (const auto& [userId, status] : m_statuses)
    status->SetRankFrame(m_firstTeam && status->FightContext()->Union() == m_firstTeam->Union() ? frame
                                                                                                : RankFrame::None);
}

}  // namespace client
