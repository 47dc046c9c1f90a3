#include "common/core/Letters.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "models/social/MessageBoardItem.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "server/core/Feature.h"
#include "server/core/KeptAnswer.h"
#include "server/core/Store.h"
#include "server/services/Contacts.h"
#include "server/services/FindOrAdd.h"
#include "server/services/Players.h"
#include "server/services/Robots.h"
#include "server/social/SocialTuning.h"

namespace server {

// One message on a board, with who has liked it: each reader sees only whether they have.
struct BoardNote {
  Shared<MessageBoardItem> Item;
  List<int32_t> Likers;
};

// The newest first; the pinned one is among them.
struct StoredBoard {
  List<Shared<BoardNote>> Notes;
};

RECORD(BoardNote, Item, Likers);
RECORD(StoredBoard, Notes);

namespace {

constexpr std::string_view BoardKind = "Boards";

int32_t PostDay() { return static_cast<int32_t>(DateTime::Now().Ticks() / TimeSpan::TicksPerDay); }

// What players write on each other's boards: the owner pins, removes and clears, anyone may like. Each player may write
// only so often a day, to one board and in all.
class MessageBoards : public Feature<MessageBoards> {
 public:
  void Start() {
    Handle(&MessageBoards::Write);
    Handle(&MessageBoards::Latest);
    Handle(&MessageBoards::More);
    Handle(&MessageBoards::MoreOfOther);
    Handle(&MessageBoards::MarkRead);
    Handle(&MessageBoards::Remove);
    Handle(&MessageBoards::Clear);
    Handle(&MessageBoards::Like);
    Handle(&MessageBoards::Pin);
    Players::Instance().OnCreated.Add(this, &MessageBoards::Welcome);
    // Each change is saved at once, so a board is kept only while its owner's record is.
    Players::Instance().OnLetGo.Add(this, [this](int32_t userId) {
      m_boards.erase(userId);
      m_changedAt.erase(userId);
    });
  }

 private:
  using Page = List<Shared<MessageBoardItem>>;

  StoredBoard& Load(int32_t userId) {
    const auto [entry, isNew] = m_boards.try_emplace(userId);
    if (isNew) {
      entry->second = Store::Instance().Load<StoredBoard>(BoardKind, ToText(userId)).value_or(StoredBoard{});
      m_changedAt[userId] = ++m_changes;  // as if it had changed, as nothing tells what it was when it was let go
    }
    return entry->second;
  }
  void Save(int32_t userId) {
    Store::Instance().Save(BoardKind, ToText(userId), Load(userId));
    m_changedAt[userId] = ++m_changes;
  }

  // A page of a board, kept for its reader, who sees which notes he has liked, until the board changes.
  template <class Response, class Make>
  KeptAnswer<Response> Kept(int32_t ownerId, int32_t readerId, int64_t variant, int64_t readMark, Make make) {
    Load(ownerId);
    return KeptAnswers::Instance().Get<Response>({&TableOf<Response>(), ownerId, readerId, variant},
                                                 {m_changedAt.at(ownerId), readMark, 0}, make);
  }

  static Shared<BoardNote> Find(const StoredBoard& board, int64_t itemId) {
    const auto found = std::ranges::find(board.Notes, itemId, [](const auto& note) { return note->Item->Id; });
    return found == board.Notes.end() ? nullptr : *found;
  }

  // A note kept from before texts were checked is shown bounded, so that a page always fits its answer.
  static Shared<MessageBoardItem> AsSeenBy(const BoardNote& note, int32_t readerId) {
    auto item = New<MessageBoardItem>(*note.Item);
    item->NickName = Bounded(item->NickName, MaxNickNameLength);
    item->Content = Bounded(item->Content, SocialTuning::Get().BoardNoteLength);
    item->HasLiked = note.Likers.Contains(readerId);
    return item;
  }

  // The pinned note, when asked for, then up to a page of the newest notes older than `before` (0 for the newest).
  Page PageOf(int32_t ownerId, int32_t readerId, int64_t before, bool withPinned) {
    Page page;
    const int32_t length = Misc::Get()->MaxGetMessageBoardItemCount;
    int32_t count = 0;
    for (const auto& note : Load(ownerId).Notes) {
      if (note->Item->IsTop) {
        if (withPinned) page.insert(page.begin(), AsSeenBy(*note, readerId));
      } else if ((before == 0 || note->Item->Id < before) && count < length) {
        page.push_back(AsSeenBy(*note, readerId));
        ++count;
      }
    }
    return page;
  }

  static void Renew(Player& player) {
    if (player.MessageBoardLimitsResetCount() >= PostDay()) return;
    player.MessageBoardLimitsResetCount.Set(PostDay());
    player.MessageBoardLimits.Clear();
  }

  static MessageBoardLimit& LimitOf(Player& player, int32_t targetId) {
    return FindOrAdd(player.MessageBoardLimits, targetId, [&](MessageBoardLimit& limit) {
      limit.UserId.Set(player.UserId());
      limit.TargetId.Set(targetId);
    });
  }

  // A day's writing or liking: how much of it the player has done in all, and to each board, with the most of each and
  // the code that refuses one more.
  struct DailyLimits {
    int32_t (Player::*InAll)() const;
    Observed<int32_t> MessageBoardLimit::*ToOne;
    int32_t MostInAll, InAllRefusal, MostToOne, ToOneRefusal;
  };

  // Counts one more to the target's board, once neither the day's limit in all nor that of the one board is reached.
  static void CountToday(Player& player, int32_t targetId, const DailyLimits& limits) {
    Renew(player);
    Require((player.*limits.InAll)() < limits.MostInAll, limits.InAllRefusal);
    const auto limit = player.MessageBoardLimits.Find(targetId);
    Require(!limit || ((*limit).*limits.ToOne)() < limits.MostToOne, limits.ToOneRefusal);
    (LimitOf(player, targetId).*limits.ToOne).Add(1);
  }

  void Post(const Player& writer, int32_t ownerId, const std::string& content) {
    const auto item = New<MessageBoardItem>();
    item->Id = Store::Instance().NextId("BoardNotes");
    item->UserId = writer.UserId();
    item->NickName = Bounded(writer.NickName(), MaxNickNameLength);
    item->HeadIcon = writer.HeadIcon();
    item->HeadFrame = writer.HeadFrame();
    item->Sex = writer.Sex();
    item->Content = content;
    item->Timestamp = ServerTimestamp::Instance().Now();
    auto& notes = Load(ownerId).Notes;
    notes.insert(notes.begin(), New<BoardNote>(BoardNote{.Item = item}));
    const auto most = static_cast<size_t>(SocialTuning::Get().BoardLength);
    while (notes.size() > most) {
      const auto leaving = Leaving(ownerId, notes);
      if (leaving == notes.end()) break;
      notes.erase(leaving);
    }
    Save(ownerId);
  }

  // The note that makes room: strangers' make room among themselves, the oldest first, so that however many strangers
  // write, the owner's friends' notes and his own stay; only a board without a stranger's lets the oldest of the rest
  // go. Never the pinned one.
  static List<Shared<BoardNote>>::iterator Leaving(int32_t ownerId, List<Shared<BoardNote>>& notes) {
    auto oldest = notes.end();
    for (auto note = notes.end(); note != notes.begin();) {
      --note;
      const MessageBoardItem& item = *(*note)->Item;
      if (item.IsTop) continue;
      if (item.UserId != ownerId && Contacts::Instance().StateOf(ownerId, item.UserId) != FriendState::Normal)
        return note;
      if (oldest == notes.end()) oldest = note;
    }
    return oldest;
  }

  void Write(Player& player, const MessageBoardSendReqMsg& request) {
    const Misc& misc = *Misc::Get();
    const std::string content(Trim(request.Content));
    RequireText(content, SocialTuning::Get().BoardNoteLength);
    Require(!IsBlank(content), EC::InvalidArg);
    Require(static_cast<bool>(Players::Instance().Find(request.ReceiverId)), EC::PlayerNotExists);
    Require(!Contacts::Instance().HasBlocked(request.ReceiverId, player.UserId()), EC::InvalidOperation);
    CountToday(player, request.ReceiverId,
               {&Player::GetMessageBoardTotalSentTimes, &MessageBoardLimit::SentTimes,
                misc.MaxMessageBoardTotalSentTimes, EC::MessageBoardTotalSentTimesTooMuch,
                misc.MaxMessageBoardEveryoneSentTimes, EC::MessageBoardEveryoneSentTimesTooMuch});
    Post(player, request.ReceiverId, content);
  }

  KeptAnswer<MessageBoardGetLatestReceivedItemsRspMsg> Latest(Player& player,
                                                              const MessageBoardGetLatestReceivedItemsReqMsg&) {
    const int32_t userId = player.UserId();
    const int64_t mark = player.MessageBoardReadItemId();
    return Kept<MessageBoardGetLatestReceivedItemsRspMsg>(userId, userId, 0, mark, [&] {
      return MessageBoardGetLatestReceivedItemsRspMsg{.Items = PageOf(userId, userId, 0, true), .ReadItemId = mark};
    });
  }

  KeptAnswer<MessageBoardGetMoreReceivedItemsRspMsg> More(Player& player,
                                                          const MessageBoardGetMoreReceivedItemsReqMsg& request) {
    const int32_t userId = player.UserId();
    return Kept<MessageBoardGetMoreReceivedItemsRspMsg>(userId, userId, request.ItemId, 0, [&] {
      return MessageBoardGetMoreReceivedItemsRspMsg{.Items =
                                                        PageOf(userId, userId, request.ItemId, request.ItemId == 0)};
    });
  }

  KeptAnswer<MessageBoardGetMoreOtherReceivedItemsRspMsg> MoreOfOther(
      Player& player, const MessageBoardGetMoreOtherReceivedItemsReqMsg& request) {
    Require(static_cast<bool>(Players::Instance().Find(request.UserId)), EC::PlayerNotExists);
    return Kept<MessageBoardGetMoreOtherReceivedItemsRspMsg>(request.UserId, player.UserId(), request.ItemId, 0, [&] {
      return MessageBoardGetMoreOtherReceivedItemsRspMsg{
          .UserId = request.UserId,
          .Items = PageOf(request.UserId, player.UserId(), request.ItemId, request.ItemId == 0)};
    });
  }

  // The mark never goes back, nor beyond the newest note.
  void MarkRead(Player& player, const MessageBoardReadLatestReceivedItemsReqMsg& request) {
    const auto& notes = Load(player.UserId()).Notes;
    int64_t newest = 0;
    for (const auto& note : notes) newest = std::max(newest, note->Item->Id);
    const int64_t mark = std::min(request.ItemId, newest);
    if (mark > player.MessageBoardReadItemId()) player.MessageBoardReadItemId.Set(mark);
  }

  void Remove(Player& player, const MessageBoardRemoveReceivedItemReqMsg& request) {
    auto& board = Load(player.UserId());
    const auto note = Find(board, request.ItemId);
    Require(static_cast<bool>(note), EC::InvalidArg);
    std::erase(board.Notes, note);
    Save(player.UserId());
  }

  void Clear(Player& player, const MessageBoardClearReceivedItemsReqMsg&) {
    Load(player.UserId()).Notes.clear();
    Save(player.UserId());
  }

  void Like(Player& player, const MessageBoardLikeReqMsg& request) {
    const Misc& misc = *Misc::Get();
    Require(static_cast<bool>(Players::Instance().Find(request.TargetId)), EC::PlayerNotExists);
    const auto note = Find(Load(request.TargetId), request.ItemId);
    Require(note && !note->Likers.Contains(player.UserId()), EC::InvalidArg);
    CountToday(player, request.TargetId,
               {&Player::GetMessageBoardTotalLikeCount, &MessageBoardLimit::LikeCount,
                misc.MaxMessageBoardTotalLikeCount, EC::MessageBoardTotalLikeCountTooMuch,
                misc.MaxMessageBoardEveryoneLikeCount, EC::MessageBoardEveryoneLikeCountTooMuch});
    // The oldest marks make room, so that however many like a note its owner's board stays small; the count goes on.
    note->Likers.push_back(player.UserId());
    const auto kept = static_cast<size_t>(std::max(SocialTuning::Get().BoardLikersKept, 1));
    if (note->Likers.size() > kept)
      note->Likers.erase(note->Likers.begin(), note->Likers.end() - static_cast<std::ptrdiff_t>(kept));
    ++note->Item->LikeCount;
    Save(request.TargetId);
  }

  void Pin(Player& player, const MessageBoardMakeTopReqMsg& request) {
    auto& board = Load(player.UserId());
    Require(static_cast<bool>(Find(board, request.ItemId)), EC::InvalidArg);
    for (const auto& note : board.Notes) note->Item->IsTop = note->Item->Id == request.ItemId;
    Save(player.UserId());
  }

  // A new player finds a few greetings from robots of their standing.
  void Welcome(Player& player) {
    const auto& lines = SocialTuning::Get().RobotBoardNotes;
    const auto writers = Robots::PickPeers(player, std::min<int32_t>(lines.Count(), 3));
    for (size_t index = 0; index < writers.size(); ++index) Post(*writers[index], player.UserId(), lines[index]);
  }

  std::map<int32_t, StoredBoard> m_boards;
  std::map<int32_t, int64_t> m_changedAt;  // by owner: the count of changes when his board last changed or was read
  int64_t m_changes = 0;
};

FEATURE(MessageBoards);

}  // namespace
}  // namespace server
