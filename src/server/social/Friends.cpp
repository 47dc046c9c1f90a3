#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/timers/Timer.h"
#include "common/util/UserIdHelper.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "network/service/NetMessageSerializer.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "server/core/Feature.h"
#include "server/services/Contacts.h"
#include "server/services/PlayerIndex.h"
#include "server/services/Players.h"
#include "server/services/Robots.h"
#include "server/social/PushBudgets.h"
#include "server/social/SocialTuning.h"

namespace server {
namespace {

constexpr int64_t PresenceInterval = 250;

FriendState StateOf(int32_t userId, int32_t otherId) { return Contacts::Instance().StateOf(userId, otherId); }

Shared<Friend> EntryOf(int32_t userId, int32_t friendId) {
  auto entry = New<Friend>();
  entry->UserId.Set(userId);
  entry->FriendId.Set(friendId);
  entry->State.Set(StateOf(userId, friendId));
  entry->Info.Set(ProfileOf(friendId));
  return entry;
}

bool HasRoomForFriend(const Player& player) {
  return player.IsRobot() ||
         Contacts::Instance().Count(player.UserId(), FriendState::Normal) < player.GetMaxFriendCount();
}

int32_t CheckRoomForBoth(const Player& player, const Player& other) {
  if (!HasRoomForFriend(player)) return EC::TooManyFriend;
  return HasRoomForFriend(other) ? EC::Success : EC::TheOtherSideTooManyFriend;
}

int32_t CheckRequest(const Player& player, int32_t otherId) {
  Contacts& contacts = Contacts::Instance();
  const auto other = Players::Instance().Find(otherId);
  if (!other) return EC::InvalidArg;
  if (otherId == player.UserId()) return EC::CannotAddSelfAsFriend;
  if (StateOf(player.UserId(), otherId) != FriendState::Undefined) return EC::FriendExists;
  if (contacts.HasBlocked(otherId, player.UserId())) return EC::RejectBeFriend;
  if (contacts.Count(player.UserId(), FriendState::RequestAdd) >= Misc::Get()->MaxAddFriendCount)
    return EC::TooManyFriend;
  return CheckRoomForBoth(player, *other);
}

void RequireState(int32_t userId, int32_t otherId, FriendState state) {
  Require(StateOf(userId, otherId) != FriendState::Undefined, EC::FriendNotExists);
  Require(StateOf(userId, otherId) == state, EC::FriendStateError);
}

// Others' requests to a person come last, the newest first, and only as many as his connection carries, so that
// however many strangers ask him, his friends and his own requests always reach him.
void FitToConnection(NotifyInitFriendsMsg& list, size_t own, size_t carried) {
  const auto fits = [&](size_t asking) {
    const auto first = list.Friends.begin();
    const NotifyInitFriendsMsg trial{std::vector(first, first + static_cast<std::ptrdiff_t>(own + asking))};
    return NetPackage::FrameSize(NetMessageSerializer::Serialize(trial).size(), true) <= carried;
  };
  const size_t asking = list.Friends.size() - own;
  if (asking == 0 || fits(asking)) return;
  size_t fitting = 0, tooMany = asking;
  while (fitting + 1 < tooMany) {
    const size_t middle = (fitting + tooMany) / 2;
    (fits(middle) ? fitting : tooMany) = middle;
  }
  list.Friends.resize(own + fitting);
}

void Befriend(int32_t userId, int32_t askerId) {
  Contacts::Instance().SetState(userId, askerId, FriendState::Normal);
  Send(askerId, NotifyAddFriendAcceptedByMsg{EC::Success, userId});
}

// Friend lists, and the ways to find someone for them. Robots accept every request.
class Friends : public Feature<Friends> {
 public:
  void Start() {
    Handle(&Friends::Add);
    Handle(&Friends::BatchAdd);
    Handle(&Friends::Accept);
    Handle(&Friends::Reject);
    Handle(&Friends::Remove);
    Handle(&Friends::Search);
    Handle(&Friends::Recommend);
    Sessions::Instance().OnEntered.Add(this, &Friends::Welcome);
    m_presenceTimer.Every(PresenceInterval, this, &Friends::AnnouncePresence);
  }

 private:
  // Online, in a room, fighting, and the head that the lists show: its icon and its frame.
  using Presence = std::tuple<bool, bool, bool, std::string, std::string>;

  void Welcome(Player& player) {
    const int32_t userId = player.UserId();
    NotifyInitFriendsMsg list{std::vector<Shared<Friend>>()};
    std::vector<int32_t> asking;  // oldest first
    for (const auto& [friendId, state] : Contacts::Instance().Of(userId).Friends) {
      if (state == FriendState::ExpectAdd) {
        asking.push_back(friendId);
        continue;
      }
      list.Friends.push_back(EntryOf(userId, friendId));
      if (state == FriendState::Normal) Send(friendId, NotifyFriendOnlineHintMsg{userId});
      if (state == FriendState::RequestAdd) LetRobotAccept(friendId, userId);  // it was asked before a restart
    }
    const size_t own = list.Friends.size();
    for (auto askerId = asking.rbegin(); askerId != asking.rend(); ++askerId)
      list.Friends.push_back(EntryOf(userId, *askerId));
    if (const Ref<Session> session = Sessions::Instance().Find(userId))
      FitToConnection(list, own, session->MaxPayloadSize());
    Send(userId, list);
    // Announced at the next tick, even if they left and came back since the last: whoever listed them meanwhile
    // saw them gone.
    m_presence[userId].reset();
  }

  // Watching spares rooms, fights, sessions and looks from each having to tell. A player who has entered since the last
  // tick is announced whatever they are now: lists and requests may have shown them online in between, even if they
  // have already gone again. One whom nobody lists is not looked at, as nobody would hear of him; once someone does, he
  // is announced as one who has just entered.
  void AnnouncePresence() {
    for (auto next = m_presence.begin(); next != m_presence.end();) {
      auto& [userId, known] = *next;
      const auto& friends = Contacts::Instance().Of(userId).Friends;
      if (friends.empty()) {
        known.reset();
        next = Sessions::Instance().Find(userId) ? std::next(next) : m_presence.erase(next);
        continue;
      }
      const auto profile = ProfileOf(userId);
      const Presence now{profile->IsOnline, profile->InRoom, profile->IsFighting, profile->HeadIcon,
                         profile->HeadFrame};
      if (std::exchange(known, now) != now) {
        for (const auto& [friendId, state] : friends) Send(friendId, NotifyFriendInfoChangedMsg{userId, profile});
      }
      next = std::get<0>(now) ? std::next(next) : m_presence.erase(next);
    }
  }

  AddFriendRspMsg Add(Player& player, const AddFriendReqMsg& request) {
    RequireSuccess(CheckRequest(player, request.FriendId));
    PushBudgets::Instance().Require(player.UserId(), request.FriendId);
    return {.Friend = Ask(player.UserId(), request.FriendId)};
  }

  BatchAddFriendRspMsg BatchAdd(Player& player, const BatchAddFriendReqMsg& request) {
    Require(std::ssize(request.FriendIds) <= Misc::Get()->MaxAddFriendCount, EC::InvalidArg);
    // Each request spends its own push; once the budget is spent, the rest are not made.
    BatchAddFriendRspMsg answer;
    int32_t refusal = EC::BatchAddFriendFail;
    for (const int32_t otherId : request.FriendIds) {
      if (CheckRequest(player, otherId) != EC::Success) continue;
      if (PushBudgets::Instance().Spend(player.UserId(), otherId) == EC::Success)
        answer.Friends.push_back(Ask(player.UserId(), otherId));
      else
        refusal = EC::ChatSendTooFrequently;
    }
    Require(!answer.Friends.empty(), refusal);
    return answer;
  }

  // A request that is not pushed is in the list that the other gets when he next enters.
  Shared<Friend> Ask(int32_t userId, int32_t otherId) {
    const bool told = PushBudgets::Instance().Reaches(userId, otherId);
    MakeRoomForRequest(otherId, told);
    Contacts::Instance().SetState(userId, otherId, FriendState::RequestAdd);
    if (told) Send(otherId, NotifyFriendAddedByMsg{EC::Success, EntryOf(otherId, userId)});
    LetRobotAccept(otherId, userId);
    return EntryOf(userId, otherId);
  }

  // A person keeps `FriendRequestsKept` of others' requests to him: the oldest give way to a new one, withdrawn as if
  // he had quietly refused them, so that a crowd of strangers neither grows his book and his entry nor stops anyone's
  // request to him. He hears of one that gives way with the new one; of the many of a book kept from before the bound,
  // in his next list. Robots answer theirs within moments.
  static void MakeRoomForRequest(int32_t userId, bool told) {
    if (UserIdHelper::IsRobot(userId)) return;
    Contacts& contacts = Contacts::Instance();
    const auto kept = static_cast<size_t>(std::max(SocialTuning::Get().FriendRequestsKept, 1));
    std::vector<int32_t> asking;  // oldest first
    for (const auto& [askerId, state] : contacts.Of(userId).Friends)
      if (state == FriendState::ExpectAdd) asking.push_back(askerId);
    const bool tellEach = told && asking.size() == kept;
    for (size_t oldest = 0; oldest + kept <= asking.size(); ++oldest) {
      const int32_t askerId = asking[oldest];
      contacts.SetState(userId, askerId, FriendState::Undefined);
      Send(askerId, NotifyAddFriendRejectedByMsg{EC::Success, userId, true});
      if (tellEach) Send(userId, NotifyFriendRemovedByMsg{askerId});
    }
  }

  void LetRobotAccept(int32_t robotId, int32_t askerId) {
    if (!UserIdHelper::IsRobot(robotId)) return;
    MessageLooper::Instance().DelayPost(SocialTuning::Get().RobotAnswerDelay, this, [=] {
      if (StateOf(robotId, askerId) == FriendState::ExpectAdd && HasRoomForFriend(*Players::Instance().Find(askerId)))
        Befriend(robotId, askerId);
    });
  }

  void Accept(Player& player, const AcceptAddFriendReqMsg& request) {
    RequireState(player.UserId(), request.FriendId, FriendState::ExpectAdd);
    RequireSuccess(CheckRoomForBoth(player, *Players::Instance().Find(request.FriendId)));
    Befriend(player.UserId(), request.FriendId);
  }

  // An answer, as an acceptance, spends none of the player's pushes: it can be given once for each request, which its
  // asker paid for, so that clearing what strangers asked is never refused.
  void Reject(Player& player, const RejectAddFriendReqMsg& request) {
    RequireState(player.UserId(), request.FriendId, FriendState::ExpectAdd);
    const bool told = PushBudgets::Instance().Reaches(player.UserId(), request.FriendId);
    Contacts::Instance().SetState(player.UserId(), request.FriendId, FriendState::Undefined);
    if (told) Send(request.FriendId, NotifyAddFriendRejectedByMsg{EC::Success, player.UserId(), request.IsQuiet});
  }

  // Also withdraws a request.
  void Remove(Player& player, const RemoveFriendReqMsg& request) {
    Require(StateOf(player.UserId(), request.FriendId) != FriendState::Undefined, EC::FriendNotExists);
    PushBudgets::Instance().Require(player.UserId(), request.FriendId);
    const bool told = PushBudgets::Instance().Reaches(player.UserId(), request.FriendId);
    Contacts::Instance().SetState(player.UserId(), request.FriendId, FriendState::Undefined);
    if (told) Send(request.FriendId, NotifyFriendRemovedByMsg{player.UserId()});
  }

  // Finds people by their user id, or by a part of their name, which is no longer than a name; then robots by their
  // user id or their whole name, which a player has read off a row or a race, as a part of one would crowd out the
  // people.
  SearchFriendsRspMsg Search(Player& player, const SearchFriendsReqMsg& request) {
    Require(!request.Condition.empty(), EC::InvalidArg);
    RequireText(request.Condition, MaxNickNameLength);
    SearchFriendsRspMsg answer{.Results = std::vector<Shared<PlayerInfo>>()};
    const auto length = static_cast<size_t>(std::max(SocialTuning::Get().ListLength, 0));
    std::vector<int32_t> found = PlayerIndex::Instance().Search(request.Condition, length, player.UserId());
    for (const int32_t robotId : Robots::Find(request.Condition, player))
      if (found.size() < length) found.push_back(robotId);
    for (const int32_t userId : found) answer.Results.push_back(ProfileOf(userId));
    return answer;
  }

  // Strangers: the people who are in the game, then robots of the player's standing. Only as many of those in the game
  // are looked at as could fill the list past the player and those in his book, so that a request costs the list's
  // length and what the player keeps, not how many play.
  GetRecommendPlayerInfosRspMsg Recommend(Player& player, const GetRecommendPlayerInfosReqMsg&) {
    const int32_t length = std::max(SocialTuning::Get().ListLength, 0);
    GetRecommendPlayerInfosRspMsg answer{.PlayerInfos = std::vector<Shared<RecommendPlayerInfo>>()};
    const auto offer = [&](int32_t otherId, RecommendPlayerTag tag) {
      const bool isStranger = otherId != player.UserId() && StateOf(player.UserId(), otherId) == FriendState::Undefined;
      if (isStranger && std::ssize(answer.PlayerInfos) < length)
        answer.PlayerInfos.push_back(New<RecommendPlayerInfo>(RecommendPlayerInfo{otherId, tag, ProfileOf(otherId)}));
    };
    const size_t looked = static_cast<size_t>(length) + Contacts::Instance().Of(player.UserId()).Friends.size() + 1;
    for (const auto& session : Sessions::Instance().InGameAfter(0, looked))
      offer(session->UserId, RecommendPlayerTag::Nearby);
    for (const auto& robot : Robots::PickPeers(player, 2 * length)) offer(robot->UserId(), RecommendPlayerTag::Other);
    return answer;
  }

  std::map<int32_t, std::optional<Presence>> m_presence;  // as last announced, by user id; empty before the first
  Timer m_presenceTimer{TimerType::System, "Presence"};
};
FEATURE(Friends);

}  // namespace
}  // namespace server
