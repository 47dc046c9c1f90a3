/*
 * Reports a player-versus-player fight in the chat: who fires which skill, and when the lead
 * passes from one side to another. EnterFight follows the controller's events, FollowBoards
 * follows each board's cell count, and QuitFight lets go of both. The two groups of subscriptions
 * are separate, so the boards can be changed without losing the controller. The texts go out
 * through the hub, so filters for fight lines hear them too.
 */
#include "client/chat/FightChatChannel.h"

#include "appcore/fight/modes/PvpFightController.h"
#include "appcore/managers/social/ChatManager.h"
#include "client/chat/ChatController.h"
#include "client/chat/ChatTexts.h"
#include "client/ui/text/Language.h"
#include "models/fight/context/PVPFightContext.h"

namespace client {
namespace {

std::string NicknameOf(const BaseFightController::Context& context) {
  const auto* player = dynamic_cast<const PVPFightContext*>(context.Get());
  return player && player->PlayerInfo ? std::string(player->Nickname()) : std::string();
}

void Tell(const std::string& text) {
  ChatController::Instance().DoRecvMsg(MakeSystemLine(models::ChatType::Fight, text));
}

}  // namespace

IChatChannel& FightChatChannel::Init() {
  FightManager& fights = FightManager::Instance();
  // The controller is looked up when the event comes, because each fight may bring another one.
  m_fightManager.Add(fights.OnNotifyStartFight, this, [this] { EnterFight(FightManager::Instance().Controller()); });
  m_fightManager.Add(fights.OnReturnFight, this, [this](int32_t errorCode) {
    if (errorCode == EC::Success) EnterFight(FightManager::Instance().Controller());
  });
  m_fightManager.Add(fights.OnBeforeNotifyQuitFight, this, &FightChatChannel::QuitFight);
  return *this;
}

void FightChatChannel::UnInit() {
  m_fightManager.Clear();
  QuitFight();
}

void FightChatChannel::SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) {
  ChatManager::Instance().SendChatToFight(text, type, std::move(completed));
}

void FightChatChannel::EnterFight(const Shared<BaseFightController>& controller) {
  // Leaving first keeps a second entry from doubling the subscriptions. It also means that a fight
  // of another kind ends with nothing followed.
  QuitFight();
  if (!dynamic_cast<PvpFightController*>(controller.Get())) return;
  m_controller = controller;
  m_leadingUnion = NoLeader;
  m_fight.Add(controller->OnNotifyFireSkill, this, &FightChatChannel::OnFireSkill);
  m_fight.Add(controller->OnReady, this, &FightChatChannel::FollowBoards);
  m_fight.Add(controller->OnNotifyAfterChangeChessboard, this, &FightChatChannel::FollowBoards);
  // A fight that is returned to may have its data already, so its boards are followed at once
  // instead of waiting for OnReady.
  if (controller->FightDataIsInited()) FollowBoards(*controller);
}

void FightChatChannel::QuitFight() {
  m_boards.Clear();
  m_fight.Clear();
  m_controller = nullptr;
}

void FightChatChannel::FollowBoards(BaseFightController& controller) {
  // This runs again when a chessboard changes; clearing first drops the replaced boards and keeps
  // the others from reporting twice.
  m_boards.Clear();
  for (const auto& [side, board] : controller.LineGrids())
    if (board) m_boards.Add(board->OnDestroyableCellCountChanged, this, &FightChatChannel::OnBoardProgress);
}

void FightChatChannel::OnFireSkill(const BaseFightController::Skill& skill,
                                   const BaseFightController::Context& attacker,
                                   const BaseFightController::Context& target) {
  if (!skill || !skill->Define()) return;
  const std::string& name = skill->Define()->DisplayName;
  Tell(attacker == target ? Language::FireSkillOnSelf(NicknameOf(attacker), name)
                          : Language::FireSkillOnOthers(NicknameOf(attacker), NicknameOf(target), name));
}

int32_t FightChatChannel::LeaderOf(const std::map<int32_t, Shared<LineGrid>>& boards) {
  int32_t leader = NoLeader;
  float best = 0;
  for (const auto& [side, board] : boards) {
    // A board with no destroyable cells has no progress to measure, and would divide by zero
    // below.
    if (!board || board->DestroyableCellsMaxCount() <= 0) continue;
    const float progress = 1.0f - static_cast<float>(board->DestroyableCellsCount()) /
                                      static_cast<float>(board->DestroyableCellsMaxCount());
    // With 30 of 40 cells left the progress is 0.25, and with 10 of 20 it is 0.5, so the second
    // leads. The comparison is strict: on a tie the lower side number stays ahead, and without any
    // progress the result is NoLeader.
    if (progress > best) {
      best = progress;
      leader = side;
    }
  }
  return leader;
}

void FightChatChannel::OnBoardProgress() {
  const Shared<BaseFightController> controller = m_controller.Lock();
  if (!controller) return;
  const int32_t leader = LeaderOf(controller->LineGrids());
  // The new leader is stored even when nothing is told. Going from none to 1 is silent, 1 to 2 is
  // told, and 2 to none and then to 1 is silent both times.
  const int32_t previous = std::exchange(m_leadingUnion, leader);
  // Only a change from one leader to another is news.
  if (previous == NoLeader || leader == NoLeader || leader == previous) return;
  if (controller->Map() && controller->Map()->IsTeamMode)
    return Tell(controller->IsMyUnion(leader) ? Language::FirstUnionChangedToUs()
                                              : Language::FirstUnionChangedToEnemy());
  // Outside team mode the lead is told by player names, so the contexts of both unions are looked
  // up. If either is missing or is no PVPFightContext, nothing is said.
  BaseFightController::Context before, after;
  for (const auto& [userId, context] : controller->Contexts()) {
    if (context && context->Union() == previous) before = context;
    if (context && context->Union() == leader) after = context;
  }
  const bool named = dynamic_cast<PVPFightContext*>(before.Get()) && dynamic_cast<PVPFightContext*>(after.Get());
  if (named) Tell(Language::FirstPlayerChanged(NicknameOf(after), NicknameOf(before)));
}

}  // namespace client
