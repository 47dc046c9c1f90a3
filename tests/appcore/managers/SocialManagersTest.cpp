#include "appcore/account/PlayerController.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/social/BlockManager.h"
#include "appcore/managers/social/ChatManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/managers/social/MessageBoard.h"
#include "appcore/managers/social/PhotoManager.h"
#include "appcore/sync/ClientSyncManager.h"
#include "serialisation/social/ChatMessages.h"
#include "support/appcore/ManagerTest.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Social = support::ManagerTest;

constexpr int32_t Refused = EC::InvalidOperation;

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
  m_server.Deliver(NotifyInitFriendsMsg{{FriendIn(ExpectAdd, 1), FriendIn(ExpectAdd, 2), nullptr}});
  m_server.Deliver(BatchAddFriendRspMsg{EC::Success, {FriendIn(RequestAdd, 3), FriendIn(RequestAdd, 4)}});
  m_server.Deliver(AddFriendRspMsg{Refused, FriendIn(RequestAdd, 5)});

  m_server.Deliver(AcceptAddFriendRspMsg{Refused, 1});
  m_server.Deliver(RejectAddFriendRspMsg{Refused, 2, false});
  EXPECT_EQ(friends.GetFriendCountByState(ExpectAdd), 2);
  m_server.Deliver(AcceptAddFriendRspMsg{EC::Success, 1});
  m_server.Deliver(RejectAddFriendRspMsg{EC::Success, 2, true});
  m_server.Deliver(NotifyAddFriendAcceptedByMsg{Refused, 3});  // a notice's code means nothing
  m_server.Deliver(NotifyAddFriendRejectedByMsg{Refused, 4, true});
  m_server.Deliver(RemoveFriendRspMsg{EC::Success, 5});

  EXPECT_THAT(Raised(), ElementsAre("accept 4", "reject 4 False", "accept 0", "reject 0 True", "rejected by True"));
  EXPECT_EQ(friends.Friends.size(), 2u);
  EXPECT_EQ(friends.GetFriendByUserId(3)->State(), Normal);
  EXPECT_EQ(friends.GetFriendByState(Normal)->FriendId(), 1);

  m_server.Drop();
  m_server.Reconnect();
  m_server.Deliver(NotifyInitFriendsMsg{{FriendIn(Normal, 3)}});
  EXPECT_FALSE(friends.GetFriendByUserId(1));
}

TEST_F(Social, OnlyARefusedOfferLeavesARelationAsItWas) {
  auto& friends = Start<FriendManager>();
  m_server.Deliver(NotifyFriendAddedByMsg{.Friend = FriendIn(FriendState::Normal, 1)});
  const auto relation = [entry = friends.GetFriendByUserId(1)] {
    return std::pair(entry->Relation(), entry->RelationState());
  };

  m_server.Deliver(MakeFriendRelationRspMsg{Refused, 1, FriendRelation::Lover, FriendRelationState::RequestMake});
  EXPECT_EQ(relation(), std::pair(FriendRelation::Friend, FriendRelationState::Undefined));
  m_server.Deliver(AcceptFriendRelationRspMsg{Refused, 1, FriendRelation::Buddie, FriendRelationState::ExpectMake});
  EXPECT_EQ(relation(), std::pair(FriendRelation::Buddie, FriendRelationState::ExpectMake));
  m_server.Deliver(RemoveFriendRelationRspMsg{EC::Success, 1, FriendRelationState::Normal});
  EXPECT_EQ(relation(), std::pair(FriendRelation::Buddie, FriendRelationState::Normal));
}

TEST_F(Social, FriendsAreTrackedIntoTheirRoomAndAddedFromTheRecommendations) {
  auto& friends = Start<FriendManager>();
  m_server.Deliver(NotifyInitFriendsMsg{{FriendIn(FriendState::Normal, 1)}});
  m_server.Deliver(TrackFriendRspMsg{Refused, 1, 76});
  m_server.Deliver(TrackFriendRspMsg{EC::Success, 1, 77});
  EXPECT_THAT(m_server.Sent<JoinRoomReqMsg>(), ElementsAre(testing::FieldsAre(77, -1, -1)));

  Start<PlayerController>();
  EXPECT_EQ(friends.BatchAddFriendByRecommendPlayerInfos(), EC::InvalidOperation);
  m_server.Deliver(
      GetRecommendPlayerInfosRspMsg{EC::Success, {New<RecommendPlayerInfo>(RecommendPlayerInfo{.UserId = 8})}});
  EXPECT_EQ(friends.BatchAddFriendByRecommendPlayerInfos(), EC::Success);
  EXPECT_THAT(m_server.LastSent<BatchAddFriendReqMsg>().FriendIds, ElementsAre(8));
}

TEST_F(Social, OnlyThePlayersPresentFamilyIsKeptInStep) {
  auto& sync = Start<ClientSyncManager>();
  auto& families = Start<FamilyManager>();
  Watch(families.OnMyFamilyChanged, "changed");
  Watch(families.OnCreateFamily, "create");
  const auto family = [](int64_t syncId) { return With<Family>(&Family::SyncId, syncId); };

  m_server.Deliver(CreateFamilyRspMsg{Refused, family(50)});
  m_server.Deliver(CreateFamilyRspMsg{EC::Success, nullptr});
  m_server.Deliver(CreateFamilyRspMsg{EC::Success, family(51)});
  m_server.Deliver(LeaveFamilyRspMsg{Refused});
  EXPECT_THAT(Raised(), ElementsAre("create 4", "create 2", "changed", "create 0"));
  EXPECT_TRUE(sync.GetSyncObject(51) == FamilyManager::MyFamily());

  // After a reconnection the family is a new record, under the same id.
  const auto before = FamilyManager::MyFamily();
  families.SetMyFamily(family(51));
  EXPECT_TRUE(sync.GetSyncObject(51) == FamilyManager::MyFamily());

  const auto joined = FamilyManager::MyFamily();
  m_server.Deliver(NotifyKickedoutFamilyMsg{});
  EXPECT_FALSE(FamilyManager::MyFamily() || sync.GetSyncObject(51));
}

TEST_F(Social, FamilySearchesGoOnFromTheLastPageAndWrapAround) {
  auto& families = Start<FamilyManager>();
  const auto cursorAfter = [&](int32_t code, std::vector<int64_t> ids) {
    SearchFamiliesRspMsg page{code};
    for (const int64_t id : ids) page.SearchResults.push_back(New<FamilySearchResult>(FamilySearchResult{id}));
    m_server.Deliver(page);
    families.SearchFamilies("");
    return m_server.LastSent<SearchFamiliesReqMsg>().FamilyId;
  };
  EXPECT_EQ(cursorAfter(EC::Success, {5, 42}), 42);
  EXPECT_EQ(cursorAfter(Refused, {}), 42);
  families.BatchJoinFamiliesBySearchResults();
  EXPECT_THAT(m_server.LastSent<BatchJoinFamiliesReqMsg>().FamilyIds, ElementsAre(5, 42));
  EXPECT_EQ(cursorAfter(EC::Success, {}), 0);
  EXPECT_EQ(families.BatchJoinFamiliesBySearchResults(), EC::InvalidOperation);
}

TEST_F(Social, ABlockedPlayerIsNeitherHeardNorAbleToInvite) {
  Start<BlockManager>();
  Watch(Start<ChatManager>().OnReceiveMessage, "line");
  Watch(Start<RoomManager>().OnNotifyInvitedBy, "invitation");
  const auto approach = [this] {
    const auto line = New<ChatMessage>();
    line->Sender->UserId = 7;
    m_server.Deliver(ReceiveChatMessageMsg{line});
    m_server.Deliver(NotifyInvitedByRoomMsg{New<RoomInviteInfo>(RoomInviteInfo{.UserId = 7})});
    return Raised();
  };

  m_server.Deliver(AddBlockRspMsg{EC::Success, With<Block>(&Block::BlockId, 7)});
  m_server.Deliver(RemoveBlockRspMsg{Refused, 7});
  m_server.Deliver(ReceiveChatMessageMsg{New<ChatMessage>(ChatMessage{.Sender = nullptr})});
  EXPECT_THAT(approach(), IsEmpty());
  m_server.Deliver(RemoveBlockRspMsg{EC::Success, 7});
  EXPECT_THAT(approach(), ElementsAre("line", "invitation"));
  m_server.Deliver(NotifyInitBlocksMsg{{With<Block>(&Block::BlockId, 7)}});
  EXPECT_THAT(approach(), IsEmpty());
}

// A negative id stands for a pinned item.
MessageBoard::Items Page(std::vector<int64_t> ids) {
  MessageBoard::Items page;
  for (const int64_t id : ids)
    page.push_back(New<MessageBoardItem>(MessageBoardItem{.Id = std::abs(id), .IsTop = id < 0}));
  return page;
}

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
  board.ReadLatestReceivedItems();
  EXPECT_THAT(Raised(), IsEmpty());
  m_time.Pass(0);

  m_server.Deliver(MessageBoardGetLatestReceivedItemsRspMsg{EC::Success, Page({5, -9, 7}), 6});
  m_server.Deliver(MessageBoardGetLatestReceivedItemsRspMsg{EC::Success, Page({7}), 6});
  m_server.Deliver(MessageBoardGetMoreReceivedItemsRspMsg{EC::Success, Page({5, 3})});
  EXPECT_THAT(Raised(), ElementsAre("read 0", "unread 0 2", "unread 0 0", "added 0 1"));
  board.ReadLatestReceivedItems();
  EXPECT_THAT(m_server.Sent<MessageBoardReadLatestReceivedItemsReqMsg>(), ElementsAre(testing::FieldsAre(7)));

  m_server.Deliver(MessageBoardMakeTopRspMsg{EC::Success, 3});
  m_server.Deliver(MessageBoardRemoveReceivedItemRspMsg{EC::Success, 7});
  m_server.Deliver(MessageBoardLikeRspMsg{EC::Success, Me, 9});
  EXPECT_THAT(Ids(board.ReceivedItems), ElementsAre(-3, 9, 5));
  EXPECT_EQ(board.ReceivedItems[1]->LikeCount, 1);
  board.GetMoreReceivedItems();
  board.GetLatestReceivedItems();
  EXPECT_EQ(m_server.LastSent<MessageBoardGetMoreReceivedItemsReqMsg>().ItemId, 5);
  EXPECT_THAT(m_server.LastSent<MessageBoardGetLatestReceivedItemsReqMsg>(), testing::FieldsAre(false, 3));

  m_server.Drop();
  EXPECT_THAT(board.ReceivedItems, IsEmpty());
}

TEST_F(Social, AnotherBoardStartsAfreshForANewOwnerAndAfterWritingOnIt) {
  auto& board = Start<MessageBoard>();
  const auto cursorFor = [&](int32_t userId) {
    board.GetMoreOtherReceivedItems(userId);
    const int64_t cursor = m_server.LastSent<MessageBoardGetMoreOtherReceivedItemsReqMsg>().ItemId;
    m_server.Deliver(MessageBoardGetMoreOtherReceivedItemsRspMsg{EC::Success, userId, Page({userId * 10})});
    return cursor;
  };
  EXPECT_EQ(cursorFor(1), 0);
  EXPECT_EQ(cursorFor(1), 10);
  EXPECT_EQ(cursorFor(2), 0);
  EXPECT_THAT(Ids(board.OtherReceivedItems), ElementsAre(20));
  board.Send(2, "Hello");
  EXPECT_EQ(cursorFor(2), 0);
}

TEST_F(Social, TheOwnAlbumIsThePlayersAndSurvivesALateAnswerAndAReconnection) {
  auto& albums = Start<PhotoManager>();
  Watch(albums.OnGetPhotos, "album");
  const GetPhotosRspMsg others{EC::Success, {{3, With<Photo>(&Photo::Id, 3)}}};
  albums.GetPhotos(7);
  m_server.Deliver(others);
  m_server.Deliver(LikePhotoRspMsg{EC::Success, 7, 3});
  m_server.Deliver(LikePhotoRspMsg{EC::Success, 8, 3});
  EXPECT_EQ(albums.Photos->GetValue(3)->LikeCount(), 1);

  albums.GetPhotos(8);
  EXPECT_FALSE(albums.Photos);
  albums.GetPhotos(Me);
  m_server.Deliver(others);
  EXPECT_EQ(albums.Photos.Get(), &m_player->Photos);
  EXPECT_THAT(Raised(), ElementsAre("album 0", "album 0", "album 0"));
  EXPECT_EQ(m_server.Sent<GetPhotosReqMsg>().size(), 2u);
  SignIn();
  EXPECT_EQ(albums.Photos.Get(), &m_player->Photos);
}

}  // namespace
}  // namespace appcore
