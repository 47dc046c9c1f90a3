/*
 * Maps a view's name to the way it is filled, with two sets of data that differ in what the view
 * shows. `before` prepares the player, the managers or the server's message, and often opens the
 * view by the same button or call as the game; `after` receives the opened view and hands it a
 * record or a tab. Since a view is opened with the second set, then the first, then the second
 * again, anything left over from the other set becomes visible. Small builders above the table
 * make the larger records.
 */
#include "appcore/fight/MapSelector.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/screens/achiev/UIAchivChildView.h"
#include "client/screens/box/UIOpenBoxView.h"
#include "client/screens/card/CardPanel.h"
#include "client/screens/card/CardRows.h"
#include "client/screens/chat/UIChatView.h"
#include "client/screens/guide/UIGuideView.h"
#include "client/screens/lobby/UISubsystemUnlockProgressView.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/screens/rank/UIRankView.h"
#include "client/screens/season/SeasonViews.h"
#include "client/screens/share/UICropScreenView.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/screens/vip/VipViews.h"
#include "client/ui/Reopen.h"
#include "client/ui/dialogs/UIVideoDialogView.h"
#include "client/ui/dialogs/Waiting.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "client/ui/hints/UIDrawerHintView.h"
#include "client/ui/views/UISuspendView.h"
#include "client/widgets/currency/ShopRules.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/PlayerInfo.h"
#include "models/data/Guide.h"
#include "models/economy/Goods.h"
#include "models/economy/VipLevelManager.h"
#include "models/economy/drops/Box.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/economy/props/PropsSkillDefine.h"
#include "models/fight/props/Buff.h"
#include "models/play/FightMatchRound.h"
#include "models/player/Player.h"
#include "models/progression/Achievement.h"
#include "models/progression/Mission.h"
#include "models/social/family/Family.h"
#include "serialisation/progression/KoiMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "views/All.h"

namespace client::reopen {
namespace {

// User ids shared by the friends and the family members; they have to differ from `Me`, as the
// family's members are keyed by user id.
constexpr int32_t Ash = 301, Elm = 302;

// The entry belongs to the player: `UserId` is the owner of the friendship and `FriendId` the
// other side, whose profile is attached.
Shared<Friend> FriendOf(int32_t id, const std::string& name) {
  auto entry = New<Friend>();
  entry->UserId.Set(Me);
  entry->FriendId.Set(id);
  entry->State.Set(FriendState::Normal);
  entry->Info.Set(New<PlayerInfo>(PlayerInfo{.UserId = id, .NickName = name, .IsOnline = true}));
  return entry;
}

// The player's family, which the player heads: the second set's has one more member and asks to join.
Shared<Family> FamilyOf(int set) {
  auto family = New<Family>();
  family->SyncId.Set(77);
  family->FamilyId.Set(Of(set, 5, 6));
  family->OwnerId.Set(Me);
  family->Name.Set(Of<std::string>(set, "Sunbeam", "Moonlight"));
  // Member 301 is Ash in the first set and Alder in the second. The key stays while the name
  // changes, so a row that is matched by id alone and not filled anew would show the wrong name.
  std::vector<std::pair<int32_t, std::string>> members{{Me, "Me"}, {Ash, Of<std::string>(set, "Ash", "Alder")}};
  if (set == 1) members.emplace_back(Elm, "Elm");
  for (const auto& [userId, name] : members) {
    auto member = New<FamilyMember>();
    // Derived from the user id, which keeps the ids of the members distinct: 1301 for Ash, 1302
    // for Elm, 11001 for the player.
    member->SyncId.Set(1000 + userId);
    member->UserId.Set(userId);
    member->NickName.Set(name);
    member->Identity.Set(userId == Me ? FamilyIdentity::Owner : FamilyIdentity::Member);
    member->Fashion.Set("Fashion_Fox");
    family->FamilyMembers.Add(userId, member);
  }
  // Must come after the loop, since it counts what was added: 2 in the first set, 3 in the second.
  family->MemberCount.Set(family->FamilyMembers.Count());
  if (set == 1) {
    auto request = New<FamilyJoinRequest>();
    request->SyncId.Set(2401);
    request->UserId.Set(401);
    request->NickName.Set("Hazel");
    // Keyed by the asking user's id, the same 401 as in the record.
    family->FamilyJoinRequests.Add(401, request);
  }
  return family;
}

// A quick team race with four found so far, or a solo race with two.
Shared<FightMatchRound> RoundOf(int set) {
  const auto group = New<FightMatchGroup>();
  // The roles serve twice, as the end of the nickname and of the fashion's name: "Fox" in the
  // second set gives "Quick Fox" and "Fashion_Fox". A role added here needs a fashion of that
  // name.
  const std::vector<std::string> roles =
      Of<std::vector<std::string>>(set, {"Fox", "Panda"}, {"Fox", "Panda", "Bunny", "Frog"});
  for (const std::string& role : roles) {
    const auto member = New<FightMatchMember>();
    member->Info = New<PlayerInfo>();
    member->Info->NickName = Of<std::string>(set, "Matched ", "Quick ") + role;
    member->Info->Fashion = "Fashion_" + role;
    group->Members.push_back(member);
  }
  auto round = New<FightMatchRound>();
  // Takes the name from whichever map the selector returns, so the tables must offer a fun map
  // with props for both "Solo" and "3V3".
  round->MapName = MapSelector::Select(GameMode::Fun, Of<std::string>(set, "Solo", "3V3"), PropsModeOption::Have)->Name;
  // Larger than the number of members in either set, 2 of 4 and 4 of 6, so the round still has
  // places to fill.
  round->MaxTotalMemberCount = Of(set, 4, 6);
  round->Teams.push_back(New<FightMatchTeam>());
  round->Teams[0]->Groups.push_back(group);
  return round;
}

template <class T>
Shared<T> Define(const std::string& name) {
  // Shortens the lookup of a definition by its name in the tables, for the many fillings that need
  // one.
  return DefineManager::Instance().GetDefine<T>(name);
}

}  // namespace

std::map<std::string, ReopenTest::Filling> ReopenTest::ScreenFillings() {
  // Several of the functions hold `this`, so the map must not be used after the fixture has gone.
  // The set arrives as an argument at each call, which lets one entry serve both.
  return {
      // The contests open to registration, a row's details.
      {views::UIContestDetailHelpView,
       {.before =
            [this](int set) {
              // The list opens before the answer is delivered, and the answer brings its one row.
              // Only after `Settle` is there an info button to click, and that click opens the
              // details.
              UIViewManager::ShowView(views::UIContestListView);
              GetRegisteringContestsRspMsg answer{EC::Success};
              const auto contest = answer.Contests.emplace_back(New<Contest>());
              contest->Id.Set(Of(set, 5, 6));
              contest->DefineName.Set(Of<std::string>(set, "Contest_Crown", "Contest_Clover"));
              contest->PlayerCount.Set(4);
              server.Deliver(answer);
              Settle();
              Click("UIContestListView/info");
            }}},
      // A row of the bag, by what it holds.
      {views::UIUseBagItemView,
       {.before =
            [this](int set) {
              // The name is used both in the record and in the path of the click below, so the row
              // that is pressed is the one just added, as in "UIBagView/HammerProps/icon".
              const std::string props = Of<std::string>(set, "UnlimitPowerProps", "HammerProps");
              auto stack = New<PropsRecord>();
              stack->SyncId.Set(1005);
              stack->Id.Set(5);
              stack->DefineName.Set(props);
              stack->Count.Set(Of(set, 4, 2));
              // The first set's stack runs out 3600 after the server's present time, and the
              // second's carries 0. The time is taken from the server's clock at the moment of
              // filling, so the stack has not expired when the bag opens.
              stack->ExpiredTimestamp.Set(Of<int64_t>(set, ServerTimestamp::Instance().Now() + 3600, 0));
              player->PropsRecords.Add(5, stack);
              UIViewManager::ShowView(views::UIBagView);
              Settle();
              Click("UIBagView/" + props + "/icon");
            }}},
      // A medal of the player's own space, the first that was earned.
      {views::UIHonourItemInfoView,
       {.before =
            [this](int set) {
              const std::string medal = Of<std::string>(set, "Achievement_Wins_200", "Achievement_Wins_1");
              // Only changes a record that the player already has; without one the step is skipped
              // and nothing is created. `Taken` has to be set before the space opens below.
              if (const auto record = player->AchievementRecords.Find(medal))
                record->State.Set(AchievementState::Taken);
              PlayerCards::ShowSpace(Me, "togHonour");
              Settle();
              Click("UIPlayerSpaceView/m_ItemRoot/m_imgIcon");
            }}},
      // The portals' missions from their lobby buttons, each with its titles, as the live switches show them.
      {views::UITavixGameMissionView,
       {.before =
            [this](int set) {
              LiveController& live = LiveController::Instance();
              // Both switches are on in either set, and they are set before the event is raised,
              // so whoever handles it finds them on. Each set then clicks a different one of the
              // two buttons.
              for (const char* name : {"TavixGame", "RightVexmoor"}) live.ClientConfig.ControlSwitches[name] = true;
              UIViewManager::ShowView(views::UILobbyView);
              live.OnRequestSuccess(live);  // as the live configuration comes
              Settle();
              Click(Of<std::string>(set, "UILobbyView/vexmoor", "UILobbyView/tavixGame"));
            }}},
      // The lucky bag's draw, as its notice comes while the bag shows.
      {views::UIKoiAwardView,
       {.before =
            [this](int set) {
              const auto buff = New<Buff>();  // the bag is on offer while its buff runs
              buff->DefineName.Set("KoiBuff");
              buff->ExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 3600);
              player->Buffs.Add("KoiBuff", buff);
              UIViewManager::ShowView(views::UIOneYuanKoiBagView);
              Settle();
              // The two numbers travel together: 1 with 6, or 2 with 88. The notice is sent after
              // the bag has settled, so that it meets an open view.
              server.Deliver(NotifyKoiDrawAwardMsg{Of(set, 1, 2), Of(set, 6, 88)});
              Settle();
            }}},
      {views::UISeasonAwardLevelUpView, {.before = [](int set) { ShowSeasonLevelUp(Of(set, 1, 3), Of(set, 2, 4)); }}},
      // A step of the guide fight's first guide, as the guide manager hands it: shown at once, or left to the next.
      {views::UIGuideView,
       {.after =
            [](UIBaseView& view, int set) {
              auto item = New<GuideStepItem>();
              item->Name = GuideModel::GuideFight0;
              item->StepIndex = Of(set, 2, 1);
              item->GuideConfig = GuideModel::Instance().GetGuide(item->Name);
              // Looks for the step by its `StepIndex` and not by its place in the list, so the
              // order of the steps does not matter. The result is dereferenced directly, which
              // requires the guide to contain steps 1 and 2.
              item->StepConfig = *std::ranges::find(item->GuideConfig->Steps, item->StepIndex, &GuideStep::StepIndex);
              As<UIGuideView>(view).DoStep(item);
            }}},
      // The round that the match's notice brought.
      {views::UIMatchingView, {.before = [](int set) { FightMatchManager::Instance().Round = RoundOf(set); }}},
      // From a friend's row, or the lobby's chat strip on the world.
      {views::UIChatView,
       {.before =
            [this](int) {
              // Both friends arrive in either set and before the chat opens, so Ash is already
              // known when the second set asks for the talk with that friend.
              server.Deliver(NotifyInitFriendsMsg{{FriendOf(Ash, "Ash"), FriendOf(Elm, "Elm")}});
            },
        .after =
            [](UIBaseView& view, int set) {
              // Type and id are chosen as a pair: the world with 0, or a friend with the id 301.
              As<UIChatView>(view).SetType(
                  Of(set, UIChatView::ChatViewType::cvtWorld, UIChatView::ChatViewType::cvtFriend), Of(set, 0, Ash));
            }}},
      // From a family line of the chat, on the members; from the family page, on the tab it opens on.
      {views::UIFamilyManagementView,
       {.before = [](int set) { FamilyManager::Instance().SetMyFamily(FamilyOf(set)); },
        .after =
            [](UIBaseView& view, int set) {
              // The second set does nothing here and so keeps the tab on which the view opens,
              // whatever tab the first set had chosen before.
              if (set == 0) view.CustomAction("Member");
            }}},
      // A table names it on the cards; the lobby opens it on the props.
      {views::UIBagView,
       {.before =
            [](int set) {
              // The part after the question mark names the tab. The second set opens nothing
              // itself and leaves the view to its plain opening.
              if (set == 0) UIViewManager::ShowViewWithParams(std::string("UIBagView?PropsCard"));
            }}},
      {views::UIChooseFunModeView,
       {.before =
            [this](int set) {
              UIViewManager::ShowView(views::UIChooseFightModeView);
              Settle();
              // Both buttons lead to the same view, and the one pressed decides what it offers.
              Click(Of<std::string>(set, "UIChooseFightModeView/room", "UIChooseFightModeView/casual"));
            }}},
      {views::UIRankView,
       {.before =
            [](int set) {
              // Page and board are also chosen together, the board "Board_Heart" belonging to the
              // page "ToSingle".
              RankPages::ShowPage(Of<std::string>(set, "ToSingle", "toglDivision"),
                                  Of<std::string>(set, "Board_Heart", ""));
            }}},
      {views::UIVIPView,
       {.before =
            [](int set) {
              ShopRules::ShowPage(views::UIVIPView, Of<std::string>(set, "togFamily", "togBuyService"));
            }}},
      // A family's head buys its VIP here; the personal tab is a tap away.
      {views::UIVIPShopView,
       {.after = [](UIBaseView& view,
                    int set) { view.CustomAction(Of<std::string>(set, "togPersonal", "togFamilyVIP")); }}},
      // After a purchase, with the level that it reached.
      {views::UIVIPBuySuccessView,
       {.before = [this](int set) { player->VipGrowth.Set(Of(set, 150, 0)); },
        .after = [](UIBaseView& view, int) { view.CustomAction("BuySucess"); }}},
      {views::UIVIPPrivilegePreviewView,
       {.after =
            [](UIBaseView&, int set) {
              // Both privileges are read from the one entry found for 150, so that entry must hold
              // both types for the two sets to work.
              ShowPrivilegePreview(*VipLevelManager::Instance().GetItem(150)->GetBasePrivilegeByType(
                  Of(set, VipPrivilegeType::OpenBoxSave, VipPrivilegeType::SelectLineGridFile)));
            }}},
      {views::UIAchivChildView,
       {.after = [](UIBaseView& view,
                    int) { As<UIAchivChildView>(view).Refresh(Define<AchievementDefine>("Achievement_Wins")); }}},
      // From a card's details, to wear it into a slot of the suit shown.
      {views::UICardWearView,
       {.before =
            [this](int set) {
              // Gives the player three suits, indexed 0 to 2 with sync ids 100 to 102. Just the
              // first has a card, in its slot 0, so the view has filled and empty suits to show.
              for (int32_t index = 0; index < 3; ++index) {
                auto suit = New<PropsCardSuit>();
                suit->SyncId.Set(100 + index);
                suit->Index.Set(index);
                if (index == 0) suit->SetSlot(0, String(Of<std::string>(set, "ZhaDanCard", "ChongLieCard")));
                player->PropsCardSuits.Add(index, suit);
              }
            },
        .after =
            [](UIBaseView& view, int set) {
              auto card = New<PropsCard>();
              card->DefineName.Set(Of<std::string>(set, "ZhiNanZhenCard", "DongJieCard"));
              card->Level.Set(Of(set, 3, 1));
              // Hands the card to the part of the view that chooses a slot. It is a different card
              // from the one worn in slot 0, and its level changes with the set, from 3 to 1.
              view.GetComponentInChildren<UICardCarryBag>()->Refresh(card);
            }}},
      // A box's or a draw's pieces.
      {views::UIFragmentAwardView,
       {.after =
            [](UIBaseView&, int set) {
              // Two pieces in the first set and one in the second, so a row left over from the
              // longer list would be seen in the shorter.
              const std::vector<std::string> names =
                  Of<std::vector<std::string>>(set, {"ZhiNanZhenFragment", "ZhaDanFragment"}, {"ChongLieFragment"});
              std::vector<Shared<PropsCardFragmentDefine>> fragments;
              fragments.reserve(names.size());
              for (const std::string& name : names) fragments.push_back(Define<PropsCardFragmentDefine>(name));
              ShowFragmentAward(List(fragments));
            }}},
      {views::UIGotAvatarView,
       {.before =
            [](int set) {
              // A fashion in the first set, a role in the second: the same view has to present
              // both kinds of goods.
              UIGotAvatarView::ShowGotAvatarView(
                  Define<GoodsDefine>(Of<std::string>(set, "Goods_Fashion_FoxSnow", "Goods_Role_Panda")));
            }}},
      // A chest of the player's, locked or being unlocked.
      {views::UIOpenBoxView,
       {.before =
            [this](int set) {
              auto box = New<Box>();
              box->Id.Set(Of(set, 11, 12));
              box->DefineName.Set(Of<std::string>(set, "GoldenBox", "WoodenBox"));
              box->StoredState.Set(BoxState::Locked);
              // Stored under its own id, 11 or 12, which must be set before this line. The view
              // below gets the same object and not another with equal values.
              player->Boxes.Add(box->Id(), box);
              UIOpenBoxView::ShowOpenBoxView(box);
            }}},
      {views::UISubsystemUnlockProgressView,
       {.after =
            [](UIBaseView& view, int set) {
              auto record = New<MissionRecord>();
              record->DefineName.Set(Of<std::string>(set, "Unlock_Growth", "Unlock_Contests"));
              record->Progress.Set(Of(set, 2, 1));  // a step just taken plays, as a mission's progress brings it
              // The record goes straight to the view and is not added to the player. The flag is
              // true for the first set alone, so both ways of showing a mission are used.
              As<UISubsystemUnlockProgressView>(view).SetMission(record, set == 0);
            }}},
      {views::UICropScreenView,
       {.before =
            [](int set) {
              UICropScreenView::ShowCropScreenView(Of<std::string>(set, "Race me!", "Join our family"),
                                                   "ShareActivityMission1");
            }}},
      {views::UIDrawerHintView,
       {.before =
            [](int set) {
              // Picture, title and text follow the same set, so the division's protection never
              // appears with the words of the score's.
              const auto picture = SpriteAtlasHelper::GetSprite(
                  SpriteAtlasHelper::Props, Of<std::string>(set, "DivisionProtection", "DivisionScoreProtection"));
              UIDrawerHintView::ShowHint(
                  Of(set, Language::DivisionProtectionHintTitle(), Language::ScoreProtectionHintTitle()),
                  Of(set, Language::DivisionProtectionHintText(), Language::ScoreProtectionHintText()), picture);
            }}},
      {views::UIPropsSuspendIntroduceView,
       {.before =
            [](int set) {
              // The point moves from 200 to 500 along x, so the box has to be placed anew at each
              // opening, and the text is the skill's own description from the tables.
              UIPropsSuspendIntroduceView::ShowText(
                  Of(set, Vec2{200, 0}, Vec2{500, 0}),
                  Define<PropsSkillDefine>(Of<std::string>(set, "ChuiZi", "ZhaYao"))->Description);
            }}},
      {views::UISystemBroadcastView,
       {.before =
            [](int set) {
              UIGameNoticeShowView::Show(1, Of<std::string>(set, "Double coins this weekend", "A new season begins"));
            }}},
      {views::UIVideoDialogView,
       {.before =
            [](int set) {
              // The path is added to the live video address, so it starts with a slash. Title and
              // path change together.
              UIVideoDialogView::ShowVideoDialog(Of<std::string>(set, "Bombs", "How to link"),
                                                 Of<std::string>(set, "/bombs.mp4", "/missing.mp4"));
            }}},
      // The connection's wait shows its spinner; a card that turns blocks input with none.
      {views::PFBWaitingView,
       {.before =
            [](int set) {
              // Returns here so that the spinner of the other set is not started as well.
              if (set == 0) return Waiting::BlockWhileLoading();
              Waiting::Show();
            }}},
  };
}

}  // namespace client::reopen
