/*
 * Covers friends, families, blocks, message boards and albums, each fed with answers and notices
 * from the scripted server. Most cases share one pattern: a refusal changes nothing or little but
 * is still relayed, and an answer that comes late must not spoil newer state. Paged lists are
 * tested through the cursor in the next request, which shows what the manager remembered. Families
 * are checked against the sync manager and own albums against the player's record, since other
 * code reads them there.
 */
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/social/BlockManager.h"
#include "appcore/managers/social/ChatManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/managers/social/MessageBoard.h"
#include "appcore/managers/social/PhotoManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/sync/ClientSyncManager.h"
#include "models/player/Player.h"
#include "serialisation/social/ChatMessages.h"
#include "support/appcore/ManagerTest.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Social = support::ManagerTest;

// Appears as 4 in the event texts below.
constexpr int32_t Refused = EC::InvalidOperation;

// Builds a record with a single property set through a pointer to member, enough for cases that
// need no more than an id.
template <class T, class Member, class Value>
Shared<T> With(Member member, Value value) {
  auto record = New<T>();
  (*record.*member).Set(value);
  return record;
}

Shared<Friend> FriendIn(FriendState state, int32_t id) {
  auto entry = With<Friend>(&Friend::FriendId, id);
  entry->State.Set(state);
  return entry;
}

TEST_F(Social, FriendRequestsAreSettledByEitherSideAndStrangersAreIgnored) {
  using enum FriendState;
  auto& friends = Start<FriendManager>();
  Watch(friends.OnAcceptAddFriend, "accept");
  Watch(friends.OnRejectAddFriend, "reject");
  Watch(friends.OnNotifyAddFriendRejectedBy, "rejected by");
  Watch(friends.OnRemoveFriend, "remove");
  // The empty entry in the list is passed over.
  server.Deliver(NotifyInitFriendsMsg{{FriendIn(ExpectAdd, 1), FriendIn(ExpectAdd, 2), nullptr}});
  server.Deliver(BatchAddFriendRspMsg{EC::Success, {FriendIn(RequestAdd, 3), FriendIn(RequestAdd, 4)}});
  // A refused request adds nobody, so the removal of friend 5 further down concerns an entry that
  // was never there and is relayed all the same.
  server.Deliver(AddFriendRspMsg{Refused, FriendIn(RequestAdd, 5)});

  server.Deliver(AcceptAddFriendRspMsg{Refused, 1});
  server.Deliver(RejectAddFriendRspMsg{Refused, 2, false});
  // Both refusals above must leave the two requests waiting.
  EXPECT_EQ(friends.GetFriendCountByState(ExpectAdd), 2);
  server.Deliver(AcceptAddFriendRspMsg{EC::Success, 1});
  server.Deliver(RejectAddFriendRspMsg{EC::Success, 2, true});
  server.Deliver(NotifyAddFriendAcceptedByMsg{Refused, 3});  // a notice's code means nothing
  server.Deliver(NotifyAddFriendRejectedByMsg{Refused, 4, true});
  server.Deliver(RemoveFriendRspMsg{EC::Success, 5});
  server.Deliver(AcceptAddFriendRspMsg{EC::Success, 77});  // an answer about an entry that has gone is still one

  EXPECT_THAT(Raised(), ElementsAre("accept 4", "reject 4 False", "accept 0", "reject 0 True", "rejected by True",
                                    "remove 0", "accept 0"));
  // Four entries were made; 2 and 4 were rejected, so 1 and 3 remain, both accepted.
  EXPECT_EQ(friends.Friends.size(), 2u);
  EXPECT_EQ(friends.GetFriendByUserId(3)->State(), Normal);
  EXPECT_EQ(friends.GetFriendByState(Normal)->FriendId(), 1);

  server.Drop();
  server.Reconnect();
  // The list sent after a reconnection replaces the old one: friend 1 is not in it and must go.
  server.Deliver(NotifyInitFriendsMsg{{FriendIn(Normal, 3)}});
  EXPECT_FALSE(friends.GetFriendByUserId(1));
}

TEST_F(Social, OnlyARefusedOfferLeavesARelationAsItWas) {
  auto& friends = Start<FriendManager>();
  server.Deliver(NotifyFriendAddedByMsg{.Friend = FriendIn(FriendState::Normal, 1)});
  // Captures the entry itself, so each call reads the present values of the same record.
  const auto relation = [entry = friends.GetFriendByUserId(1)] {
    return std::pair(entry->Relation(), entry->RelationState());
  };

  // A refused offer is the exception: its relation and state are not taken over. The refused
  // acceptance after it does apply what the answer carries.
  server.Deliver(MakeFriendRelationRspMsg{Refused, 1, FriendRelation::Lover, FriendRelationState::RequestMake});
  EXPECT_EQ(relation(), std::pair(FriendRelation::Friend, FriendRelationState::Undefined));
  server.Deliver(AcceptFriendRelationRspMsg{Refused, 1, FriendRelation::Buddie, FriendRelationState::ExpectMake});
  EXPECT_EQ(relation(), std::pair(FriendRelation::Buddie, FriendRelationState::ExpectMake));
  // This answer brings a state but no relation, so the relation stays Buddie.
  server.Deliver(RemoveFriendRelationRspMsg{EC::Success, 1, FriendRelationState::Normal});
  EXPECT_EQ(relation(), std::pair(FriendRelation::Buddie, FriendRelationState::Normal));
}

TEST_F(Social, FriendsAreTrackedIntoTheirRoomAndAddedFromTheRecommendations) {
  auto& friends = Start<FriendManager>();
  Watch(friends.OnTrackFriend, "track");
  server.Deliver(NotifyInitFriendsMsg{{FriendIn(FriendState::Normal, 1), FriendIn(FriendState::Normal, 2)}});
  server.Deliver(TrackFriendRspMsg{Refused, 1, 76});
  server.Deliver(TrackFriendRspMsg{EC::Success, 1, 77});
  // The answers about a friend who has gone while they were asked for are still answers.
  server.Deliver(NotifyFriendRemovedByMsg{2});
  server.Deliver(TrackFriendRspMsg{Refused, 2, 78});
  server.Deliver(TrackFriendRspMsg{EC::Success, 2, 79});
  // Only the two successful answers lead into a room, one of them for a friend already removed.
  EXPECT_THAT(server.Sent<JoinRoomReqMsg>(),
              ElementsAre(testing::FieldsAre(77, -1, -1), testing::FieldsAre(79, -1, -1)));
  EXPECT_THAT(Raised(), ElementsAre("track 4", "track 0", "track 4", "track 0"));

  Start<PlayerController>();
  // No recommendations have come yet, so there is nobody to add.
  EXPECT_EQ(friends.BatchAddFriendByRecommendPlayerInfos(), EC::InvalidOperation);
  server.Deliver(
      GetRecommendPlayerInfosRspMsg{EC::Success, {New<RecommendPlayerInfo>(RecommendPlayerInfo{.UserId = 8})}});
  EXPECT_EQ(friends.BatchAddFriendByRecommendPlayerInfos(), EC::Success);
  EXPECT_THAT(server.LastSent<BatchAddFriendReqMsg>().FriendIds, ElementsAre(8));
}

TEST_F(Social, OnlyThePlayersPresentFamilyIsKeptInStep) {
  auto& sync = Start<ClientSyncManager>();
  auto& families = Start<FamilyManager>();
  Watch(families.OnMyFamilyChanged, "changed");
  Watch(families.OnCreateFamily, "create");
  const auto family = [](int64_t syncId) { return With<Family>(&Family::SyncId, syncId); };

  server.Deliver(CreateFamilyRspMsg{Refused, family(50)});
  // A success without a family is told as code 2 and not as a success, and it does not change the
  // family.
  server.Deliver(CreateFamilyRspMsg{EC::Success, nullptr});
  server.Deliver(CreateFamilyRspMsg{EC::Success, family(51)});
  server.Deliver(LeaveFamilyRspMsg{Refused});
  EXPECT_THAT(Raised(), ElementsAre("create 4", "create 2", "changed", "create 0"));
  EXPECT_TRUE(sync.GetSyncObject(51) == FamilyManager::MyFamily());

  // After a reconnection the family is a new record, under the same id.
  const auto before = FamilyManager::MyFamily();
  families.SetMyFamily(family(51));
  EXPECT_TRUE(sync.GetSyncObject(51) == FamilyManager::MyFamily());

  // Kept alive for the same reason: the record must leave the sync manager when the player is
  // kicked out, not when the last reference goes.
  const auto joined = FamilyManager::MyFamily();
  server.Deliver(NotifyKickedoutFamilyMsg{});
  EXPECT_FALSE(FamilyManager::MyFamily() || sync.GetSyncObject(51));
}

TEST_F(Social, FamilySearchesGoOnFromTheLastPageAndWrapAround) {
  auto& families = Start<FamilyManager>();
  // Delivers a page and searches again; the cursor in that request tells what the page left
  // behind. A page with 5 and 42 gives 42, a refusal keeps 42, and an empty page goes back to 0.
  const auto cursorAfter = [&](int32_t code, std::vector<int64_t> ids) {
    SearchFamiliesRspMsg page{code};
    for (const int64_t id : ids) page.SearchResults.push_back(New<FamilySearchResult>(FamilySearchResult{id}));
    server.Deliver(page);
    families.SearchFamilies("");
    return server.LastSent<SearchFamiliesReqMsg>().FamilyId;
  };
  EXPECT_EQ(cursorAfter(EC::Success, {5, 42}), 42);
  EXPECT_EQ(cursorAfter(Refused, {}), 42);
  // The refused page did not discard the earlier results, so both families are asked for. After
  // the empty page there are none, and the call is turned down.
  families.BatchJoinFamiliesBySearchResults();
  EXPECT_THAT(server.LastSent<BatchJoinFamiliesReqMsg>().FamilyIds, ElementsAre(5, 42));
  EXPECT_EQ(cursorAfter(EC::Success, {}), 0);
  EXPECT_EQ(families.BatchJoinFamiliesBySearchResults(), EC::InvalidOperation);

  // A page found by one condition is no place to go on from for another.
  const auto cursorFor = [&](const std::string& condition) {
    families.SearchFamilies(condition);
    const int64_t cursor = server.LastSent<SearchFamiliesReqMsg>().FamilyId;
    server.Deliver(SearchFamiliesRspMsg{EC::Success, {New<FamilySearchResult>(FamilySearchResult{cursor + 7})}});
    return cursor;
  };
  EXPECT_EQ(cursorFor("Sun"), 0);
  EXPECT_EQ(cursorFor("Sun"), 7);
  EXPECT_EQ(cursorFor("Moon"), 0);
  EXPECT_EQ(cursorFor(""), 0);
  EXPECT_EQ(cursorFor(""), 7);
}

TEST_F(Social, ABlockedPlayerIsNeitherHeardNorAbleToInvite) {
  Start<BlockManager>();
  Watch(Start<ChatManager>().OnReceiveMessage, "line");
  Watch(Start<RoomManager>().OnNotifyInvitedBy, "invitation");
  // Sends a chat line and an invitation from player 7 and returns the events. Reading them also
  // empties the list, so each call reports on itself alone.
  const auto approach = [this] {
    const auto line = New<ChatMessage>();
    line->Sender->UserId = 7;
    server.Deliver(ReceiveChatMessageMsg{line});
    server.Deliver(NotifyInvitedByRoomMsg{New<RoomInviteInfo>(RoomInviteInfo{.UserId = 7})});
    return Raised();
  };

  server.Deliver(AddBlockRspMsg{EC::Success, With<Block>(&Block::BlockId, 7)});
  // A refused removal leaves the block in force.
  server.Deliver(RemoveBlockRspMsg{Refused, 7});
  // A line without a sender must be dropped quietly; the check below would show its event.
  server.Deliver(ReceiveChatMessageMsg{New<ChatMessage>(ChatMessage{.Sender = nullptr})});
  EXPECT_THAT(approach(), IsEmpty());
  server.Deliver(RemoveBlockRspMsg{EC::Success, 7});
  EXPECT_THAT(approach(), ElementsAre("line", "invitation"));
  server.Deliver(NotifyInitBlocksMsg{{With<Block>(&Block::BlockId, 7)}});
  EXPECT_THAT(approach(), IsEmpty());
}

// A negative id stands for a pinned item.
MessageBoard::Items Page(std::vector<int64_t> ids) {
  MessageBoard::Items page;
  for (const int64_t id : ids)
    page.push_back(New<MessageBoardItem>(MessageBoardItem{.Id = std::abs(id), .IsTop = id < 0}));
  return page;
}

// The reverse of Page, with the same sign for a pinned item, so one list shows both order and pin.
std::vector<int64_t> Ids(const MessageBoard::Items& items) {
  std::vector<int64_t> ids;
  for (const auto& item : items) ids.push_back(item->IsTop ? -item->Id : item->Id);
  return ids;
}

TEST_F(Social, TheOwnBoardIsPagedAroundItsPinnedItem) {
  auto& board = Start<MessageBoard>();
  Watch(board.OnGetLatestReceivedItems, "unread");
  Watch(board.OnGetMoreReceivedItems, "added");
  Watch(board.OnReadLatestReceivedItems, "read");
  // With nothing on the board no request is sent. The event is not raised within the call but
  // turns up after time has passed.
  board.ReadLatestReceivedItems();
  EXPECT_THAT(Raised(), IsEmpty());
  time.Pass(0);

  server.Deliver(MessageBoardGetLatestReceivedItemsRspMsg{EC::Success, Page({5, -9, 7}), 6});
  // Item 7 is already known and counts for nothing. In the answer after it 5 is known too, so only
  // 3 is counted as added.
  server.Deliver(MessageBoardGetLatestReceivedItemsRspMsg{EC::Success, Page({7}), 6});
  server.Deliver(MessageBoardGetMoreReceivedItemsRspMsg{EC::Success, Page({5, 3})});
  EXPECT_THAT(Raised(), ElementsAre("read 0", "unread 0 2", "unread 0 0", "added 0 1"));
  board.ReadLatestReceivedItems();
  // Item 9 has the higher id but is pinned; the board is marked as read up to 7, the newest of the
  // others.
  EXPECT_THAT(server.Sent<MessageBoardReadLatestReceivedItemsReqMsg>(), ElementsAre(testing::FieldsAre(7)));

  // Item 3 takes over the pin and moves to the front, while 9 falls back to its place by id. With
  // 7 removed, that leaves 3, 9 and 5.
  server.Deliver(MessageBoardMakeTopRspMsg{EC::Success, 3});
  server.Deliver(MessageBoardRemoveReceivedItemRspMsg{EC::Success, 7});
  server.Deliver(MessageBoardLikeRspMsg{EC::Success, Me, 9});
  EXPECT_THAT(Ids(board.ReceivedItems), ElementsAre(-3, 9, 5));
  EXPECT_EQ(board.ReceivedItems[1]->LikeCount, 1);
  board.GetMoreReceivedItems();
  board.GetLatestReceivedItems();
  // The next page goes on from 5, the lowest item that is not pinned; the pinned 3 would skip what
  // lies between.
  EXPECT_EQ(server.LastSent<MessageBoardGetMoreReceivedItemsReqMsg>().ItemId, 5);
  EXPECT_THAT(server.LastSent<MessageBoardGetLatestReceivedItemsReqMsg>(), testing::FieldsAre(false, 3));

  server.Drop();
  EXPECT_THAT(board.ReceivedItems, IsEmpty());
}

TEST_F(Social, AnotherBoardStartsAfreshForANewOwnerAndAfterWritingOnIt) {
  auto& board = Start<MessageBoard>();
  // The page for a user holds one item, ten times his id. The cursor thus goes from 0 to 10 for
  // user 1 and starts at 0 for user 2, whose list must not contain item 10.
  const auto cursorFor = [&](int32_t userId) {
    board.GetMoreOtherReceivedItems(userId);
    const int64_t cursor = server.LastSent<MessageBoardGetMoreOtherReceivedItemsReqMsg>().ItemId;
    server.Deliver(MessageBoardGetMoreOtherReceivedItemsRspMsg{EC::Success, userId, Page({userId * 10})});
    return cursor;
  };
  EXPECT_EQ(cursorFor(1), 0);
  EXPECT_EQ(cursorFor(1), 10);
  EXPECT_EQ(cursorFor(2), 0);
  EXPECT_THAT(Ids(board.OtherReceivedItems), ElementsAre(20));
  // Writing on the board makes the loaded page out of date, so the next request starts from the
  // beginning.
  board.Send(2, "Hello");
  EXPECT_EQ(cursorFor(2), 0);
}

TEST_F(Social, TheOwnAlbumIsThePlayersAndSurvivesALateAnswerAndAReconnection) {
  auto& albums = Start<PhotoManager>();
  Watch(albums.OnGetPhotos, "album");
  // The answer does not say whose photos it holds, so the manager has to go by the album it asked
  // for last.
  const GetPhotosRspMsg others{EC::Success, {{3, With<Photo>(&Photo::Id, 3)}}};
  albums.GetPhotos(7);
  server.Deliver(others);
  server.Deliver(LikePhotoRspMsg{EC::Success, 7, 3});
  // The album shown belongs to player 7. A like for photo 3 of player 8 must not count here,
  // although the photo id is the same.
  server.Deliver(LikePhotoRspMsg{EC::Success, 8, 3});
  EXPECT_EQ(albums.Photos->GetValue(3)->LikeCount(), 1);

  albums.GetPhotos(8);
  // The previous album is dropped when another is asked for, so it cannot be taken for the new
  // one.
  EXPECT_FALSE(albums.Photos);
  albums.GetPhotos(Me);
  server.Deliver(others);
  EXPECT_EQ(albums.Photos.Get(), &player->Photos);
  EXPECT_THAT(Raised(), ElementsAre("album 0", "album 0", "album 0"));
  // The own album is read from the player's record without a request, so only those for 7 and 8
  // were sent.
  EXPECT_EQ(server.Sent<GetPhotosReqMsg>().size(), 2u);
  SignIn();
  EXPECT_EQ(albums.Photos.Get(), &player->Photos);
}

}  // namespace
}  // namespace appcore
