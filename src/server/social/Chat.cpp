#include <charconv>
#include <memory>
#include <optional>

#include "common/async/MessageLooper.h"
#include "common/config/ConfigManager.h"
#include "common/core/Strings.h"
#include "common/core/time/Clock.h"
#include "common/random/SafeRandom.h"
#include "common/timers/Timer.h"
#include "common/util/UnixTimestamp.h"
#include "common/util/UserIdHelper.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "server/core/Feature.h"
#include "server/core/Requests.h"
#include "server/core/ShareTurns.h"
#include "server/services/Contacts.h"
#include "server/services/Ledger.h"
#include "server/services/Players.h"
#include "server/social/ChatPlaces.h"
#include "server/social/ChatTuning.h"
#include "server/social/Families.h"

namespace server {
namespace {

// Chat lines, which have no answer: a line is delivered, or refused with `SendChatFailMsg`. World, room, family and
// fight lines reach everyone there, the sender too; a private line only its receiver, and a robot answers it. Nobody
// hears a line from someone they have blocked. Each sender has a budget of lines of each kind, and the world chat a
// pause besides; what strangers send one player, and the world's lines of all together, are bounded too. World notices
// come in turn from the tuning table.
class Chat : public Feature<Chat> {
 public:
  void Start() {
    Handle(&Chat::ToPlayer);
    Handle(&Chat::ToRoom);
    Handle(&Chat::ToWorld);
    Handle(&Chat::ToFamily);
    Handle(&Chat::ToFight);
    if (const int32_t interval = ChatTuning::Get().WorldNoticeInterval; interval > 0)
      m_noticeTimer.Every(interval, this, &Chat::TellNotice);
  }

 private:
  // Refuses a line that no client would send: empty, too long, or an emoji that the table lacks.
  static int32_t CheckLine(const String& content, ChatMessageContentType type) {
    if (content.empty()) return EC::InvalidArg;
    if (type == ChatMessageContentType::Texture) return IsEmojiIndex(content) ? EC::Success : EC::InvalidArg;
    if (type != ChatMessageContentType::Text) return EC::InvalidArg;
    return CheckText(content, ChatTuning::Get().MaxChatLineLength);
  }

  static bool IsEmojiIndex(const std::string& content) {
    const auto emojis = ConfigManager::Instance().TryGet<List<Shared<Emoji>>>("Emojis.json");
    size_t index = 0;
    const auto [end, failure] = std::from_chars(content.data(), content.data() + content.size(), index);
    return failure == std::errc() && end == content.data() + content.size() && emojis && index < emojis->size();
  }

  static Shared<ChatMessage> LineOf(const Player& sender, models::ChatType type, const String& content,
                                    ChatMessageContentType contentType) {
    auto line = New<ChatMessage>();
    line->ChatType = type;
    line->Sender->CopyFrom(sender);
    line->Sender->NickName = Bounded(line->Sender->NickName, MaxNickNameLength);
    line->Content = content;
    line->ContentType = contentType;
    return line;
  }

  // Sends the refusal, and returns whether the line may go.
  static bool Allow(const Player& sender, int32_t errorCode) {
    if (errorCode != EC::Success) Send(sender.UserId(), SendChatFailMsg{errorCode});
    return errorCode == EC::Success;
  }

  // A line that goes spends one of the sender's lines of its kind; a refused one spends nothing.
  int32_t Spend(const Player& sender, models::ChatType type) {
    const ChatTuning& tuning = ChatTuning::Get();
    const int64_t now = Clock::MonotonicMilliseconds();
    Window& spent = m_spent[{sender.UserId(), type}];
    if (spent.CountAt(now) >= tuning.LinesPerSender) return EC::ChatSendTooFrequently;
    spent.Add(now, tuning.SenderWindow);
    return EC::Success;
  }

  // Not to robots, and not to those who have blocked the sender, who is not told.
  static void Deliver(const Player& sender, const std::vector<int32_t>& userIds, const Shared<ChatMessage>& line) {
    const ReceiveChatMessageMsg message{line};
    for (const int32_t userId : userIds)
      if (!UserIdHelper::IsRobot(userId) && !Contacts::Instance().HasBlocked(userId, sender.UserId()))
        Send(userId, message);
  }

  void ToPlayer(Player& player, const SendChatToPlayerMsg& request) {
    const int32_t receiverId = request.ReceiverId;
    const auto receiver = receiverId != player.UserId() ? Players::Instance().Find(receiverId) : nullptr;
    int32_t code = CheckLine(request.Content, request.ContentType);
    if (code == EC::Success && !receiver) code = EC::PlayerNotExists;
    if (code == EC::Success && !receiver->IsRobot() && !Sessions::Instance().Find(receiverId))
      code = EC::ChatReceiverOffline;
    const bool stranger = receiver && !receiver->IsRobot() && !IsFriend(receiverId, player.UserId());
    if (code == EC::Success && stranger) code = RoomForStranger(player.UserId(), receiverId);
    if (code == EC::Success) code = Spend(player, models::ChatType::Player);
    if (!Allow(player, code)) return;
    if (stranger) SpendStranger(player.UserId(), receiverId);
    // A blocked sender is not told: to them the line went as any other.
    if (!Contacts::Instance().HasBlocked(receiverId, player.UserId()))
      Send(receiverId,
           ReceiveChatMessageMsg{LineOf(player, models::ChatType::Player, request.Content, request.ContentType)});
    if (receiver->IsRobot()) LetRobotAnswer(receiverId, player.UserId());
  }

  static bool IsFriend(int32_t userId, int32_t otherId) {
    return Contacts::Instance().StateOf(userId, otherId) == FriendState::Normal;
  }

  // What those who are not his friends send one player is bounded in all and from each, so that a crowd of strangers
  // cannot flood him, while his friends' lines reach him as ever. A line refused so spends nothing.
  int32_t RoomForStranger(int32_t senderId, int32_t receiverId) {
    const ChatTuning& tuning = ChatTuning::Get();
    const int64_t now = Clock::MonotonicMilliseconds();
    const StrangersLines* all = m_strangersTo.Find(receiverId, now);
    const StrangersLines* own = m_strangerPairs.Find({senderId, receiverId}, now);
    if (all && all->CountAt(now) >= tuning.StrangersLinesPerReceiver) return EC::ChatSendTooFrequently;
    if (own && own->CountAt(now) >= tuning.LinesPerStranger) return EC::ChatSendTooFrequently;
    return EC::Success;
  }

  void SpendStranger(int32_t senderId, int32_t receiverId) {
    const int64_t now = Clock::MonotonicMilliseconds();
    const int32_t window = ChatTuning::Get().SenderWindow;
    m_strangersTo.FindOrAdd(receiverId, now).Add(now, window);
    m_strangerPairs.FindOrAdd({senderId, receiverId}, now).Add(now, window);
  }

  void LetRobotAnswer(int32_t robotId, int32_t userId) {
    const ChatTuning& tuning = ChatTuning::Get();
    if (tuning.RobotReplies.empty()) return;
    // One answer at a time: a robot that has one on the way says nothing more.
    if (!m_answering.insert({robotId, userId}).second) return;
    MessageLooper::Instance().DelayPost(tuning.RobotReplyDelay, this, [this, robotId, userId] {
      m_answering.erase({robotId, userId});
      const auto robot = Players::Instance().Find(robotId);
      const auto& answers = ChatTuning::Get().RobotReplies;
      if (!robot || answers.empty()) return;
      const std::string text = SafeRandom::Instance().Range(answers);
      Send(userId, ReceiveChatMessageMsg{LineOf(*robot, models::ChatType::Player, text, ChatMessageContentType::Text)});
    });
  }

  void ToRoom(Player& player, const SendChatToRoomMsg& request) {
    ToPlace(player, models::ChatType::Room, ChatPlaces::Instance().RoomOf(player.UserId()), EC::NotFoundRoom,
            request.Content, request.ContentType);
  }

  void ToFight(Player& player, const SendChatToFightMsg& request) {
    ToPlace(player, models::ChatType::Fight, ChatPlaces::Instance().FightOf(player.UserId()), EC::NotFighting,
            request.Content, request.ContentType);
  }

  // A room's or a fight's line, to those who are there; one who is in no such place is refused with `notThere`.
  void ToPlace(const Player& player, models::ChatType type, const std::optional<std::vector<int32_t>>& hearers,
               int32_t notThere, const String& content, ChatMessageContentType contentType) {
    int32_t code = CheckLine(content, contentType);
    if (code == EC::Success && !hearers) code = notThere;
    if (code == EC::Success) code = Spend(player, type);
    if (!Allow(player, code)) return;
    Deliver(player, *hearers, LineOf(player, type, content, contentType));
  }

  // A world line reaches everyone in the game, so what each player is sent grows with the lines of all: they take their
  // turns in all (`ShareTurns`), shared by source group, address and account, seasoned accounts first. A line whose
  // turn has not come waits, holding its connection's later requests, so that the ping that the client sends after it
  // still tells it the line's fate. One that gives way or waits too long is refused to its sender, who has his text
  // back: sent to fewer, it would tell him nothing, and give each listener a world of his own.
  void ToWorld(Player& player, const SendChatToWorldMsg& request) {
    const DateTime now = DateTime::Now();
    const auto last = m_lastWorldLine.find(player.UserId());
    const bool resting =
        last != m_lastWorldLine.end() && now < last->second + TimeSpan::FromSeconds(Misc::Get()->CdOfSendChatToWorld);
    int32_t code = CheckLine(request.Content, request.ContentType);
    if (code == EC::Success && resting) code = EC::ChatSendTooFrequently;
    const Ref<Session> session = Sessions::Instance().Find(player.UserId());
    if (code == EC::Success && !session) code = EC::SystemBusy;
    if (!Allow(player, code)) return;
    // Answered within `Take` when its turn is due at once; else later, once the connection is held.
    const auto atOnce = std::make_shared<std::optional<bool>>();
    const auto taking = std::make_shared<bool>(true);
    m_worldTurns.Take({player.UserId(), session->Address(), session->Seasoned},
                      [this, session, request, atOnce, taking, now](bool granted) {
                        if (*taking) {
                          *atOnce = granted;
                          return;
                        }
                        // From a turn of its own, as `Take` may grant it while it serves another's request.
                        MessageLooper::Instance().Post(
                            this, [=, this] { SayHeld(session, request, granted, now); }, "WorldLine");
                      });
    *taking = false;
    if (*atOnce) return SayToWorld(player, request, **atOnce, now);
    Requests::Instance().Hold(*session);
  }

  void SayHeld(const Ref<Session>& session, const SendChatToWorldMsg& request, bool granted, DateTime asked) {
    if (!session) return;
    Requests::Instance().Resume(*session, request, [&] {
      if (session->Player) SayToWorld(*session->Player, request, granted, asked);
    });
  }

  // The pause runs from when the line was asked for, as the player counts it, however long it waited.
  void SayToWorld(const Player& player, const SendChatToWorldMsg& request, bool granted, DateTime asked) {
    if (!Allow(player, granted ? EC::Success : EC::SystemBusy)) return;
    m_lastWorldLine[player.UserId()] = asked;
    std::vector<int32_t> everyone;
    for (const auto& session : Sessions::Instance().InGame())
      if (session) everyone.push_back(session->UserId);
    Deliver(player, everyone, LineOf(player, models::ChatType::World, request.Content, request.ContentType));
  }

  void ToFamily(Player& player, const SendChatToFamilyMsg& request) {
    const int64_t familyId = player.FamilyId();
    int32_t code = CheckLine(request.Content, request.ContentType);
    if (code == EC::Success && familyId == 0) code = EC::NotJoinedFamily;
    if (code == EC::Success) code = Spend(player, models::ChatType::Family);
    if (!Allow(player, code)) return;
    // Only those in the game can hear it.
    std::vector<int32_t> members;
    for (const auto& session : Sessions::Instance().InGame())
      if (session && session->Player && session->Player->FamilyId() == familyId) members.push_back(session->UserId);
    const auto line = LineOf(player, models::ChatType::Family, request.Content, request.ContentType);
    // The family's talk names each member by their place in it.
    const auto family = FamilyOf(player);
    if (const auto member = family ? family->FamilyMembers.Find(player.UserId()) : nullptr)
      line->Sender->Identity = member->Identity();
    Deliver(player, members, line);
  }

  void TellNotice() {
    const auto& notices = ChatTuning::Get().WorldNotices;
    if (notices.empty()) return;
    const auto& notice = notices[m_nextNotice++ % notices.size()];
    if (!notice) return;
    const ReceiveWorldNotificationMsg message{notice->Type, notice->Content, UnixTimestamp::Now()};
    for (const auto& session : Sessions::Instance().InGame())
      if (session) session->Send(message);
  }

  std::map<int32_t, DateTime> m_lastWorldLine;                     // by user id
  std::map<std::pair<int32_t, models::ChatType>, Window> m_spent;  // by sender and kind
  struct StrangersLines : Window {
    bool IsStale(int64_t now) const { return now >= Ends; }
  };
  Ledger<int32_t, StrangersLines> m_strangersTo;                        // by receiver
  Ledger<std::pair<int32_t, int32_t>, StrangersLines> m_strangerPairs;  // by sender and receiver
  ShareTurns m_worldTurns{[] {
    const ChatTuning& tuning = ChatTuning::Get();
    return ShareTurns::Limits{.InAll = tuning.WorldLinesInAll,
                              .Young = tuning.YoungWorldLines,
                              .Window = tuning.WorldWindow,
                              .Waiting = tuning.WorldLinesWaiting,
                              .LongestWait = tuning.LongestWorldLineWait};
  }};
  std::set<std::pair<int32_t, int32_t>> m_answering;  // robot and person
  size_t m_nextNotice = 0;
  Timer m_noticeTimer{TimerType::System, "WorldNotices"};
};
FEATURE(Chat);

}  // namespace
}  // namespace server
