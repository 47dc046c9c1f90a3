/*
 * Tests the chat view, the lobby's and the room's short chat lists and the friend list's unread
 * marks, from the player's input to the messages sent and from delivered messages to the rows
 * drawn. The fixture runs ChatController for the length of each test; Line and Entry build
 * messages and friends, Deliver hands them to the client as the server would, and Shown reads a
 * list back as strings. Controllers and channels are single instances that outlive a view, so
 * lines can arrive before a page opens or while it is hidden. Time moves only as a test steps or
 * passes it, which the send limit depends on.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <limits>

#include "appcore/managers/social/FamilyManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "client/chat/ChatController.h"
#include "client/chat/EmojiParse.h"
#include "client/chat/FamilyChatChannel.h"
#include "client/chat/PrivateChatChannel.h"
#include "client/screens/chat/ChatChannelLists.h"
#include "client/screens/chat/ChatMessageList.h"
#include "client/screens/chat/ChatTexts.h"
#include "client/screens/chat/EmojiPicker.h"
#include "client/screens/chat/PrivateChatPanel.h"
#include "client/screens/chat/UIChatView.h"
#include "client/screens/friend/FriendRows.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "common/config/ConfigManager.h"
#include "common/core/ScopeExit.h"
#include "engine/scene/Frame.h"
#include "models/data/MapManager.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Chat.h"
#include "views/Family.h"
#include "views/Friend.h"
#include "views/Lobby.h"
#include "views/Room.h"

namespace client {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Page = UIChatView::ChatViewType;

// Two senders other than the player. Where a third is needed a test takes Birch + 1, so that
// number must stay free.
constexpr int32_t Ash = 201, Birch = 202;

// The chat view, with the hub running as it does from the lobby's start.
struct ChatScreen : support::ScreenTest {
  // The base is built before this body runs and torn down after the destructor's, so the
  // controller starts and stops while the harness's player and server exist. The controller is one
  // instance for all tests, so each Init needs its UnInit.
  ChatScreen() { ChatController::Instance().Init(); }
  ~ChatScreen() override { ChatController::Instance().UnInit(); }

  // For a Texture message the content is the emoji's index written as text: "3" is the emoji at
  // index 3. An index that no emoji has, such as "99", leaves a row that shows nothing.
  static Shared<ChatMessage> Line(int32_t from, const std::string& name, const std::string& content,
                                  ChatType type = ChatType::World,
                                  ChatMessageContentType kind = ChatMessageContentType::Text) {
    auto line = New<ChatMessage>();
    line->ChatType = type;
    line->Sender->UserId = from;
    line->Sender->NickName = name;
    line->Content = content;
    line->ContentType = kind;
    return line;
  }

  // The entry is seen from the player's side: UserId is his own id and FriendId the other's. The
  // same id also goes into Info, which carries the name and whether the friend is online.
  static Shared<Friend> Entry(int32_t id, const std::string& name, bool isOnline = true) {
    auto entry = New<Friend>();
    entry->UserId.Set(Me);
    entry->FriendId.Set(id);
    entry->State.Set(FriendState::Normal);
    entry->Info.Set(New<PlayerInfo>(PlayerInfo{.UserId = id, .NickName = name, .IsOnline = isOnline}));
    return entry;
  }

  // The userId matters on the friend page, where it chooses whose talk opens; with 0 that page
  // asks the player to pick a friend. The page is set before Settle, so the view comes to rest on
  // the page asked for.
  UIChatView& OpenOn(Page page, int32_t userId = 0) {
    auto& view = *UIViewManager::ShowView<UIChatView>(views::UIChatView);
    view.SetType(page, userId);
    Settle();
    return view;
  }

  // Quickly, as a player does: the send limit counts the frames' time.
  void Say(const std::string& text, const std::string& input = "UIChatView/chatTextInput") {
    // The default input is the field that the world, family and room pages share. The friend page
    // has a field of its own, so a test that talks to a friend must pass that path.
    driver.Type(input + "/_input", text);
    driver.Click(input + "/send");
  }

  // The index counts the cells in the popup, and the message sent carries the same number:
  // PickEmoji(2) sends "2". An index past the last cell throws instead of clicking something else.
  void PickEmoji(int index) {
    Click("UIChatView/chatTextInput/emoji");
    const auto cells = driver.Get("UIChatView/emojiPopupFrame").GetComponentsInChildren<EmojiItem>();
    driver.Click(cells.at(index)->GetNode());
  }

  // The player, as the owner of a room of his own, on its page.
  void OpenOwnRoom() {
    // The map names its room scheme, and the scheme gives the number of teams and of members in
    // each, from which the room gets its seats. Taking the sizes from the configuration keeps the
    // room in keeping with its map.
    const auto map = MapManager::Instance().GetMapByName("Map_Room_2V2_Props");
    const auto scheme = RoomSchemeManager::Instance().GetSchemeByName(map->RoomScheme);
    auto room = New<Room>(scheme->TeamCount, scheme->MemberCountPerTeam);
    room->Id = 77;
    room->SchemeName = map->RoomScheme;
    room->MapName = map->Name;
    room->Option = New<RoomOption>(RoomOption{PropsModeOption::Have});
    // The player takes the first seat and is its owner. The room must be filled in before it is
    // delivered, and delivered before the view opens, since the reply is what puts the client into
    // the room.
    RoomMember& seat = *room->Seats().at(0);
    seat.UserId = Me;
    seat.Info = New<PlayerInfo>(PlayerInfo{.UserId = Me, .NickName = "Rowan", .IsOnline = true});
    seat.IsOwner = true;
    seat.State = RoomMemberState::NotReady;
    Deliver(JoinRoomRspMsg{EC::Success, room});
    Open(views::UIRoomView);
  }

  // The rows of a list, as what each shows: its text, or "emoji" for a playing animation, or "" for nothing.
  std::vector<std::string> Shown(std::string_view list) {
    // The wait gives the rows time to be laid out before they are read. It also counts towards the
    // send limit, so a call between two sends is not free of effect.
    Pass(200);
    std::vector<std::string> shown;
    for (const auto& row : driver.Get(list).GetComponentsInChildren<BaseChatMessageItem>()) {
      // A row may have the animation's node without using it, so the node must be active to count
      // as an emoji; its mere presence says nothing.
      const Ref<Node> emoji = row->GetNode().Find("spriteAnimPlayer");
      if (emoji && emoji->ActiveSelf()) {
        shown.push_back("emoji");
        continue;
      }
      // Kinds of rows differ in the name of their text node: "messsage" is looked for first, spelt
      // as the node is, and "text" after it. Speaker and text are joined with nothing between, so
      // the " : " in an expected "Ash : hi" has to come from the labels themselves.
      const Ref<Node> label = row->GetNode().Find("messsage");
      const Ref<Node> text = label ? label : row->GetNode().Find("text");
      const Ref<Node> speaker = row->GetNode().Find("speaker");  // of a line that names its speaker apart
      shown.push_back((speaker ? speaker->GetComponent<Label>()->Text() : "") +
                      (text && text->ActiveSelf() ? text->GetComponent<Label>()->Text() : ""));
    }
    return shown;
  }
};

TEST_F(ChatScreen, TheWorldPageSendsTypedLinesAndEmojiAndShowsWhatComesLiterally) {
  OpenOn(Page::cvtWorld);
  EXPECT_TRUE(Showing("UIChatView/chatTextInput"));

  Say("   ");
  Say("\u3000\u200b\u2800");  // wide, zero-width and braille blanks show nothing either
  Say("hello  there");
  // Typing replaces what the field held, so this text is gone when the next line is typed; it
  // would appear among the sent messages only if the loss of focus had sent it.
  driver.Type("UIChatView/chatTextInput/_input", "left, not sent");
  driver.Click("UIChatView/world");  // the field loses its focus without Return
  driver.Type("UIChatView/chatTextInput/_input", "sent by Return");
  driver.PressKey(Key::Return);
  // Picking an emoji sends the emoji alone and empties the field, so this half-typed text is
  // neither sent nor kept.
  Type("UIChatView/chatTextInput/_input", "dropped");
  PickEmoji(2);
  EXPECT_FALSE(Showing("UIChatView/emojiPopupFrame"));
  EXPECT_EQ(driver.Get<TextField>("UIChatView/chatTextInput/_input").Text(), "");
  // Seven inputs lead to three messages: the two blank lines, the line left by a click and the
  // dropped one do not go out. The two spaces inside "hello  there" are kept, so a line is not
  // tidied on its way.
  const auto sent = server.Sent<SendChatToWorldMsg>();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].Content, "hello  there");
  EXPECT_EQ(sent[0].ContentType, ChatMessageContentType::Text);
  EXPECT_EQ(sent[1].Content, "sent by Return");
  EXPECT_EQ(sent[2].Content, "2");
  EXPECT_EQ(sent[2].ContentType, ChatMessageContentType::Texture);

  // Markup in a line is shown as typed and not interpreted. The three deliveries give one row
  // each, also the one whose emoji does not exist, which is why the list ends in an empty string.
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "<b>hi</b> you")});
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "3", ChatType::World, ChatMessageContentType::Texture)});
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "99", ChatType::World, ChatMessageContentType::Texture)});
  EXPECT_THAT(Shown("UIChatView/worldMsgList"), ElementsAre("<b>hi</b> you", "emoji", ""));
}

// The player goes on typing after a send, by Return or by the button, without a click: every page's field keeps the
// keys.
TEST_F(ChatScreen, EveryPagesFieldKeepsTheKeysAfterASend) {
  Deliver(NotifyInitFriendsMsg{{Entry(Birch, "Birch")}});
  // Without a family its tab is hidden and the view falls back to the world page, so the family
  // has to be set before the first page of the loop opens.
  player->FamilyId.Set(5);
  auto family = New<Family>();
  family->SyncId.Set(9105);
  family->Name.Set("Owls");
  FamilyManager::Instance().SetMyFamily(family);
  // FamilyManager is shared between tests, so the family is taken away when the scope ends,
  // however the test leaves it.
  const ScopeExit leave([] { FamilyManager::Instance().SetMyFamily(nullptr); });
  std::vector<std::string> sent;
  const auto noteSent = [&sent](const auto& message) { sent.push_back(message.Content); };
  for (const auto& [page, input] : {std::pair{Page::cvtFamily, "UIChatView/chatTextInput"},
                                    {Page::cvtWorld, "UIChatView/chatTextInput"},
                                    {Page::cvtFriend, "UIChatView/privateChat/chatTextInput"}}) {
    SCOPED_TRACE(static_cast<int>(page));
    OpenOn(page, Birch);
    // Each page counts only its own messages. As a page sends one type of message, reading the
    // three types one after another still gives the lines in the order they were typed.
    server.ForgetSent();
    driver.Type(std::string(input) + "/_input", "one");
    driver.PressKey(Key::Return);
    // TypeOn does not click the field first, so the keys reach it only if it has kept the focus
    // after the send. The same is asked after Return and after the button, and the keypad's Enter
    // must send as Return does.
    driver.TypeOn("two");
    driver.Click(std::string(input) + "/send");
    driver.TypeOn("three");
    driver.PressKey(Key::KeypadEnter);
    sent.clear();
    std::ranges::for_each(server.Sent<SendChatToWorldMsg>(), noteSent);
    std::ranges::for_each(server.Sent<SendChatToFamilyMsg>(), noteSent);
    std::ranges::for_each(server.Sent<SendChatToPlayerMsg>(), noteSent);
    EXPECT_THAT(sent, ElementsAre("one", "two", "three"));
    EXPECT_TRUE(driver.Get<TextField>(std::string(input) + "/_input").IsFocused());
    // Three lines go out on each page, so two pages without a pause would make six, and the limit
    // lets five through at a stretch.
    Pass(2000);  // the send limit
    Shut("UIChatView");
  }
}

TEST_F(ChatScreen, ItRefusesAFastSixthLineUntilTwoSecondsHavePassed) {
  OpenOn(Page::cvtWorld);
  // No time passes between the six lines, so all of them fall into one window: five go out, and
  // the sixth gives a toast instead.
  for (int line = 1; line <= 6; ++line) Say(Format("line {0}", line));
  EXPECT_EQ(server.Sent<SendChatToWorldMsg>().size(), 5u);
  EXPECT_THAT(toasts, ElementsAre(Language::SendFrequentlyMsg()));
  // The first second is not enough and the second one is. The refused attempt in between does not
  // start the wait again, or the line after the next pause would be refused as well.
  Pass(1000);
  Say("still too soon");
  EXPECT_EQ(server.Sent<SendChatToWorldMsg>().size(), 5u);
  Pass(1000);
  Say("now again");
  EXPECT_EQ(server.Sent<SendChatToWorldMsg>().back().Content, "now again");

  Deliver(SendChatFailMsg{EC::ChatSendTooFrequently});
  // The three toasts are those of the sixth line, of "still too soon" and of the refusal that the
  // server sends here.
  EXPECT_EQ(toasts.size(), 3u);
}

// A line refused, at once by the send limit or by the server's cooldown a moment later, is not lost: it is in its
// field to be sent again, unless the player has typed on or the refusal is another's.
TEST_F(ChatScreen, ARefusedLineComesBackToItsFieldToBeSentAgain) {
  // The field is looked up and read anew at each call, so every check sees the text as it is then.
  const auto field = [this] { return driver.Get<TextField>("UIChatView/chatTextInput/_input").Text(); };
  OpenOn(Page::cvtWorld);
  for (int line = 1; line <= 6; ++line) Say(Format("line {0}", line));
  EXPECT_EQ(field(), "line 6");
  Pass(2000);

  // The field empties as soon as the line is sent, before the server has answered. The refusal
  // then puts the text back, and the button alone sends it again, without any typing.
  Say("too soon for the server");
  EXPECT_EQ(field(), "");
  Deliver(SendChatFailMsg{EC::ChatSendTooFrequently});
  EXPECT_EQ(field(), "too soon for the server");
  driver.Click("UIChatView/chatTextInput/send");
  EXPECT_EQ(server.Sent<SendChatToWorldMsg>().back().Content, "too soon for the server");

  Pass(2000);
  Say("refused");
  // What the player has typed since the send wins: putting the refused line back would overwrite
  // it.
  driver.TypeOn("typed on");
  Deliver(SendChatFailMsg{EC::ChatSendTooFrequently});
  EXPECT_EQ(field(), "typed on");

  Type("UIChatView/chatTextInput/_input", "");
  Pass(2000);
  PickEmoji(1);
  Deliver(SendChatFailMsg{EC::InvalidArg});
  EXPECT_EQ(field(), "");  // an emoji is no line to edit
  Say("accepted");
  // The refusal as delivered here holds a code and no text, so it cannot say which line it means.
  // After eleven seconds it is no longer taken to be about "accepted", and the field stays empty.
  Pass(11000);
  Deliver(SendChatFailMsg{EC::ChatSendTooFrequently});  // long after: some other line's
  EXPECT_EQ(field(), "");
}

// A line that the server refuses once the player has gone to another page stays out of the field that the pages share,
// where it would go to that page's chat: only the chat that it was typed in takes it back.
TEST_F(ChatScreen, ARefusedLineComesBackOnlyToTheChatItWasTypedIn) {
  player->FamilyId.Set(5);
  auto family = New<Family>();
  family->SyncId.Set(9105);
  family->Name.Set("Owls");
  FamilyManager::Instance().SetMyFamily(family);
  const ScopeExit leave([] { FamilyManager::Instance().SetMyFamily(nullptr); });
  const auto field = [this] { return driver.Get<TextField>("UIChatView/chatTextInput/_input").Text(); };
  OpenOn(Page::cvtWorld);
  Say("for the world");
  // The family page uses the same field as the world page, so a refused line put back without
  // regard to the page would now stand ready to go to the family.
  driver.Click("UIChatView/family");
  Deliver(SendChatFailMsg{EC::ChatSendTooFrequently});
  EXPECT_EQ(field(), "");
  // Pressing send on the empty field proves that no text is waiting there unseen: no message to
  // the family goes out.
  driver.Click("UIChatView/chatTextInput/send");
  EXPECT_TRUE(server.Sent<SendChatToFamilyMsg>().empty());

  driver.Click("UIChatView/world");
  Pass(2000);
  // The counterpart: the refusal arrives while the world page is still open, and the line comes
  // back as usual.
  Say("for the world again");
  Deliver(SendChatFailMsg{EC::ChatSendTooFrequently});
  EXPECT_EQ(field(), "for the world again");
}

TEST_F(ChatScreen, AListKeepsItsLimitAndShowsWhatCameWhileItWasHiddenOnceItOpens) {
  for (int line = 1; line <= 101; ++line) Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", Format("line {0}", line))});
  OpenOn(Page::cvtWorld);
  // This reference is used after the view is shut and opened again, so it relies on the view being
  // hidden and its list kept.
  const auto& list = driver.Get<ChatMessagesScrollList>("UIChatView/worldMsgList");
  ASSERT_EQ(list.Count(), 100);
  EXPECT_EQ(list.Rows().front().Message->Content, "line 2");
  Shut("UIChatView");

  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "while you were away")});
  // A hidden list does not take in the new line; it catches up at the next opening. The count is
  // then still 100, so an older line has made room for it.
  EXPECT_EQ(list.Rows().back().Message->Content, "line 101");
  OpenOn(Page::cvtWorld);
  Pass(200);
  EXPECT_EQ(list.Count(), 100);
  EXPECT_EQ(list.Rows().back().Message->Content, "while you were away");
}

// A chat left open keeps the frame loop asleep, and wakes it for a new line only until that line has scrolled in.
TEST_F(ChatScreen, AStillChatLetsTheFrameLoopSleep) {
  for (int line = 1; line <= 30; ++line) Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", Format("line {0}", line))});
  OpenOn(Page::cvtWorld);
  // Counts the steps after which the frame loop would not sleep: IsStill is read after each step,
  // and its negation adds 1 for an awake frame and 0 for a still one.
  const auto awakeFrames = [&](int frames) {
    int awake = 0;
    for (int frame = 0; frame < frames; ++frame) {
      driver.Step();
      awake += !engine::Frame::IsStill();
    }
    return awake;
  };
  // Opening the view moves things for a while, so the count starts only once that is over.
  Pass(3000);
  EXPECT_EQ(awakeFrames(60), 0);

  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "one more")});
  Pass(1000);
  // The 30 lines have the indexes 0 to 29, so the new one is at 30. A hidden share of 0 means that
  // all of it is in sight, so the stillness that follows is not that of a list which failed to
  // scroll.
  EXPECT_EQ(driver.Get<RecyclingList>("UIChatView/worldMsgList").HiddenShare(30), 0) << "the new line has scrolled in";
  EXPECT_EQ(awakeFrames(60), 0);
}

TEST_F(ChatScreen, APageWhoseTabIsHiddenOpensTheWorldsInstead) {
  // The player has neither room nor family here, so both tabs are hidden. The channel in focus
  // must follow the page that is really shown, or a typed line would be meant for a room that is
  // not there.
  OpenOn(Page::cvtRoom);
  EXPECT_FALSE(Showing("UIChatView/room"));
  EXPECT_FALSE(Showing("UIChatView/family"));
  EXPECT_TRUE(Showing("UIChatView/worldMsgList"));
  EXPECT_TRUE(Showing("UIChatView/chatTextInput"));
  EXPECT_EQ(ChatController::Instance().FocusChannel()->ChannelType(), ChatChannelType::World);

  Shut("UIChatView");
  // With the view shut no channel has the focus, so lines that arrive then are not taken as read
  // on sight.
  EXPECT_EQ(ChatController::Instance().FocusChannel(), nullptr);
}

TEST_F(ChatScreen, TheNewsPageShowsNoticesAndNoInput) {
  // Of the four deliveries the news page keeps one: the System type is not for the chat, the
  // player's line belongs to the world, and the second telling repeats the first. The world page
  // lists two rows, as equal text from a player is no repeat of a notice. The repeat does not move
  // the notice down either.
  Deliver(ReceiveWorldNotificationMsg{WorldNotificationType::Notification, "Servers restart at noon", 0});
  Deliver(ReceiveWorldNotificationMsg{WorldNotificationType::System, "not for the chat", 0});
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "Servers restart at noon")});  // a player may say it too
  Deliver(
      ReceiveWorldNotificationMsg{WorldNotificationType::Notification, "Servers restart at noon", 0});  // told again
  OpenOn(Page::CvtSystem);
  EXPECT_FALSE(Showing("UIChatView/chatTextInput"));
  EXPECT_THAT(Shown("UIChatView/systemMsgList"), ElementsAre("System : Servers restart at noon"));
  Click("UIChatView/world");
  EXPECT_THAT(Shown("UIChatView/worldMsgList"),
              ElementsAre("System : Servers restart at noon", "Servers restart at noon"));
}

TEST_F(ChatScreen, AFriendsTalkOpensOnTheirLinesAndSendsToThem) {
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, "Ash"), Entry(Birch, "Birch")}});
  Deliver(ReceiveChatMessageMsg{Line(Birch, "Birch", "are you there?", ChatType::Player)});
  OpenOn(Page::cvtWorld);
  // A friend's line that arrives while no talk is open raises the hint on the other pages; opening
  // the talk with that friend clears it.
  EXPECT_TRUE(Showing("UIChatView/privateNewMsgHint"));
  Shut("UIChatView");

  OpenOn(Page::cvtFriend, Birch);
  EXPECT_FALSE(Showing("UIChatView/privateNewMsgHint"));
  EXPECT_THAT(Shown("UIChatView/messagesList"), ElementsAre("are you there?"));
  EXPECT_TRUE(Showing("UIChatView/privateChat/chatTextInput"));
  Say("yes!", "UIChatView/privateChat/chatTextInput");
  const auto sent = server.Sent<SendChatToPlayerMsg>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReceiverId, Birch);
  // Nothing is delivered after the send, so the player's own line is in the list by the client's
  // doing and does not wait for the server.
  EXPECT_THAT(Shown("UIChatView/messagesList"), ElementsAre("are you there?", "yes!"));
}

// A talk that begins again, as after a restart, shows the lines of its file: on the row, and in the list once chosen.
TEST_F(ChatScreen, ATalkBegunAgainOpensOnTheLinesOfItsFile) {
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, "Ash"), Entry(Birch, "Birch")}});
  for (int line = 1; line <= 3; ++line)
    Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", Format("line {0}", line), ChatType::Player)});
  // Dropping the session and making it anew leaves no lines in memory, so those that show
  // afterwards must have been read back from the file.
  PrivateChatChannel::Instance().RemoveSession(Ash);
  PrivateChatChannel::Instance().GetOrAddSession(Ash);

  OpenOn(Page::cvtWorld);
  Click("UIChatView/friends");
  const auto rows = driver.Get("UIChatView/privateChat").GetComponentsInChildren<ChatFriendItem>();
  // The row is found by the friend's id and not by its place, as the order of the friends is not
  // what is tested. The check that follows guards the uses of the iterator.
  const auto ash = std::ranges::find_if(rows, [](const auto& row) { return row->GetFriend()->FriendId() == Ash; });
  ASSERT_NE(ash, rows.end());
  const auto labels = (*ash)->GetNode().GetComponentsInChildren<Label>();
  EXPECT_TRUE(std::ranges::any_of(labels, [](const auto& label) { return label->Text() == "line 3"; }));
  EXPECT_TRUE(Shows(Language::GetText("ChatPickFriend"), "UIChatView/privateChat"));
  driver.Click((*ash)->GetNode());
  Settle();
  EXPECT_THAT(Shown("UIChatView/messagesList"), ElementsAre("line 1", "line 2", "line 3"));
  EXPECT_TRUE(Showing("UIChatView/privateChat/chatTextInput"));
  Shut("UIChatView");

  // An empty talk and no talk chosen are two states with a text each: Birch is chosen but has no
  // lines, so the prompt to pick a friend must not appear.
  OpenOn(Page::cvtFriend, Birch);  // no line yet
  EXPECT_TRUE(Shows(Language::GetText("NoChatMsg"), "UIChatView/messagesList"));
  EXPECT_FALSE(Shows(Language::GetText("ChatPickFriend"), "UIChatView/messagesList"));
}

// The card that a friend's head opens lies over the chat: its Chat turns the open view to that talk.
TEST_F(ChatScreen, ACardsChatOverTheOpenChatShowsThatTalk) {
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, "Ash"), Entry(Birch, "Birch")}});
  Deliver(ReceiveChatMessageMsg{Line(Birch, "Birch", "are you there?", ChatType::Player)});
  OpenOn(Page::cvtFriend);
  EXPECT_TRUE(Shows(Language::GetText("ChatPickFriend"), "UIChatView/privateChat"));
  const auto rows = driver.Get("UIChatView/privateChat").GetComponentsInChildren<ChatFriendItem>();
  const auto birch = std::ranges::find_if(rows, [](const auto& row) { return row->GetFriend()->FriendId() == Birch; });
  ASSERT_NE(birch, rows.end());
  driver.Click(*(*birch)->GetNode().Find("headIcon"));
  Settle();
  // The card asks for the player's data, so the reply is delivered before its chat button is used.
  Deliver(GetPlayerInfoRspMsg{0, New<PlayerInfo>(PlayerInfo{.UserId = Birch, .NickName = "Birch", .IsOnline = true})});
  Click("UIPlayerInfoView/m_btnChat");
  Settle();
  EXPECT_FALSE(Showing("UIPlayerInfoView"));
  // The click must do two things: close the card, which lies on top, and turn the chat beneath
  // from no choice to Birch's talk, with its lines and its field.
  EXPECT_THAT(Shown("UIChatView/messagesList"), ElementsAre("are you there?"));
  EXPECT_TRUE(Showing("UIChatView/privateChat/chatTextInput"));

  ChatController::OpenChat(ChatChannelType::World);  // the room's or the lobby's shortcut, while it is open
  Settle();
  EXPECT_FALSE(Showing("UIChatView/privateChat"));
  EXPECT_TRUE(Showing("UIChatView/chatTextInput"));
}

TEST_F(ChatScreen, ATalkWithSomeoneWhoIsNoFriendShowsNothing) {
  // No friend has the id 777. A session is made for it all the same, so the view has to go by the
  // friend list, not by the session, when it decides whether there is a talk to show.
  OpenOn(Page::cvtFriend, 777);
  EXPECT_NE(PrivateChatChannel::Instance().GetSession(777), nullptr);
  EXPECT_FALSE(Showing("UIChatView/privateChat/chatTextInput"));
  EXPECT_TRUE(Showing("UIChatView/noTalk"));
}

TEST(ChatRowText, ShowsAValidStartOfBoundedLengthAndMarksWhereItCutsIt) {
  // Each of these characters takes two bytes in UTF-8. A limit that counted bytes would cut this
  // text halfway, so the case shows that characters are counted.
  std::string longest;
  for (int32_t count = 0; count < MaxChatRowCharacters; ++count) longest += "\u00e9";
  // Each pair holds a text and what a row shows of it. The text is cut at the first invalid
  // sequence, and what follows is dropped even if valid: "ok\xff then" becomes "ok" and an
  // ellipsis. A text of just the greatest length stays as it is; with one more character it keeps
  // its full length and gains the ellipsis.
  for (const auto& [text, shown] : std::vector<std::pair<std::string, std::string>>{
           {"", ""},
           {"see you  there", "see you  there"},                      // a row that wraps breaks between its words
           {"ok\xff then", "ok\u2026"},                               // not UTF-8
           {"a\xc0\xafz", "a\u2026"},                                 // an overlong slash
           {"a\xed\xa0\x80z", "a\u2026"},                             // a surrogate
           {"a\xe2\x82", "a\u2026"},                                  // cut inside a character
           {"\xf0\x9f\x98\x80\xf4\x90\x80\x80", "\U0001f600\u2026"},  // past the last character
           {longest, longest},
           {longest + "\U0001f600", longest + "\u2026"}})
    EXPECT_EQ(ChatRowText(text), shown) << text.size();
}

// A VIP's name leaves room for the badge, and reads whole beside it on the player's own rows and on others'.
TEST_F(ChatScreen, AVipsNameReadsWholeBesideTheBadge) {
  OpenOn(Page::cvtWorld);
  // The player's own rows and those of others are both covered, with one line from each.
  for (const int32_t from : {Me, Ash}) {
    auto line = Line(from, "Ada Quill (Head)", "Come and play a round with us.");
    // The latest time that the field can hold keeps the membership from having run out, whatever
    // the clock says.
    line->Sender->VipExpiredTimestamp = std::numeric_limits<int32_t>::max();
    line->Sender->VipGrowth = 10;
    Deliver(ReceiveChatMessageMsg{line});
  }
  Pass(200);
  int names = 0;
  for (const auto& row : driver.Get("UIChatView/worldMsgList").GetComponentsInChildren<BaseChatMessageItem>()) {
    const Ref<Node> name = row->GetNode().Find("_nicknameLabel");
    // Rows without a visible name label are passed over, so the count after the loop is needed:
    // without it the test would also pass if no name had been shown at all.
    if (!name || !name->ActiveInHierarchy()) continue;
    ++names;
    // The spaces of the name are drawn as no-break spaces, which keep it on one line; compared
    // with plain spaces the text would differ.
    EXPECT_EQ(name->GetComponent<Label>()->Text(), "Ada\u00a0Quill\u00a0(Head)");
    EXPECT_FALSE(name->Get("truncated").AsBool()) << "row " << names;
  }
  EXPECT_EQ(names, 2);
}

// However long a line that anyone sends, every kind of row lays out only its bounded start.
// A line sent to a friend is drawn here, not echoed by the server: it wears the sender's own badge all the same.
TEST_F(ChatScreen, AnOwnLineToAFriendShowsTheOwnMembership) {
  // The membership is set on the player's record, not on a message as for a line from the server,
  // because the client builds this line itself and must take the badge from there.
  player->VipExpiredTimestamp.Set(std::numeric_limits<int32_t>::max());
  player->VipGrowth.Set(10);
  Deliver(NotifyInitFriendsMsg{{Entry(Birch, "Birch")}});
  OpenOn(Page::cvtFriend, Birch);
  Say("hello", "UIChatView/privateChat/chatTextInput");
  Pass(200);
  const auto rows = driver.Get("UIChatView/messagesList").GetComponentsInChildren<BaseChatMessageItem>();
  ASSERT_EQ(rows.size(), 1u);
  const auto name = rows[0]->GetNode().GetComponentInChildren<NicknameLabel>();
  ASSERT_TRUE(name);
  EXPECT_TRUE(name->GetNode().Get("vip").AsBool());
}

TEST_F(ChatScreen, AMegabyteLineShowsOnlyItsBoundedStartInEveryRow) {
  // The piece is 8 bytes long, so the loop ends at exactly 1048576 bytes, after 131072 pieces.
  std::string huge;
  while (huge.size() < (1u << 20)) huge += "so long ";
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, "Ash")}});
  Open(views::UILobbyView);
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", huge, ChatType::Player)});
  // The name is as long as the text here, so the bound is tried on both.
  Deliver(ReceiveChatMessageMsg{Line(Birch, huge, huge)});
  OpenOn(Page::cvtFriend, Ash);
  // The expected text comes from the function that the rows are compared with, so its start and
  // its size are checked by themselves first; otherwise an empty or unbounded result could agree
  // with itself.
  const std::string bounded = ChatRowText(huge);
  EXPECT_EQ(bounded.substr(0, 8), "so long ");
  EXPECT_LT(bounded.size(), 1000u) << "bytes that a row lays out";
  EXPECT_THAT(Shown("UIChatView/messagesList"), ElementsAre(bounded));
  Photograph("UIChatView-long");
  Shut("UIChatView");
  OpenOn(Page::cvtWorld);
  EXPECT_THAT(Shown("UIChatView/worldMsgList"), ElementsAre(bounded));
  std::string unbroken;  // a name keeps to one line
  // Going byte by byte does no harm to the ellipsis at the end: only the byte of a plain space is
  // replaced, and no part of a longer UTF-8 character has that value.
  for (const char c : bounded) unbroken += c == ' ' ? std::string("\u00a0") : std::string(1, c);
  EXPECT_EQ(driver.Get<Label>("UIChatView/worldMsgList/nickname/_nicknameLabel").Text(), unbroken);
  Shut("UIChatView");
  // The lobby has received both huge lines too. Its texts are held only to the size of a bounded
  // row, not to one exact string.
  for (const std::string& text : driver.Texts("UILobbyView/chat/messageList"))
    EXPECT_LE(text.size(), bounded.size()) << "the lobby's shortcut";
}

TEST_F(ChatScreen, TheLobbysShortcutShowsTheLatestLinesAMarkForFriendsAndOpensTheChat) {
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, "Ash")}});
  Open(views::UILobbyView);
  EXPECT_TRUE(Shows(Language::GetText("ChatWaitingForLines"), "UILobbyView/chat"));
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "first")});
  Deliver(ReceiveChatMessageMsg{Line(Me, "Me", "second")});
  Deliver(ReceiveChatMessageMsg{Line(Birch, "Birch", "4", ChatType::World, ChatMessageContentType::Texture)});
  EXPECT_FALSE(Showing("UILobbyView/chat/hint"));
  // Three lines have come and the last two remain, each as the name of its channel and the line
  // itself, which makes four texts. The player's own line is marked "Me", and the emoji is written
  // as its placeholder in brackets, as this list draws no animation.
  EXPECT_THAT(
      driver.Texts("UILobbyView/chat/messageList"),
      ElementsAre("World", "Me : second", "World", Format("Birch : [{0}]", EmojiParse::Emojis().at(4)->Placeholder)));
  EXPECT_FALSE(Showing("UILobbyView/chat/newChatDot"));
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "psst", ChatType::Player)});
  EXPECT_TRUE(Showing("UILobbyView/chat/newChatDot"));
  Photograph("UILobbyView-chat");

  Open("UILobbyView/chat", "UIChatView");
  // The shortcut opens on the world page even though a friend's line is waiting; the dot goes out
  // only after that friend's talk has been chosen.
  EXPECT_EQ(ChatController::Instance().FocusChannel()->ChannelType(), ChatChannelType::World);
  Click("UIChatView/friends");
  driver.Click(driver.Get("UIChatView/privateChat").GetComponentsInChildren<ChatFriendItem>().at(0)->GetNode());
  Shut("UIChatView");
  EXPECT_FALSE(Showing("UILobbyView/chat/newChatDot"));
}

// The server tells its notices in turn, again and again: the lobby's shortcut, as the pages, shows a notice that they
// list once, and the broadcast bar's notices not at all.
TEST_F(ChatScreen, TheLobbysShortcutShowsANoticeToldAgainOnlyOnce) {
  Open(views::UILobbyView);
  Deliver(ReceiveWorldNotificationMsg{WorldNotificationType::Notification, "Servers restart at noon", 0});
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "see you then")});
  Deliver(ReceiveWorldNotificationMsg{WorldNotificationType::System, "not for the chat", 0});
  // The repeat neither adds a line nor moves the notice behind Ash's, and the same text sent as
  // SystemNotification counts as a repeat as well.
  Deliver(ReceiveWorldNotificationMsg{WorldNotificationType::Notification, "Servers restart at noon", 0});
  Deliver(ReceiveWorldNotificationMsg{WorldNotificationType::SystemNotification, "Servers restart at noon", 0});
  EXPECT_THAT(driver.Texts("UILobbyView/chat/messageList"),
              ElementsAre("World", "System : Servers restart at noon", "World", "Ash : see you then"));
  // A new text of that type is listed, under "System" instead of "World". As the shortcut holds
  // two lines, the older notice gives way to it.
  Deliver(ReceiveWorldNotificationMsg{WorldNotificationType::SystemNotification, "Maintenance at one", 0});
  EXPECT_THAT(driver.Texts("UILobbyView/chat/messageList"),
              ElementsAre("World", "Ash : see you then", "System", "System : Maintenance at one"));
}

// A family's or a room's lines leave the lobby's shortcut with the player, and its hint comes back when it is empty.
TEST_F(ChatScreen, TheLobbysShortcutLetsAFamilysLinesGoWithTheFamily) {
  player->FamilyId.Set(5);
  auto family = New<Family>();
  family->SyncId.Set(9106);
  FamilyManager::Instance().SetMyFamily(family);
  Open(views::UILobbyView);
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "hi all", ChatType::World)});
  Deliver(ReceiveChatMessageMsg{Line(Birch, "Birch", "family meeting!", ChatType::Family)});
  EXPECT_TRUE(Shows("family meeting!", "UILobbyView/chat/messageList"));
  // The player's record is cleared before the reply arrives, so that both agree that he has left
  // when the lines are sorted out.
  player->FamilyId.Set(0);
  Deliver(LeaveFamilyRspMsg{EC::Success});
  EXPECT_FALSE(Shows("family meeting!", "UILobbyView/chat/messageList"));
  // Only the family's line goes; the world's stays. It is also why the hint is still hidden at the
  // end, after the room's line has gone too.
  EXPECT_TRUE(Shows("Ash : hi all", "UILobbyView/chat/messageList"));

  Deliver(ReceiveChatMessageMsg{Line(Birch, "Birch", "one more?", ChatType::Room)});
  Deliver(LeaveRoomRspMsg{EC::Success});
  EXPECT_FALSE(Shows("one more?", "UILobbyView/chat/messageList"));
  EXPECT_FALSE(Showing("UILobbyView/chat/hint"));
}

TEST_F(ChatScreen, TheRoomShowsItsTalkAndOpensTheChatOnIt) {
  OpenOwnRoom();
  // A quiet room's invitation to talk stands whole in the middle of its box, also in the smallest window.
  for (const auto& [width, height] : {std::pair{1280, 720}, {800, 450}}) {
    // The layout gets time to follow the new size before anything is measured. After the loop the
    // window goes back to the larger size for the rest of the test.
    driver.Resize(width, height);
    Pass(500);
    const Rect box = driver.Get("UIRoomView/roomChatList").WorldRect();
    const auto labels = driver.Get("UIRoomView/roomChatList").GetComponentsInChildren<Label>();
    const auto hint = std::ranges::find_if(
        labels, [](const auto& label) { return label->Text() == Language::GetText("ChatRoomEmpty"); });
    ASSERT_NE(hint, labels.end());
    const Rect shown = (*hint)->GetNode().WorldRect();
    // The far corner is drawn in by one in both directions, so a text that ends right at the edge
    // of the box still counts as inside.
    EXPECT_TRUE(box.Contains(shown.Min) && box.Contains(shown.Max - Vec2{1, 1})) << width;
    EXPECT_NEAR(shown.Center().y, box.Center().y, 4) << width;
  }
  Photograph("UIRoomView-quiet");
  driver.Resize(1280, 720);

  // The own line is delivered under the name "Rowan" but must read "Me : go!": the list marks the
  // player by his id, not by the name in the message.
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "ready when  you are", ChatType::Room)});
  Deliver(ReceiveChatMessageMsg{Line(Me, "Rowan", "go!", ChatType::Room)});
  Deliver(ReceiveChatMessageMsg{
      Line(Birch, "Birch", "hello there, this is a fairly long line for everybody", ChatType::Room)});
  EXPECT_THAT(Shown("UIRoomView/roomChatList"),
              ElementsAre("Ash : ready when  you are", "Me : go!",
                          "Birch : hello there, this is a fairly long line for everybody"));
  Photograph("UIRoomView-chat");

  Open("UIRoomView/chat", "UIChatView");
  EXPECT_TRUE(Showing("UIChatView/room"));
  EXPECT_EQ(ChatController::Instance().FocusChannel()->ChannelType(), ChatChannelType::Room);
  Say("on my way");
  EXPECT_EQ(server.Sent<SendChatToRoomMsg>().at(0).Content, "on my way");
  Shut("UIChatView");

  Deliver(LeaveRoomRspMsg{EC::Success});
  // Leaving the room empties its list at once, so its talk is not carried over into a next room.
  EXPECT_THAT(Shown("UIRoomView/roomChatList"), IsEmpty());
}

// A name written from right to left stays whole at the start of its line of the room's talk, before the text, as any
// other name does; on the room's page and in the chat.
TEST_F(ChatScreen, ARightToLeftNameKeepsItsLineOfTheRoomsTalkWhole) {
  OpenOwnRoom();
  // The three lines pair a Latin name, a Hebrew one and an Arabic one that contains a space, the
  // last with a text long enough to wrap. They are sent once for the room's page and again after
  // the chat has been opened over it.
  const auto say = [this] {
    Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "ready when you are", ChatType::Room)});
    Deliver(ReceiveChatMessageMsg{Line(Birch, "\u05de\u05e8\u05d9\u05dd", "ok!", ChatType::Room)});
    Deliver(ReceiveChatMessageMsg{Line(Birch + 1, "\u0639\u0628\u062f \u0627\u0644\u0631\u062d\u0645\u0646",
                                       "ready when you are, the board is set for us", ChatType::Room)});
    Pass(500);
  };
  say();
  const auto rows = driver.Get("UIRoomView/roomChatList").GetComponentsInChildren<InRoomSimpleChatItem>();
  ASSERT_EQ(rows.size(), 3u);
  // The first row has a short Latin name and text, so its height serves as the measure of one
  // line.
  const float line = rows[0]->GetNode().WorldRect().Size().y;
  for (const auto& row : rows) {
    // Max.y is the upper edge, so equal upper edges put the name on the first line of a text that
    // wraps, where centring it on the whole text would not. Half a unit of overlap is let pass at
    // the sides.
    const Rect name = row->GetNode().Find("speaker")->WorldRect(), text = row->GetNode().Find("text")->WorldRect();
    SCOPED_TRACE(row->GetNode().Find("speaker")->GetComponent<Label>()->Text());
    EXPECT_FLOAT_EQ(name.Size().y, line) << "the name takes one line";
    EXPECT_LE(name.Max.x, text.Min.x + 0.5F) << "the name comes first";
    EXPECT_FLOAT_EQ(name.Max.y, text.Max.y) << "on the first line of the text";
  }
  EXPECT_FLOAT_EQ(rows[1]->GetNode().WorldRect().Size().y, line) << "a short line keeps to one line";
  Photograph("UIRoomView-rtl");

  Open("UIRoomView/chat", "UIChatView");
  say();
  Photograph("UIChatView-room-rtl");
  std::vector<float> names;
  for (const auto& name : driver.Get("UIChatView/roomMsgList").GetComponentsInChildren<NicknameLabel>())
    names.push_back(name->GetNode().Find("_nicknameLabel")->WorldRect().Size().y);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_THAT(names, ElementsAre(names[0], names[0], names[0])) << "one line each";
}

// A line that begins in Arabic keeps the colon beside its speaker, where every other line has it: the room's small
// list drew "Noor👍 Ready !جاهز :", its text taking the direction of its first letter.
TEST_F(ChatScreen, ALineThatBeginsInArabicKeepsTheColonBesideItsSpeaker) {
  OpenOwnRoom();
  // The empty text in the middle gives a row whose text is the colon alone; the rows before and
  // after it, one begun in Arabic and one in Latin letters, are compared with it.
  for (const std::string text : {"\u062c\u0627\u0647\u0632! Ready \U0001F44D", "", "Ready"})
    Deliver(ReceiveChatMessageMsg{Line(Ash, "Noor", text, ChatType::Room)});
  Pass(500);
  const auto rows = driver.Get("UIRoomView/roomChatList").GetComponentsInChildren<InRoomSimpleChatItem>();
  ASSERT_EQ(rows.size(), 3u);
  // Adds up the differences in red, green and blue, pixel by pixel, over as many pixels as both
  // columns have. Alpha is left out.
  const auto differ = [](const std::vector<Color>& one, const std::vector<Color>& other) {
    float sum = 0;
    for (size_t at = 0; at < std::min(one.size(), other.size()); ++at)
      sum += std::abs(one[at].r - other[at].r) + std::abs(one[at].g - other[at].g) + std::abs(one[at].b - other[at].b);
    return sum;
  };
  // Which columns carry ink where a row's text begins, over its first line, as wide as the row that says nothing: its
  // colon alone. Where the colon stands is what the behaviour decides; how its pixels shade moves with the height of
  // the line, which the fonts of the row's own text set.
  const Node& said = *rows[1]->GetNode().Find("text");
  // The width of the content is in the node's own units; the world scale turns it into the
  // screen's, in which the columns are read.
  const auto width = size_t(said.Get("contentWidth").AsNumber() * said.WorldScale().x);
  std::vector<Color> blank;
  // Walks right from the left edge of the text, one column at a time. The very first column read
  // becomes the blank against which all rows are measured, and a column has ink if it differs from
  // it by at least 1 in sum.
  const auto inked = [&](const InRoomSimpleChatItem& row) {
    const Node& text = *row.GetNode().Find("text");
    const Rect rect = text.WorldRect();
    std::vector<bool> ink;
    for (float x = rect.Min.x; ink.size() < width; ++x) {
      const auto column = driver.ColorsIn({{x, rect.Max.y - 18 * text.WorldScale().y}, {x + 1, rect.Max.y}});
      if (blank.empty()) blank = column;  // the space before the colon
      ink.push_back(differ(column, blank) >= 1);
    }
    return ink;
  };
  // This row must be read first, as it supplies the blank column. The trim then searches from the
  // back for the last column with ink: 0 1 1 0 0 becomes 0 1 1. Without any ink everything is
  // erased, which the check after it catches.
  auto colon = inked(*rows[1]);
  // Up to the end of the colon's ink, short of the space that parts it from a row's own text.
  colon.erase(std::find(colon.rbegin(), colon.rend(), true).base(), colon.end());
  ASSERT_FALSE(colon.empty());
  ASSERT_LT(colon.size(), width) << "a space after the colon";
  for (const size_t at : {0u, 2u}) {
    // Only the columns that the colon takes are compared; what lies beyond them is the row's own
    // text and differs by right.
    auto ink = inked(*rows[at]);
    ink.resize(colon.size());
    EXPECT_EQ(ink, colon) << "row " << at;
  }
  Photograph("UIRoomView-arabic-line");
}

TEST_F(ChatScreen, AFriendsRowCountsTheirUnreadLinesAndOpensTheirTalk) {
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, "Ash"), Entry(Birch, "Birch", false)}});
  Open(views::UIFriendView);
  // Searches the list anew at each call, by the id written on the row, so a row that has been
  // rebuilt or moved is still found. If there is none it throws, which ends the test instead of
  // returning a reference to nothing.
  const auto row = [this](int32_t id) -> Node& {
    for (const auto& item : driver.Get("UIFriendView").GetComponentsInChildren<UIFriendItem>())
      if (item->GetNode().Find("_id")->GetComponentInChildren<Label>()->Text() == std::to_string(id))
        return item->GetNode();
    throw std::runtime_error("no row");
  };
  EXPECT_FALSE(row(Birch).Find("m_btnChat")->ActiveSelf());  // offline
  EXPECT_FALSE(row(Ash).Find("m_unread")->ActiveSelf());

  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "hi", ChatType::Player)});
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "you there?", ChatType::Player)});
  EXPECT_TRUE(row(Ash).Find("m_unread")->ActiveSelf());
  EXPECT_TRUE(Shows("2", "UIFriendView/m_unread"));
  Photograph("UIFriendView-chat");

  // Opening the talk from the row reads its lines, so the mark of two unread lines is gone once
  // the chat is shut.
  driver.Click(*row(Ash).Find("m_btnChat"));
  Settle();
  EXPECT_THAT(Shown("UIChatView/messagesList"), ElementsAre("hi", "you there?"));
  Shut("UIChatView");
  EXPECT_FALSE(row(Ash).Find("m_unread")->ActiveSelf());
}

// Every line shows its sender as he looks now: a friend's earlier lines take the head that his row takes when he wears
// a new one, and the player's own lines follow his record.
TEST_F(ChatScreen, LinesShowTheirSendersHeadAsItIsNow) {
  // The entry is kept because the data of the changed friend is copied from it further down.
  const auto birch = Entry(Birch, "Birch");
  birch->Info()->HeadIcon = "Head_Fox";
  Deliver(NotifyInitFriendsMsg{{birch}});
  auto line = Line(Birch, "Birch", "look at me", ChatType::Player);
  line->Sender->HeadIcon = "Head_Fox";
  Deliver(ReceiveChatMessageMsg{line});
  // The player's own head is set on his standing record, not on a message, as his lines are to
  // follow that record.
  standing->HeadIcon.Set("Head_Fox");
  OpenOn(Page::cvtFriend, Birch);
  Say("nice", "UIChatView/privateChat/chatTextInput");
  Pass(200);
  const auto heads = [this] {
    std::vector<std::string> shown;
    for (const auto& head : driver.Get("UIChatView/privateChat").GetComponentsInChildren<HeadIcon>())
      shown.push_back(head->GetNode().Find("systemHeadIcon")->GetComponent<Image>()->Sprite().Name);
    return shown;
  };
  EXPECT_THAT(heads(), ElementsAre("Fox", "Fox", "Fox"));  // the friend's row, his line, the own line

  // A copy is changed, not the object that the client was given, so the new head can reach the
  // rows only through the notice. Changing the shared one would let the test pass without it.
  auto wearing = New<PlayerInfo>(*birch->Info());
  wearing->HeadIcon = "Head_Wolf";
  Deliver(NotifyFriendInfoChangedMsg{Birch, wearing});
  standing->HeadIcon.Set("Head_Wolf");
  driver.Step();
  // One step is enough for all three heads to change, with neither the view opened again nor a
  // line added. Sprite names do not follow from the icon names by one rule: "Head_Fox" shows
  // "Fox", "Head_Wolf" shows "WolfHead".
  EXPECT_THAT(heads(), ElementsAre("WolfHead", "WolfHead", "WolfHead"));
  Photograph("UIChatView-newHeads");
}

TEST_F(ChatScreen, AWelcomeInTheFamilysTalkGreetsOnceAndAnUntypedNoticeOffersNothing) {
  player->FamilyId.Set(5);
  auto family = New<Family>();
  family->SyncId.Set(9105);
  family->Name.Set("Owls");
  FamilyManager::Instance().SetMyFamily(family);
  auto welcome = New<FamilyChatChannel::FamilySystemMessage>();
  welcome->Type = FamilyChatChannel::MessageType::JoinFamily;
  welcome->Content = "Ash has joined Owls.";
  FamilyChatChannel::Instance().RecvFamilySystemMsg(welcome);
  // This one enters as a plain message of the family's chat, without a family message type. It
  // still gets a notice row, but there is nothing to greet for, so its button is hidden.
  ChatController::Instance().DoRecvMsg(Line(0, "", "an untyped notice", ChatType::Family));
  auto newcomer = New<FamilyChatChannel::FamilySystemMessage>();
  newcomer->Type = FamilyChatChannel::MessageType::ManageJoinFamily;
  newcomer->Content = "Ash is new in Owls.";
  FamilyChatChannel::Instance().RecvFamilySystemMsg(newcomer);
  OpenOn(Page::cvtFamily);
  Pass(200);
  const auto rows = driver.Get("UIChatView/familyMsgList").GetComponentsInChildren<FamilySystemNotifyMsgItem>();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows[1]->GetNode().Find("greet")->ActiveSelf());

  const auto greet = rows[0]->GetNode().Find("greet");
  driver.Click(*greet);
  // The second click on the same button must not send again: one greeting for each welcome.
  driver.Click(*greet);
  const auto sent = server.Sent<SendChatToFamilyMsg>();
  ASSERT_EQ(sent.size(), 1u);
  // Which speech is sent is left open; it only has to be one of the configured list.
  const auto speeches = ConfigManager::Instance().Get<List<std::string>>("WelcomingSpeeches.json");
  EXPECT_THAT(*speeches, Contains(std::string(sent[0].Content)));

  // The same button does something else on a ManageJoinFamily notice: it opens the family's
  // management view on its Member tab.
  driver.Click(*rows[2]->GetNode().Find("greet"));
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIFamilyManagementView));
  EXPECT_TRUE(driver.Get<Toggle>("UIFamilyManagementView/Member").IsOn());
  // The views are hidden and settled before the family is taken away, so none is left open on a
  // family that is gone.
  UIViewManager::HidAllView();
  Settle();
  FamilyManager::Instance().SetMyFamily(nullptr);
}

TEST_F(ChatScreen, ItIsPhotographedForTheGallery) {
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, "Ash"), Entry(Birch, "Birch")}});
  Deliver(ReceiveWorldNotificationMsg{WorldNotificationType::Notification, "Double coins all weekend!", 0});
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "Anyone up for a quick race?")});
  Deliver(ReceiveChatMessageMsg{Line(Me, "Me", "Sure, give me a minute")});
  Deliver(ReceiveChatMessageMsg{Line(Birch, "Birch", "1", ChatType::World, ChatMessageContentType::Texture)});
  Deliver(ReceiveChatMessageMsg{Line(Birch, "Birch",
                                     "Count me in too. The last one to the lobby buys the coffee, "
                                     "and I am not buying again!")});
  Deliver(ReceiveChatMessageMsg{Line(Ash, "Ash", "good luck!", ChatType::Player)});
  OpenOn(Page::cvtWorld);
  Pass(1000);
  Photograph(views::UIChatView);
  // The button turns the popup on and, at the second click, off again, so it does not cover the
  // pictures that follow.
  Click("UIChatView/chatTextInput/emoji");
  Photograph("UIChatView-emoji");
  Click("UIChatView/chatTextInput/emoji");

  Click("UIChatView/friends");
  driver.Click(driver.Get("UIChatView/privateChat").GetComponentsInChildren<ChatFriendItem>().at(0)->GetNode());
  Pass(1000);
  Photograph("UIChatView-friends");

  driver.Resize(800, 450);  // the smallest window that the game fills
  Pass(500);
  Photograph("UIChatView-small");
}

}  // namespace
}  // namespace client
