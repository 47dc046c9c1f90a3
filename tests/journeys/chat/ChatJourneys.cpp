#include <gmock/gmock.h>

#include "appcore/managers/social/FriendManager.h"
#include "client/chat/ChatHistoryFile.h"
#include "client/chat/ChatTexts.h"
#include "client/chat/EmojiParse.h"
#include "client/screens/chat/ChatInput.h"
#include "client/screens/chat/ChatMessageList.h"
#include "client/screens/chat/EmojiPicker.h"
#include "client/screens/chat/FightChatPanel.h"
#include "client/screens/chat/PrivateChatPanel.h"
#include "client/screens/chat/UIChatView.h"
#include "client/ui/Views.h"
#include "journeys/support/FightJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/general/EC.h"
#include "models/progression/Mission.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/network/ProtocolClient.h"
#include "views/Chat.h"
#include "views/Fight.h"
#include "views/Friend.h"
#include "views/Lobby.h"
#include "views/PlayerSpace.h"
#include "views/Room.h"

namespace client {
namespace {

// Two players on one server: the client, and Juniper, who speaks the protocol by hand.
struct ChatJourney : support::FightJourney {
  // Robots that play link a pair at each interval.
  explicit ChatJourney(int robotInterval = 3'600'000) : FightJourney(Overrides(robotInterval)) {}

  // Quick fights, quick answers, and every mode open.
  static std::map<std::string, std::string> Overrides(int robotInterval) {
    auto overrides = support::BriskFights("Board_Picnic", robotInterval);
    support::Patch(overrides, "Server/SocialTuning.json", R"({"RobotAnswerDelay": 1})");
    support::Patch(overrides, "MissionDefines.json", R"({"Unlock_Growth": {"State": "Taken", "Progress": 1},
      "Unlock_Contests": {"State": "Taken", "Progress": 3}})");
    return overrides;
  }

  void Befriend(support::ProtocolClient& juniper) {
    juniper.EnterAs("Juniper");
    juniper.Ask<AddFriendRspMsg>(AddFriendReqMsg{Me().UserId()});
    AwaitNode("UILobbyView/friendBtnHint");
    Open("UILobbyView/friends", views::UIFriendView);
    Click("UIFriendView/m_btnAccept");
    AwaitText(Language::GetText("NoFriendReq"));
    Shut(views::UIFriendView);
    Await([&] { return PrivateChatChannel::Instance().GetSession(juniper.UserId()) != nullptr; }, "her talk");
  }

  void Say(const std::string& text, const std::string& input = "UIChatView/chatTextInput") {
    Type(input + "/_input", text);
    Click(input + "/send");
  }

  // What a chat list holds, oldest first: each text line's text, and "emoji" for an emoji.
  std::vector<std::string> Lines(std::string_view list) const {
    std::vector<std::string> lines;
    const Ref<Node> shown = driver->Find(list);
    const Ref<ChatMessagesScrollList> rows = shown ? shown->GetComponent<ChatMessagesScrollList>() : nullptr;
    if (!rows) return lines;
    for (const ChatMessageModel& row : rows->Rows())
      lines.push_back(row.Message->ContentType == ChatMessageContentType::Texture ? "emoji"
                                                                                  : std::string(row.Message->Content));
    return lines;
  }

  void AwaitLine(const std::string& text, std::string_view list) {
    Await([&] { return std::ranges::count(Lines(list), text) > 0; }, text);
  }
};

TEST_F(ChatJourney, WorldLinesAndEmojiCrossCountForTheMissionAndTheWorldsPauseIsKept) {
  Play();
  support::ProtocolClient juniper(server);
  juniper.EnterAs("Juniper");
  const auto& mission = *Me().MissionRecords.Find("Daily_Chat");
  const int32_t progress = mission.Progress();

  Open("UILobbyView/chat", views::UIChatView);
  Say("Hello, world");
  const auto heard = juniper.Await<ReceiveChatMessageMsg>().Message;
  EXPECT_EQ(heard->Content, "Hello, world");
  EXPECT_EQ(heard->Sender->UserId, Me().UserId());
  AwaitLine("Hello, world", "UIChatView/worldMsgList");
  Await([&] { return mission.Progress() > progress; }, "the world-chat mission's progress");

  toasts.clear();
  Say("again, too soon");  // the server's pause between two world lines
  Await([this] { return !toasts.empty(); }, "the refusal's toast");

  juniper.Send(SendChatToWorldMsg{"3", ChatMessageContentType::Texture});  // one line: hers wait too
  Await([&] { return std::ranges::count(Lines("UIChatView/worldMsgList"), "emoji") == 1; }, "her emoji");
  Photograph("UIChatView-world");
  Shut(views::UIChatView);
  AwaitText(Format("Juniper : [{0}]", EmojiParse::Emojis().at(3)->Placeholder), "UILobbyView/chat");
}

TEST_F(ChatJourney, APrivateTalkIsMarkedAnsweredAndPagedBackAfterARestart) {
  Play();
  support::ProtocolClient juniper(server);
  Befriend(juniper);

  for (int line = 1; line <= 12; ++line)
    juniper.Send(SendChatToPlayerMsg{Me().UserId(), "line " + std::to_string(line), ChatMessageContentType::Text});
  Await([] { return PrivateChatChannel::Instance().UnreadMsgCount() == 12; }, "her twelve lines");
  AwaitNode("UILobbyView/newChatDot");
  Open("UILobbyView/friends", views::UIFriendView);
  AwaitText("12", "UIFriendView/m_unread");
  Open("UIFriendView/m_btnChat", views::UIChatView);
  AwaitLine("line 12", "UIChatView/messagesList");
  EXPECT_EQ(Lines("UIChatView/messagesList").size(), 10u);  // the latest ten
  Say("hi Juniper!", "UIChatView/privateChat/chatTextInput");
  EXPECT_EQ(juniper.Await<ReceiveChatMessageMsg>().Message->Content, "hi Juniper!");
  AwaitLine("hi Juniper!", "UIChatView/messagesList");
  Shut(views::UIChatView);
  Shut(views::UIFriendView);

  // She goes first, and comes back after: what the server told her while the client ended would count as its leak.
  juniper.Disconnect();
  juniper.AwaitDisconnection();
  juniper.ForgetUnread();
  Exit();
  Launch();
  AwaitLobby();
  support::ProtocolClient juniperAgain(server);
  juniperAgain.EnterAs("Juniper");  // a talk is kept with a friend who is online
  Await([&] { return PrivateChatChannel::Instance().GetSession(juniper.UserId()) != nullptr; }, "her talk again");
  Open("UILobbyView/friends", views::UIFriendView);
  Open("UIFriendView/m_btnChat", views::UIChatView);
  // A pull past the top of the talk brings back its older lines, from the file.
  auto& list = AwaitNode("UIChatView/messagesList");
  const Vec2 centre = list.Position();
  // Each pull scrolls up to the top first: a page comes only with a pull past it.
  for (int pull = 0; pull < 12 && std::ranges::count(Lines("UIChatView/messagesList"), "line 1") == 0; ++pull)
    driver->Drag(centre, centre - Vec2{0, 300});
  const auto lines = Lines("UIChatView/messagesList");
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines.front(), "line 1");
  EXPECT_EQ(lines.back(), "hi Juniper!");
  Photograph("UIChatView-history");
}

// After a restart a talk opens on the lines of its file, from her row on the friends page and from her card's Chat.
TEST_F(ChatJourney, AFriendsTalkOpensOnItsKeptLinesAfterARestart) {
  Play();
  auto juniper = std::make_optional<support::ProtocolClient>(server);
  Befriend(*juniper);
  const int32_t juniperId = juniper->UserId();
  juniper->Send(SendChatToPlayerMsg{Me().UserId(), "are you there?", ChatMessageContentType::Text});
  Await([] { return PrivateChatChannel::Instance().UnreadMsgCount() == 1; }, "her line");
  juniper->Disconnect();
  juniper->AwaitDisconnection();
  juniper->ForgetUnread();
  juniper.reset();
  Exit();
  Launch();
  AwaitLobby();
  juniper.emplace(server);
  juniper->EnterAs("Juniper");
  Await([&] { return PrivateChatChannel::Instance().GetSession(juniperId) != nullptr; }, "her talk again");

  Open("UILobbyView/chat", views::UIChatView);
  Click("UIChatView/friends");
  AwaitText("are you there?", "UIChatView/_friendRows");
  Click("UIChatView/_friendRows/toggle");
  AwaitLine("are you there?", "UIChatView/messagesList");
  EXPECT_TRUE(driver->Find("UIChatView/privateChat/chatTextInput"));
  Photograph("UIChatView-kept");
  // Her head opens her card, whose Chat opens the talk again.
  Open("UIChatView/_friendRows/headIcon", views::UIPlayerInfoView);
  Open("UIPlayerInfoView/m_btnChat", views::UIChatView);
  AwaitLine("are you there?", "UIChatView/messagesList");
  EXPECT_EQ(std::ranges::count(Lines("UIChatView/messagesList"), "are you there?"), 1);
  Shut(views::UIChatView);
  juniper->Disconnect();
  juniper->AwaitDisconnection();
  juniper->ForgetUnread();
}

// The field takes no more than the server lets a line have: a long line goes as its start, and she reads it. A line
// that the server refuses is not kept as sent.
TEST_F(ChatJourney, ALongLineStopsAtTheLimitAndReachesHer) {
  Play();
  support::ProtocolClient juniper(server);
  Befriend(juniper);
  Open("UILobbyView/friends", views::UIFriendView);
  Open("UIFriendView/m_btnChat", views::UIChatView);
  toasts.clear();
  const std::string typed(100, 'a');
  Say(typed, "UIChatView/privateChat/chatTextInput");
  const std::string start = typed.substr(0, 80);
  EXPECT_EQ(juniper.Await<ReceiveChatMessageMsg>().Message->Content, start);
  AwaitLine(start, "UIChatView/messagesList");
  EXPECT_THAT(toasts, testing::IsEmpty());

  // A line that the server refuses all the same, here one sent past the field, leaves the talk and its file.
  PrivateChatChannel::Instance().SendMessage(typed, ChatMessageContentType::Text, {});
  Await([this] { return !toasts.empty(); }, "the refusal's toast");
  Await([&] { return std::ranges::count(Lines("UIChatView/messagesList"), typed) == 0; }, "the refused line to go");
  Say("still there?", "UIChatView/privateChat/chatTextInput");
  EXPECT_EQ(juniper.Await<ReceiveChatMessageMsg>().Message->Content, "still there?");
  const auto kept = [&] {
    std::vector<std::string> contents;
    for (const auto& line : ChatHistoryFile(Me().UserId(), juniper.UserId()).ReadAll())
      contents.emplace_back(line->Content);
    return contents;
  };
  Await([&] { return kept().size() >= 2; }, "the file to take the lines that went");
  EXPECT_THAT(kept(), testing::ElementsAre(start, "still there?"));
  EXPECT_THAT(Lines("UIChatView/messagesList"), testing::ElementsAre(start, "still there?"));
  Shut(views::UIChatView);
  Shut(views::UIFriendView);
  juniper.Disconnect();
  juniper.AwaitDisconnection();
  juniper.ForgetUnread();
}

TEST_F(ChatJourney, ARoomsTalkReachesEveryoneInIt) {
  Play();
  support::ProtocolClient juniper(server);
  Befriend(juniper);
  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  Open("UIChooseFightModeView/room", views::UIChooseFunModeView);
  Open("UIChooseFunModeView/props", views::UIRoomView);
  Open("UIRoomView/m_btnInvite", views::UIFriendView);
  Click("UIFriendView/m_btnInvite");
  const auto invitation = juniper.Await<NotifyInvitedByRoomMsg>().Info;
  juniper.Ask<JoinRoomRspMsg>(JoinRoomReqMsg{invitation->RoomId, -1, -1});
  AwaitText("Juniper", views::UIRoomView);
  Shut(views::UIFriendView);

  juniper.Send(SendChatToRoomMsg{"ready when you are", ChatMessageContentType::Text});
  AwaitLine("ready when you are", "UIRoomView/roomChatList");
  Open("UIRoomView/chat", views::UIChatView);
  // The room keeps no lines: the chat's room page shows what comes from its first opening on.
  juniper.Send(SendChatToRoomMsg{"the chat is open", ChatMessageContentType::Text});
  AwaitLine("the chat is open", "UIChatView/roomMsgList");
  Say("on my way");
  const auto mine = [](const ReceiveChatMessageMsg& heard) { return heard.Message->Content == "on my way"; };
  EXPECT_EQ(juniper.Await<ReceiveChatMessageMsg>(mine).Message->Sender->UserId, Me().UserId());
  AwaitLine("on my way", "UIChatView/roomMsgList");
  Shut(views::UIChatView);
  AwaitLine("on my way", "UIRoomView/roomChatList");
  juniper.Disconnect();
  juniper.AwaitDisconnection();
  juniper.ForgetUnread();
}

TEST_F(ChatJourney, AFightsChatCarriesPhrasesAndEmojiToAll) {
  Play();
  StartMatch("Map_Fun_Solo_Props");
  Click("UILinePVPFightView/phrases");
  Click("UILinePVPFightView/phrases");  // shut again
  Click("UILinePVPFightView/phrases");
  const auto phrases = driver->Get("UILinePVPFightView").GetComponentsInChildren<ChatPhraseData>();
  ASSERT_FALSE(phrases.empty());
  driver->Click(phrases.front()->GetNode());
  Await([this] { return driver->Get<FightChatPnl>("UILinePVPFightView/fightChatPnl").HistoryCount() == 1; },
        "the phrase in the history");
  Click("UILinePVPFightView/emoji");
  const auto cells = driver->Get("UILinePVPFightView").GetComponentsInChildren<EmojiItem>();
  driver->Click(cells.at(1)->GetNode());
  Await([this] { return driver->Get<FightChatPnl>("UILinePVPFightView/fightChatPnl").HistoryCount() == 2; },
        "the emoji in the history");
  Click("UILinePVPFightView/history");
  Photograph("UILinePVPFightView-chat");
  Escape();
}

TEST_F(ChatJourney, ALastStandsChatOpensBelowItsTopBar) {
  Play();
  StartMatch("Map_LastStand", views::UILastStandFightView);
  Click("UILastStandFightView/phrases");
  const auto phrases = driver->Get("UILastStandFightView").GetComponentsInChildren<ChatPhraseData>();
  ASSERT_FALSE(phrases.empty());
  driver->Click(phrases.back()->GetNode());
  Await([this] { return driver->Get<FightChatPnl>("UILastStandFightView/fightChatPnl").HistoryCount() == 1; },
        "the phrase in the history");
  EXPECT_FALSE(driver->Find("UILastStandFightView/phrasePanel"));  // the send shut the picker
  Photograph("UILastStandFightView-chat");
  Escape(views::UILastStandFightView);
}

struct RacingChatJourney : ChatJourney {
  RacingChatJourney() : ChatJourney(300) {}
};

TEST_F(RacingChatJourney, TheFightsChatTellsWhoTakesTheLead) {
  Play();
  StartMatch("Map_Fun_Solo_Props");
  const std::string text = Language::GetText("FirstPlayerChanged");
  const std::string overtaken = text.substr(text.find("overtaken"), 9);  // a word of it: the lines keep no spaces
  Click("UILinePVPFightView/history");
  Await(
      [this, &overtaken] {
        for (const auto& line : driver->Get("UILinePVPFightView/historyRows").GetComponentsInChildren<Label>())
          if (line->Text().find(overtaken) != std::string::npos) return true;
        return false;
      },
      "a lead line", 30);
  Photograph("UILinePVPFightView-lead");
  Escape();
}

}  // namespace
}  // namespace client
