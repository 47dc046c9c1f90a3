/*
 * Drives the chat hub with lines and notices from a scripted server and checks where they end up:
 * in channels, in filters registered by chat type, in histories and in unread counts.
 * ChatController picks the receivers by the bits of a line's type; the family channel's own news
 * lines are the exception and go straight to its history. Channels, hub and managers are shared
 * instances, so FamilyChatTest takes its family away again when a test ends. The last test covers
 * turning emoji content into text.
 */
#include "client/chat/ChatController.h"

#include <gmock/gmock.h>

#include "appcore/managers/progression/MissionManager.h"
#include "client/chat/ChatFixture.h"
#include "client/chat/EmojiParse.h"
#include "client/chat/FamilyChatChannel.h"
#include "client/chat/FightChatChannel.h"
#include "client/chat/RoomChatChannel.h"
#include "client/chat/SendWorldChatMsgMission.h"
#include "client/chat/SystemChatChannel.h"
#include "client/chat/WorldChatChannel.h"
#include "common/timers/ServerTimestamp.h"
#include "models/general/EC.h"
#include "models/progression/Mission.h"
#include "models/social/family/Family.h"
#include "serialisation/progression/MissionMessages.h"
#include "serialisation/social/CommunityMessages.h"

namespace client::testing {
namespace {

using models::ChatType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps what it hears in order, so repeated or missing calls show in heard.
struct CountingFilter : Object, IChatTypeFilter {
  explicit CountingFilter(ChatType flag) : flag(flag) {}
  ChatType Flag() const override { return flag; }
  void OnRecvMessage(const ChatLine& line) override { heard.push_back(line->Content); }

  ChatType flag;
  std::vector<std::string> heard;
};

struct ChatControllerTest : ChatFixture {
  ChatController& hub = ChatController::Instance();
  Heard heard;

  void Notice(WorldNotificationType type, const std::string& text) {
    server.Deliver(ReceiveWorldNotificationMsg{type, text, 0});
  }
};

TEST_F(ChatControllerTest, AWorldNoticeGoesToTheChannelsOfItsBitsThenToTheFilters) {
  CountingFilter both(ChatType::World | ChatType::System), fight(ChatType::Fight);
  hub.RegisterChatTypeFilter(both);
  hub.RegisterChatTypeFilter(fight);
  heard.Follow(WorldChatChannel::Instance().OnRecvMessage, "world:");
  heard.Follow(SystemChatChannel::Instance().OnRecvMessage, "system:");
  std::vector<ChatType> types;
  WorldChatChannel::Instance().OnRecvMessage.Add(this, [&](const ChatLine& line) { types.push_back(line->ChatType); });

  // Undefine and System notices reach neither a channel nor a filter here, so nothing of these two
  // may appear in the lists below.
  Notice(WorldNotificationType::Undefine, "nothing");
  Notice(WorldNotificationType::System, "the broadcast bar's");
  Notice(WorldNotificationType::SystemNotification, "a");
  Notice(WorldNotificationType::WorldNotification, "b");
  // Notification goes to both channels, world first, yet the filter that asks for both types hears
  // the line once.
  Notice(WorldNotificationType::Notification, "c");

  EXPECT_THAT(heard.lines, ElementsAre("system:a", "world:b", "world:c", "system:c"));
  EXPECT_THAT(both.heard, ElementsAre("a", "b", "c"));
  EXPECT_THAT(fight.heard, IsEmpty());
  // These were recorded at the world channel, so a is absent; a line for two channels keeps both
  // bits in its type.
  EXPECT_THAT(types, ElementsAre(ChatType::World, ChatType::World | ChatType::System));
  EXPECT_EQ(SystemChatChannel::Instance().HistoryRecords().back()->Sender->UserId, 0);
}

TEST_F(ChatControllerTest, TheSystemChannelKeepsTheLastHundredAndReplaysThemOldestFirst) {
  for (int i = 1; i <= 101; ++i) Notice(WorldNotificationType::SystemNotification, std::to_string(i));
  // Following starts after the notices, so heard holds just the replay: 101 less the dropped first
  // one.
  heard.Follow(SystemChatChannel::Instance().OnRecvMessage);
  SystemChatChannel::Instance().RecoverMessages();
  ASSERT_EQ(heard.lines.size(), 100u);
  EXPECT_EQ(heard.lines.front(), "2");
  EXPECT_EQ(heard.lines.back(), "101");
}

TEST_F(ChatControllerTest, AFilterHearsOnceForEachRegistrationAndAGoneOneIsForgotten) {
  CountingFilter twice(ChatType::Room);
  // Two registrations count separately: the first line is heard twice, the second once after one
  // removal, the third not at all.
  hub.RegisterChatTypeFilter(twice);
  hub.RegisterChatTypeFilter(twice);
  {
    CountingFilter gone(ChatType::Room);
    // This filter goes out of scope while still registered, so the hub has to drop it before the
    // next line is passed round.
    hub.RegisterChatTypeFilter(gone);
  }
  Receive(Line(ChatType::Room, 7, "one"));
  hub.UnregisterChatTypeFilter(twice);
  Receive(Line(ChatType::Room, 7, "two"));
  hub.UnregisterChatTypeFilter(twice);
  Receive(Line(ChatType::Room, 7, "three"));
  Receive(Line(ChatType::Unkown, 7, "to nobody"));
  EXPECT_THAT(twice.heard, ElementsAre("one", "one", "two"));
}

TEST_F(ChatControllerTest, SwitchingMovesTheFocusAndAnUnknownTypeLeavesNone) {
  std::vector<std::pair<IChatChannel*, IChatChannel*>> switches;
  hub.OnSwitchChannel.Add(this,
                          [&](IChatChannel* before, IChatChannel* after) { switches.emplace_back(before, after); });
  IChatChannel* world = hub.SwitchChannel(ChatChannelType::World);
  EXPECT_EQ(world, &WorldChatChannel::Instance());
  EXPECT_TRUE(world->IsFocus());
  // Unkown is a way to leave the focus empty and logs no warning, unlike the value 9 below, which
  // has no channel.
  EXPECT_EQ(hub.SwitchChannel(ChatChannelType::Unkown), nullptr);
  EXPECT_FALSE(world->IsFocus());
  EXPECT_EQ(hub.FocusChannel(), nullptr);
  EXPECT_THAT(switches, ElementsAre(std::pair<IChatChannel*, IChatChannel*>{nullptr, world},
                                    std::pair<IChatChannel*, IChatChannel*>{world, nullptr}));
  EXPECT_THAT(log.Warnings(), IsEmpty());

  hub.AddChannel(RoomChatChannel::Instance());  // a second of its type
  EXPECT_EQ(hub.GetChatChannel(ChatChannelType::Room), &RoomChatChannel::Instance());
  EXPECT_EQ(hub.SwitchChannel(static_cast<ChatChannelType>(9)), nullptr);
  EXPECT_THAT(log.Warnings(), ElementsAre(::testing::HasSubstr("Not Exist Channel Receiver")));
}

TEST_F(ChatControllerTest, EveryChannelHandsTheCallersCompletionOn) {
  std::vector<int32_t> codes;
  const auto note = [&](int32_t code, const std::string&) { codes.push_back(code); };
  WorldChatChannel::Instance().SendMessage("hi", ChatMessageContentType::Text, note);
  RoomChatChannel::Instance().SendMessage("hi", ChatMessageContentType::Text, note);
  FightChatChannel::Instance().SendMessage("1", ChatMessageContentType::Texture, note);
  FamilyChatChannel::Instance().SendMessage("hi", ChatMessageContentType::Text, note);  // in no family
  // From here on sending fails, which the channel has to report as SendMsgFail and not leave
  // unanswered.
  server.Drop();
  WorldChatChannel::Instance().SendMessage("lost", ChatMessageContentType::Text, note);
  EXPECT_THAT(codes, ElementsAre(EC::Success, EC::Success, EC::Success, EC::NotJoinedFamily, EC::SendMsgFail));
  EXPECT_EQ(server.LastSent<SendChatToFightMsg>().ContentType, ChatMessageContentType::Texture);
  // Without a family the channel answers the caller by itself and sends nothing.
  EXPECT_THAT(server.Sent<SendChatToFamilyMsg>(), IsEmpty());
}

TEST_F(ChatControllerTest, TheWorldChatMissionCountsThePlayersOwnDeliveredLinesWhileUnlocked) {
  Start<MissionManager>();
  const auto record = New<MissionRecord>();
  record->DefineName.Set(DefineManager::Instance().GetDefines<MissionDefine>().at(0)->Name);
  record->State.Set(MissionState::Unlocked);
  SendWorldChatMsgMission mission;
  mission.Init(record);

  Receive(Line(ChatType::World, Me, "mine"));
  Receive(Line(ChatType::World, Me + 1, "someone else's"));
  Notice(WorldNotificationType::WorldNotification, "a notice");
  Receive(Line(ChatType::World, Me, "mine again"));
  record->State.Set(MissionState::Finished);
  Receive(Line(ChatType::World, Me, "too late"));
  // The two reports are for the player's first two lines; another sender, a notice and a finished
  // mission add none.
  EXPECT_EQ(server.Sent<ReportAddMissionProgressReqMsg>().size(), 2u);

  mission.UnInit();
  // The mission is unlocked again, so that only UnInit can explain why the count stays at 2.
  record->State.Set(MissionState::Unlocked);
  Receive(Line(ChatType::World, Me, "no longer heard"));
  EXPECT_EQ(server.Sent<ReportAddMissionProgressReqMsg>().size(), 2u);
}

struct FamilyChatTest : ChatControllerTest {
  FamilyChatChannel& family = FamilyChatChannel::Instance();
  FamilyManager& families = FamilyManager::Instance();
  std::vector<int32_t> counts;

  FamilyChatTest() {
    family.OnUnreadMsgCountChanged.Add(this, [this](int32_t count) { counts.push_back(count); });
    heard.Follow(family.OnRecvMessage);
  }
  // The family manager outlasts the test; without this the next one would start in a family.
  ~FamilyChatTest() override { families.SetMyFamily(nullptr); }

  // Pass Me as ownerId to make the player the owner. Only member 77 is put in the table, so the
  // player has a family but no member entry.
  void Found(int32_t ownerId) {
    const auto held = New<Family>();
    held->Name.Set("Otters");
    held->OwnerId.Set(ownerId);
    const auto member = New<FamilyMember>();
    member->UserId.Set(77);
    member->NickName.Set("Newt");
    member->Identity.Set(FamilyIdentity::Aunt);
    // The expiry lies ahead of the server clock, so that IsValidVip holds for the greeting.
    member->VipExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 3600);
    member->VipGrowth.Set(300);  // level 3
    held->FamilyMembers.Add(77, member);
    families.SetMyFamily(held);
  }
};

TEST_F(FamilyChatTest, ANewcomerToOnesOwnFamilyBringsTwoNewsLinesAndAGreetingThroughTheHub) {
  Found(Me);
  CountingFilter thumbnails(ChatType::Family);
  hub.RegisterChatTypeFilter(thumbnails);
  families.OnSystemMessageJoinFamily(families, 77, "Newt");

  ASSERT_EQ(family.HistoryRecords().size(), 3u);
  using Type = FamilyChatChannel::MessageType;
  EXPECT_EQ(family.SystemTypeOf(family.HistoryRecords()[0]), Type::JoinFamily);
  // This second news line is there because Found(Me) made the player the owner.
  EXPECT_EQ(family.SystemTypeOf(family.HistoryRecords()[1]), Type::ManageJoinFamily);
  const ChatLine& greeting = family.HistoryRecords()[2];
  EXPECT_EQ(family.SystemTypeOf(greeting), std::nullopt);
  EXPECT_EQ(greeting->Sender->UserId, 77);
  EXPECT_EQ(greeting->Sender->NickName, "Newt (Aunt)");
  EXPECT_TRUE(greeting->Sender->IsValidVip()) << "the badge that the newcomer's other lines carry";
  EXPECT_EQ(greeting->Sender->VipLevel(), 3);
  EXPECT_EQ(family.HistoryRecords()[0]->Sender->NickName, "System");
  EXPECT_THAT(thumbnails.heard, ElementsAre(greeting->Content));  // the news lines bypass the hub
  // The channel is not in focus, so news lines count as unread just as the greeting does.
  EXPECT_THAT(counts, ElementsAre(1, 2, 3));
}

TEST_F(FamilyChatTest, OnesOwnJoiningBringsNoNewsLineAndNewsWithoutAFamilyIsDropped) {
  // No family is set yet, so both notices are dropped and not kept for later: the history is still
  // empty after Found.
  families.OnSystemMessageLeaveFamily(families, 77, "Newt");
  families.OnSystemMessageFamilyVipExpired(families);
  EXPECT_THAT(heard.lines, IsEmpty());

  Found(1);
  families.OnSystemMessageJoinFamily(families, Me, "Me");
  EXPECT_EQ(family.HistoryRecords().size(), 0u);  // the player is not in the member table: no greeting either
  families.OnSystemMessageModifyIdentity(families, 77, "Newt", FamilyIdentity::Aunt, static_cast<FamilyIdentity>(99));
  // 99 has no identity name and is shown as empty text, which leaves the two spaces.
  EXPECT_THAT(heard.lines, ElementsAre("Newt is now  instead of Aunt."));
}

TEST_F(FamilyChatTest, TheFocusReadsEverythingAndTheHistoryStopsAtAHundred) {
  Found(1);
  for (int i = 1; i <= 101; ++i) Receive(Line(ChatType::Family, 77, std::to_string(i)));
  // The unread count is not capped with the history: it reads 101 while 100 lines are kept.
  EXPECT_EQ(family.UnreadMsgCount(), 101);
  EXPECT_EQ(family.HistoryRecords().size(), 100u);
  EXPECT_EQ(family.HistoryRecords().front()->Content, "2");
  counts.clear();
  hub.SwitchChannel(ChatChannelType::Family);
  hub.SwitchChannel(ChatChannelType::Family);
  Receive(Line(ChatType::Family, 77, "read at once"));
  hub.SwitchChannel(ChatChannelType::World);
  // The single 0 comes from the first switch. Switching to the same channel, receiving in focus
  // and leaving change no count, so no further event is raised.
  EXPECT_THAT(counts, ElementsAre(0));
}

TEST(EmojiParseTest, AnEmojiLineReadsAsItsPlaceholderAndAnIndexTheTableLacksAsNothing) {
  // tables has to live as long as first, which refers into the loaded table.
  support::ShippedTables tables;
  const auto& first = *EmojiParse::Emojis().at(0);
  const auto line = [](const std::string& content, ChatMessageContentType type) {
    ChatMessage message;
    message.Content = content;
    message.ContentType = type;
    return EmojiParse::GetRealMsgText(message);
  };
  const std::string last = std::to_string(EmojiParse::Emojis().size() - 1);
  EXPECT_EQ(line("0", ChatMessageContentType::Texture), "[" + first.Placeholder + "]");
  EXPECT_NE(line(last, ChatMessageContentType::Texture), "");
  // Refused are the index one past the end, a negative one, trailing characters, no digits and a
  // number too large for an integer; none of them may throw.
  for (const std::string& bad : {std::to_string(EmojiParse::Emojis().size()), std::string("-1"), std::string("1x"),
                                 std::string(""), std::string("99999999999999999999")})
    EXPECT_EQ(line(bad, ChatMessageContentType::Texture), "") << bad;
  // Text content is passed through even when it holds a placeholder; it is not looked up in the
  // table.
  EXPECT_EQ(line("[/" + first.Placeholder + "]", ChatMessageContentType::Text), "[/" + first.Placeholder + "]");
  EXPECT_EQ(line("0", static_cast<ChatMessageContentType>(5)), "");
  // The suffix is ignored in the lookup, so the name of a cloned picture still matches its table
  // entry.
  EXPECT_EQ(EmojiParse::GetPlaceholder(first.Preview + "(Clone)"), first.Placeholder);
  EXPECT_EQ(EmojiParse::GetPlaceholder("no such picture"), std::nullopt);
}

}  // namespace
}  // namespace client::testing
