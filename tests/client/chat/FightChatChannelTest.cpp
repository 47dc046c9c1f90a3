/*
 * Plays a scripted fight between two unions and collects the lines that the fight's chat channel
 * raises for itself when the lead changes hands. The fixture starts the chat services and listens
 * to the channel. Each test then begins a fight from a named snapshot, clears cells on the
 * scripted server and compares the sentences gathered so far.
 */
#include "client/chat/FightChatChannel.h"

#include <gmock/gmock.h>

#include "appcore/fight/ScriptedFight.h"
#include "appcore/managers/social/ChatManager.h"
#include "client/chat/ChatController.h"
#include "client/ui/text/Language.h"
#include "models/account/PlayerInfo.h"
#include "models/fight/context/PVPFightContext.h"

namespace client::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct FightChatChannelTest : appcore::ScriptedFight {
  std::vector<std::string> told;

  FightChatChannelTest() {
    Language::Init();
    Start<ChatManager>();
    ChatController::Instance().Init();
    FightChatChannel::Instance().OnRecvMessage.Add(this, [this](const ChatLine& line) {
      // Sender id 0 marks the lines that no player wrote, so players' own lines never enter the
      // list.
      if (line->Sender->UserId == 0) told.push_back(line->Content);
    });
  }
  ~FightChatChannelTest() override { ChatController::Instance().UnInit(); }

  static Shared<PVPRestoreFightSyncData> Named() {
    auto data = Snapshot();
    // Every context but the player's own becomes Rex, which lets the tests expect whole sentences.
    for (const auto& context : data->Contexts) {
      context->PlayerInfo = New<PlayerInfo>();
      context->PlayerInfo->NickName = context->UserId() == Me ? "Ann" : "Rex";
    }
    return data;
  }
};

TEST_F(FightChatChannelTest, ALeadChangeIsToldAlsoOnABoardThatCameLater) {
  Begin(Named());
  ClearOnServer(1, {0, 1});  // the first lead is no news
  EXPECT_THAT(told, IsEmpty());
  // Four cells against union 1's two turn the lead, and that is told once.
  ClearOnServer(2, {0, 1, 2, 3});
  EXPECT_THAT(told, ElementsAre("Rex has overtaken Ann!"));

  server.Deliver(NotifyChangeChessboardMsg{1, Plain, Board(1, {"eeff", "gghh"})});
  ClearOnServer(1, {0, 1, 2, 3, 4, 5});  // heard only if the new board is followed
  EXPECT_THAT(told, ElementsAre("Rex has overtaken Ann!", "Ann has overtaken Rex!"));
}

TEST_F(FightChatChannelTest, EqualProgressLeavesTheLeadWithTheLowerUnion) {
  Begin(Named());
  ClearOnServer(2, {0, 1});
  ClearOnServer(1, {0, 1});  // level with union 2: union 1 is the lower key, and leads now
  EXPECT_THAT(told, ElementsAre("Ann has overtaken Rex!"));
  EXPECT_EQ(FightChatChannel::Instance().LeadingUnion(), 1);
}

}  // namespace
}  // namespace client::testing
