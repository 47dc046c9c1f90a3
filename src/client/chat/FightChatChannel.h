#pragma once

#include "appcore/fight/FightManager.h"
#include "client/chat/ChatChannel.h"
#include "common/core/Singleton.h"

namespace client {

// The talk of a fight between players, canned phrases and emoji, and the fight's news that the client tells: who fired
// which skill at whom, and who has taken the lead in clearing their board. It keeps no lines.
class FightChatChannel : public Singleton<FightChatChannel>, public IChatChannel {
 public:
  // No union leads yet.
  static constexpr int32_t NoLeader = -1;

  ChatChannelType ChannelType() const override { return ChatChannelType::Fight; }
  models::ChatType ChatType() const override { return models::ChatType::Fight; }

  IChatChannel& Init() override;
  void UnInit() override;
  void DoRecvMessage(const ChatLine& message) override { OnRecvMessage(message); }
  void SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) override;

  int32_t LeadingUnion() const { return m_leadingUnion; }

  // The union whose board is furthest cleared, the lower key first among equals; `NoLeader` while none has begun.
  static int32_t LeaderOf(const std::map<int32_t, Shared<LineGrid>>& boards);

 private:
  void EnterFight(const Shared<BaseFightController>& controller);
  void QuitFight();
  // The boards exist once the fight is ready, and a change of board brings a new one.
  void FollowBoards(BaseFightController& controller);
  void OnFireSkill(const BaseFightController::Skill& skill, const BaseFightController::Context& attacker,
                   const BaseFightController::Context& target);
  void OnBoardProgress();

  Ref<BaseFightController> m_controller;
  int32_t m_leadingUnion = NoLeader;
  Subscriptions m_fightManager;
  Subscriptions m_fight;   // while in a fight between players
  Subscriptions m_boards;  // the boards of that fight as they are now
};

}  // namespace client
