#include <gmock/gmock.h>

#include "appcore/managers/play/RoomManager.h"
#include "client/screens/friend/FriendRows.h"
#include "client/screens/friend/FriendTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/BlockMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/FriendPowerMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Friend.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t Ash = 201, Birch = 202, Cedar = 203;

// The address book, with the lists that the server gives.
struct FriendScreen : support::ScreenTest {
  static Shared<Friend> Entry(int32_t id, const std::string& name, FriendState state, bool isOnline = true) {
    auto entry = New<Friend>();
    entry->UserId.Set(Me);
    entry->FriendId.Set(id);
    entry->State.Set(state);
    entry->Info.Set(New<PlayerInfo>(PlayerInfo{.UserId = id, .NickName = name, .IsOnline = isOnline}));
    return entry;
  }

  // Ash is a friend offline, Birch one online, and Cedar asks to be one.
  void OpenWithFriends() {
    Deliver(
        NotifyInitFriendsMsg{{Entry(Ash, "Ash", FriendState::Normal, false), Entry(Birch, "Birch", FriendState::Normal),
                              Entry(Cedar, "Cedar", FriendState::ExpectAdd)}});
    Open(views::UIFriendView);
  }

  // The names on the rows of a page, in the list's order.
  std::vector<std::string> Names(std::string_view page) const {
    std::map<int, std::string> rows;
    for (const auto& row : driver.Get(page).GetComponentsInChildren<PlayerRow>()) {
      if (row->GetNode().ActiveInHierarchy())
        rows[row->ItemIndex] = row->GetNode().Find("_nickname")->GetComponentInChildren<Label>()->Text();
    }
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (auto& [index, name] : rows) names.push_back(std::move(name));
    return names;
  }

  void Exchanged(int32_t friendId, int32_t given, int32_t acceptable) {
    const auto record = New<FriendPowerRecord>();
    record->FriendId.Set(friendId);
    record->GivenPower.Set(given);
    record->AcceptablePower.Set(acceptable);
    player->FriendPowerRecords.Add(friendId, record);
  }
};

TEST_F(FriendScreen, ItOpensOnWaitingRequestsAndItsListsFollowTheServer) {
  OpenWithFriends();
  EXPECT_TRUE(driver.Get<Toggle>("m_togRequest").IsOn());
  EXPECT_TRUE(Showing("UIFriendView/friendBtnHint"));
  EXPECT_THAT(Names("requestPage"), ElementsAre("Cedar"));

  Click("m_togFriend");
  EXPECT_THAT(Names("friendPage"), ElementsAre("Birch", "Ash"));  // those online first
  const int32_t most = Misc::Get()->MaxFriendCount;
  EXPECT_EQ(driver.Get<Label>("m_labFriendCount").Text(), Format("2/{0}", most));

  Deliver(NotifyFriendRemovedByMsg{Birch});
  Deliver(NotifyFriendAddedByMsg{0, Entry(204, "Dahlia", FriendState::Normal, false)});
  EXPECT_THAT(Names("friendPage"), ElementsAre("Ash", "Dahlia"));
  Deliver(NotifyFriendInfoChangedMsg{
      204, New<PlayerInfo>(PlayerInfo{.UserId = 204, .NickName = "Dahlia", .IsOnline = true})});
  EXPECT_THAT(Names("friendPage"), ElementsAre("Dahlia", "Ash"));

  Deliver(NotifyFriendRemovedByMsg{Cedar});  // the request is withdrawn
  EXPECT_FALSE(Showing("UIFriendView/friendBtnHint"));
}

// A row of a friend, of one who asks to be one, or of a blocked player, opens his card from his head, his name or
// anywhere else on it.
TEST_F(FriendScreen, ARowsHeadOrNameOpensThePlayersCard) {
  constexpr int32_t Dahlia = 204;
  const auto blocked = New<Block>();
  blocked->UserId.Set(Me);
  blocked->BlockId.Set(Dahlia);
  blocked->Info.Set(New<PlayerInfo>(PlayerInfo{.UserId = Dahlia, .NickName = "Dahlia"}));
  Deliver(NotifyInitBlocksMsg{{blocked}});
  OpenWithFriends();
  const std::map<std::string_view, const char*> tabs{
      {"friendPage", "m_togFriend"}, {"requestPage", "m_togRequest"}, {"blockPage", "blocked"}};
  for (const auto& [page, who, part] : {std::tuple{"friendPage", Ash, "_headIcon"},
                                        {"friendPage", Birch, "_nickname"},
                                        {"requestPage", Cedar, "_nickname"},
                                        {"requestPage", Cedar, "_headIcon"},
                                        {"blockPage", Dahlia, "_headIcon"},
                                        {"blockPage", Dahlia, "_nickname"},
                                        {"blockPage", Dahlia, "_id"}}) {
    SCOPED_TRACE(Format("{0} {1} {2}", page, who, part));
    Click(tabs.at(page));
    if (who == Dahlia && std::string_view(part) == "_headIcon") Photograph("UIFriendView-blocked");
    server.ForgetSent();
    Node* row = nullptr;
    for (const auto& item : driver.Get(page).GetComponentsInChildren<PlayerRow>())
      if (item->GetNode().ActiveInHierarchy() &&
          item->GetNode().Find("_id")->GetComponentInChildren<Label>()->Text() == std::to_string(who))
        row = &item->GetNode();
    ASSERT_TRUE(row);
    driver.Click(row->Find(part));
    Settle();
    if (!UIViewManager::ViewIsShow(views::UIPlayerInfoView)) {
      ADD_FAILURE() << "no card";
      continue;
    }
    EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, who);
    Deliver(GetPlayerInfoRspMsg{0, New<PlayerInfo>(PlayerInfo{.UserId = who, .NickName = "Someone"})});
    if (who == Birch) Photograph("UIFriendView-card");
    Shut(views::UIPlayerInfoView);
  }
}

// An answer to accepting or rejecting moves the row or toasts the refusal, and ends the wait either way.
TEST_F(FriendScreen, ARequestIsAcceptedOrRejectedFromItsRow) {
  struct Case {
    const char* button;
    int32_t answer;
    std::vector<std::string> requests, friends;
  };
  for (const auto& [button, answer, requests, friends] : {
           Case{"m_btnAccept", EC::Success, {}, {"Birch", "Cedar", "Ash"}},
           Case{"m_btnAccept", EC::TooManyFriend, {"Cedar"}, {"Birch", "Ash"}},
           Case{"m_btnReject", EC::Success, {}, {"Birch", "Ash"}},
       }) {
    SCOPED_TRACE(Format("{0} {1}", button, answer));
    OpenWithFriends();
    server.ForgetSent();
    toasts.clear();
    Click(std::string("requestPage/") + button);
    EXPECT_TRUE(IsWaiting());
    if (std::string_view(button) == "m_btnAccept") {
      EXPECT_EQ(server.LastSent<AcceptAddFriendReqMsg>().FriendId, Cedar);
      Deliver(AcceptAddFriendRspMsg{answer, Cedar});
    } else {
      EXPECT_EQ(server.LastSent<RejectAddFriendReqMsg>().FriendId, Cedar);
      EXPECT_FALSE(server.LastSent<RejectAddFriendReqMsg>().IsQuiet);
      Deliver(RejectAddFriendRspMsg{answer, Cedar, false});
    }
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(toasts, answer == EC::Success ? std::vector<std::string>{} : std::vector{EC::ToString(answer)});
    EXPECT_EQ(Names("requestPage"), requests);
    Click("m_togFriend");
    EXPECT_EQ(Names("friendPage"), friends);
    Shut(views::UIFriendView);
  }
}

// The one who asked may withdraw before the answer comes; the wait still ends, and nothing is left of the row.
TEST_F(FriendScreen, AnAnswerAboutSomeoneWhoHasLeftTheListEndsTheWait) {
  OpenWithFriends();
  Click("requestPage/m_btnAccept");
  Deliver(NotifyFriendRemovedByMsg{Cedar});
  Deliver(AcceptAddFriendRspMsg{EC::FriendNotExists, Cedar});
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(Names("requestPage"), IsEmpty());
}

// A friend's power button gives, or collects what they gave; once given and with nothing to collect, it rests.
TEST_F(FriendScreen, APowerButtonGivesOrCollectsAndToastsWhatCameOfIt) {
  Exchanged(Ash, 1, 0);
  Exchanged(Birch, 1, 1);
  OpenWithFriends();
  Click("m_togFriend");
  const auto button = [this](int32_t friendId) -> Button& {
    for (const auto& row : driver.Get("friendPage").GetComponentsInChildren<UIFriendItem>()) {
      if (row->GetNode().Find("_id")->GetComponentInChildren<Label>()->Text() == std::to_string(friendId))
        return *row->GetNode().Find("m_btnPower")->GetComponentInChildren<Button>();
    }
    throw std::runtime_error("No row shows " + std::to_string(friendId));
  };
  EXPECT_FALSE(button(Ash).IsInteractable());
  EXPECT_TRUE(button(Birch).IsInteractable());
  EXPECT_TRUE(button(Birch).GetNode().Get("collects").AsBool());
  EXPECT_FALSE(Showing("friendPage/m_btnInvite"));  // outside a room
  EXPECT_FALSE(Showing("friendPage/m_btnAccept"));

  for (const int32_t answer : {EC::InvalidOperation, EC::Success}) {
    driver.Click(button(Birch).GetNode());
    EXPECT_EQ(server.LastSent<AcceptPowerFromFriendReqMsg>().FriendId, Birch);
    Deliver(AcceptPowerFromFriendRspMsg{answer, Birch, answer == EC::Success ? 1 : 0});
  }
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidOperation), Language::AcceptPowerSucess(1)));
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(server.Sent<GivePowerToFriendReqMsg>(), IsEmpty());
}

// In a room, a friend invited from this opening of the book says so on his row and is not invited twice; his refusal,
// or the book opened again, lets him be invited again.
TEST_F(FriendScreen, AFriendInvitedIntoTheRoomSaysSoUntilHeRefuses) {
  RoomManager::Instance().Room = New<Room>(2, 3);
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, "Ash", FriendState::Normal), Entry(Birch, "Birch", FriendState::Normal)}});
  Open(views::UIFriendView);
  const auto invite = [this](int32_t friendId) -> Button& {
    for (const auto& row : driver.Get("friendPage").GetComponentsInChildren<UIFriendItem>())
      if (row->GetNode().ActiveInHierarchy() && row->FriendId() == friendId)
        return *row->GetNode().Find("m_btnInvite")->GetComponent<Button>();
    throw std::runtime_error("No row shows " + std::to_string(friendId));
  };
  // The caption of each one's button, and "-" where it is not pressable.
  const auto shown = [&] {
    std::vector<std::string> captions;
    for (const int32_t friendId : {Ash, Birch}) {
      const Button& button = invite(friendId);
      captions.push_back(button.GetNode().Get("text").AsText() + (button.IsInteractable() ? "" : " -"));
    }
    return captions;
  };
  const std::string ask = Language::GetText("RoomInvite"), asked = Language::GetText("RoomInvited") + " -";
  EXPECT_THAT(shown(), ElementsAre(ask, ask));

  driver.Click(invite(Ash).GetNode());
  EXPECT_EQ(server.LastSent<InviteRoomReqMsg>().InvitedUserId, Ash);
  Deliver(InviteRoomRspMsg{EC::Success});
  EXPECT_THAT(toasts, ElementsAre(Language::HasInvitedJoinRoom()));
  EXPECT_THAT(shown(), ElementsAre(asked, ask));
  Photograph("UIFriendView-invited");
  server.ForgetSent();
  driver.Click(invite(Ash).GetNode());
  EXPECT_THAT(server.Sent<InviteRoomReqMsg>(), IsEmpty()) << "invited once";

  Deliver(NotifyRejectedInviteByRoomMsg{New<RoomRejectInviteInfo>(RoomRejectInviteInfo{Ash, "Ash", 1})});
  EXPECT_THAT(shown(), ElementsAre(ask, ask)) << "refused, he may be invited again";

  driver.Click(invite(Birch).GetNode());
  Deliver(InviteRoomRspMsg{EC::Success});
  EXPECT_THAT(shown(), ElementsAre(ask, asked));
  Shut(views::UIFriendView);
  Open(views::UIFriendView);
  EXPECT_THAT(shown(), ElementsAre(ask, ask)) << "the book opened again";
  RoomManager::Instance().Room.Reset();
}

TEST_F(FriendScreen, ASearchNeedsTextAndSaysWhenItFindsNobody) {
  Open(views::UIFriendView);
  Click("find");
  EXPECT_TRUE(Shows(Language::GetText("FriendSearchHint"), "searchPage"));
  Click("search");
  EXPECT_THAT(toasts, ElementsAre(Language::InputFormatError()));
  EXPECT_THAT(server.SentNames(), IsEmpty());

  Type("_searchCondition", "nobody");
  Click("search");
  EXPECT_EQ(server.LastSent<SearchFriendsReqMsg>().Condition, "nobody");
  Deliver(SearchFriendsRspMsg{EC::SystemBusy, {}});
  EXPECT_EQ(toasts.back(), EC::ToString(EC::SystemBusy));
  EXPECT_TRUE(Shows(Language::GetText("FriendSearchHint"), "searchPage"));
  Click("search");
  Deliver(SearchFriendsRspMsg{EC::Success, {}});
  EXPECT_TRUE(Shows(Language::GetText("FriendNoMatch"), "searchPage"));
  EXPECT_FALSE(IsWaiting());

  // No longer than a name, which is all that the server searches for.
  Type("_searchCondition", "Layla🌟ليلىAbernathy-Smith");
  Click("search");
  EXPECT_EQ(server.LastSent<SearchFriendsReqMsg>().Condition, "Layla🌟ليلىAbernathy-");
}

// Return searches, as the button does, and the field keeps the keys for the next name. What was found stays while a
// found player's card opens and closes over it, and its row tells what the card did.
TEST_F(FriendScreen, ReturnSearchesAndTheResultsStayUnderAFoundPlayersCard) {
  Open(views::UIFriendView);
  Click("find");
  driver.Type("_searchCondition", "");
  driver.PressKey(Key::Return);
  EXPECT_THAT(toasts, ElementsAre(Language::InputFormatError()));
  driver.TypeOn("Ash");
  driver.PressKey(Key::Return);
  EXPECT_EQ(server.LastSent<SearchFriendsReqMsg>().Condition, "Ash");
  Deliver(SearchFriendsRspMsg{EC::Success, {New<PlayerInfo>(PlayerInfo{.UserId = Ash, .NickName = "Ash"})}});
  EXPECT_THAT(Names("searchPage"), ElementsAre("Ash"));
  EXPECT_TRUE(driver.Get<TextField>("_searchCondition").IsFocused());

  // The card sends the request, which the row says once it shows again.
  Open("searchPage/_headIcon", views::UIPlayerInfoView);
  Deliver(GetPlayerInfoRspMsg{0, New<PlayerInfo>(PlayerInfo{.UserId = Ash, .NickName = "Ash"})});
  Click("UIPlayerInfoView/m_togFriend");
  Deliver(AddFriendRspMsg{EC::Success, Entry(Ash, "Ash", FriendState::RequestAdd)});
  Shut(views::UIPlayerInfoView);
  EXPECT_THAT(Names("searchPage"), ElementsAre("Ash"));
  EXPECT_EQ(driver.Get<TextField>("_searchCondition").Text(), "Ash");
  EXPECT_EQ(driver.Get<Label>("searchPage/_btnSend").Text(), Language::RequestSent());
}

// A found player's button follows what becomes of the request while the result shows.
TEST_F(FriendScreen, AFoundPlayersButtonFollowsTheRequest) {
  Open(views::UIFriendView);
  Click("find");
  Type("_searchCondition", "Ash");
  Click("search");
  Deliver(SearchFriendsRspMsg{EC::Success, {New<PlayerInfo>(PlayerInfo{.UserId = Ash, .NickName = "Ash"})}});
  const auto caption = [this] { return driver.Get<Label>("searchPage/_btnSend").Text(); };
  EXPECT_EQ(caption(), Language::AddFriend());
  Click("searchPage/_btnSend");
  EXPECT_EQ(server.LastSent<AddFriendReqMsg>().FriendId, Ash);
  Deliver(AddFriendRspMsg{EC::Success, Entry(Ash, "Ash", FriendState::RequestAdd)});
  EXPECT_EQ(caption(), Language::RequestSent());
  EXPECT_FALSE(driver.Get<Button>("searchPage/_btnSend").IsInteractable());
  Deliver(NotifyAddFriendAcceptedByMsg{EC::Success, Ash});
  EXPECT_EQ(caption(), Language::FriendAlready());
  EXPECT_FALSE(driver.Get<Button>("searchPage/_btnSend").IsInteractable());
  Photograph("UIFriendView-found-friend");
  Deliver(NotifyFriendRemovedByMsg{Ash});
  EXPECT_EQ(caption(), Language::AddFriend());
  EXPECT_TRUE(driver.Get<Button>("searchPage/_btnSend").IsInteractable());
  // Now he asks: the row says so, rather than that the player did.
  Deliver(NotifyFriendAddedByMsg{EC::Success, Entry(Ash, "Ash", FriendState::ExpectAdd)});
  EXPECT_EQ(caption(), Language::FriendRequestReceived());
  EXPECT_FALSE(driver.Get<Button>("searchPage/_btnSend").IsInteractable());
}

}  // namespace
}  // namespace client
