/*
 * Checks the wardrobe screen: the page of roles and their fashions, the card beside it and the
 * page of tile faces. The fixture fills the player's wardrobe with things owned for good, for a
 * time and no longer, and the tests tap through the pages and look at rows, card, toasts and
 * requests. An exchange with the server runs in a fixed order: a tap sends a request, the test
 * changes the player's data as the server would, and then delivers the answer. Things that are
 * expired or not owned must lead to the shop or be tried on, without a request. Platform services
 * and reactions run for the length of each test and are stopped after it.
 */
#include <gmock/gmock.h>

#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/avatar/AvatarPages.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "common/timers/ServerTimestamp.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Avatar.h"
#include "views/Lobby.h"
#include "views/Shop.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

int64_t Now() { return ServerTimestamp::Instance().Now(); }
constexpr int64_t Day = 86400;

// An expiry of 0 means owned for good. The counter is static, so each disguise made in this run
// gets a SyncId of its own, from 900 up. Fashion is set only when a name is given, which here is
// done for roles: it is the look that the role wears.
Shared<Disguise> Owned(const std::string& name, DisguiseType type, int64_t expiry = 0,
                       const std::string& fashion = {}) {
  static int64_t nextSyncId = 900;
  auto owned = New<Disguise>();
  owned->SyncId.Set(nextSyncId++);
  owned->DefineName.Set(name);
  owned->Type.Set(type);
  owned->ExpiredTimestamp.Set(expiry);
  if (!fashion.empty()) owned->Fashion.Set(fashion);
  return owned;
}

// Plays as Bao, the second role; owns Fenna with her snowy look, and Grey, whose week is over. Owns the orchard
// tiles, in use, the sweets for good and the ocean, whose days are over.
void FillWardrobe(Player& me) {
  // The map key and the DefineName come from the same argument, so Find by name leads to the
  // record of that name.
  const auto own = [&](const std::string& name, DisguiseType type, int64_t expiry = 0,
                       const std::string& fashion = {}) { me.Disguises.Add(name, Owned(name, type, expiry, fashion)); };
  own("Role_Panda", DisguiseType::Role, 0, "Fashion_Panda");
  own("Fashion_Panda", DisguiseType::Fashion);
  own("Fashion_PandaCrown", DisguiseType::Fashion, Now() + 2 * Day);
  own("Role_Fox", DisguiseType::Role, 0, "Fashion_Fox");
  own("Fashion_Fox", DisguiseType::Fashion);
  own("Fashion_FoxSnow", DisguiseType::Fashion, Now() - Day);
  own("Role_Wolf", DisguiseType::Role, Now() - Day, "Fashion_Wolf");
  own("Fashion_Wolf", DisguiseType::Fashion);
  own("Face_Fruit", DisguiseType::LineCellFace);
  own("Face_Sweets", DisguiseType::LineCellFace);
  own("Face_Ocean", DisguiseType::LineCellFace, Now() - Day);
  me.Fashion.Set("Fashion_Panda");
  me.LineCellFace.Set("Face_Fruit");
  me.Coin.Set(5000);
  me.Diamond.Set(500);
}

// The wardrobe is filled before the reactions start, so they begin with the finished data and not
// with each addition. The destructor stops things in the opposite order to the start.
struct AvatarScreen : support::ScreenTest {
  // The expiries count from the server's clock, which the fixture sets up.
  AvatarScreen() {
    FillWardrobe(*player);
    PlatformManager::Instance().Start();
    AllReactions::StartAll();
  }
  ~AvatarScreen() override {
    AllReactions::StopAll();
    PlatformManager::Instance().Stop();
    // LiveController is a singleton that outlives the test, so a switch set by one test would show
    // the button in the next. Erasing a key that was never set does nothing.
    LiveController::Instance().ClientConfig.ControlSwitches.erase("VIPBuyBtn");
  }

  void OpenAvatar() {
    Open(views::UILobbyView);
    Open("UILobbyView/avatar", "UIAvatarView");
  }

  // The rows of a list under that path, by name, in order; `on` keeps those that are switched on.
  std::vector<std::string> Rows(std::string_view list, bool on = false) const {
    // Rows that are switched off are skipped. The Toggle is looked at only when `on` is set, so a
    // list whose rows have none can still be read without it.
    std::vector<std::string> names;
    for (const auto& row : driver.Get(list).Children())
      if (row->ActiveSelf() && (!on || row->GetComponent<Toggle>()->IsOn())) names.push_back(row->Name());
    return names;
  }
  std::string Text(std::string_view path) const { return driver.Get<Label>(path).Text(); }
  std::string CardPicture() const { return driver.Get<Image>("m_AvatarItem/m_imgBig").Sprite().Name; }
  void TapRole(const std::string& role) { Click("m_AvatarPage/m_RoleList/" + role); }
  void TapFashion(const std::string& fashion) { Click("m_FashionPage/" + fashion); }
};

TEST_F(AvatarScreen, TheRoleInUseIsChosenAtFirstAndATapShowsItsFashionsUntilTheyAreClosed) {
  OpenAvatar();
  EXPECT_TRUE(driver.Get<Toggle>("UIAvatarView/togRole").IsOn());
  // The role in use is not moved to the front, and roles that are not owned or have expired are
  // listed too.
  EXPECT_THAT(Rows("m_AvatarPage/m_RoleList/m_ItemRoot"),
              ElementsAre("Role_Fox", "Role_Panda", "Role_Bunny", "Role_Frog", "Role_Wolf"));
  EXPECT_THAT(Rows("m_AvatarPage/m_RoleList/m_ItemRoot", true), ElementsAre("Role_Panda"));
  EXPECT_TRUE(Showing("m_RoleList/Role_Panda/m_Using"));
  EXPECT_FALSE(Showing("m_RoleList/Role_Fox/m_Using"));
  EXPECT_FALSE(Showing("m_AvatarPage/m_FashionPage")) << "the first choice is the page's, not the player's";
  Photograph(views::UIAvatarView);

  TapRole("Role_Fox");
  EXPECT_FALSE(Showing("m_AvatarPage/m_RoleList"));
  EXPECT_THAT(Rows("m_FashionPage/m_ItemRoot"), ElementsAre("Fashion_Fox", "Fashion_FoxSnow"));
  EXPECT_THAT(Rows("m_FashionPage/m_ItemRoot", true), ElementsAre("Fashion_Fox")) << "only the one worn";
  EXPECT_EQ(Text("m_AvatarItem/m_labName"), "Fenna");
  EXPECT_TRUE(Showing("m_AvatarItem/m_btnUse"));
  Photograph("UIAvatarView-fashions");
  Click("m_FashionPage/backToRoles");
  EXPECT_TRUE(Showing("m_AvatarPage/m_RoleList"));
  EXPECT_FALSE(Showing("m_AvatarPage/m_FashionPage"));
  TapRole("Role_Fox");
  EXPECT_TRUE(Showing("m_AvatarPage/m_FashionPage")) << "the role chosen already opens too";
  // This flag changes nothing that the card shows, but it is a change in the wardrobe, so the page
  // is drawn again. The card would fall back to the role in use if the choice were not kept.
  player->Disguises.Find("Fashion_Fox")->ExpiredNotified.Set(true);
  driver.Step();
  EXPECT_EQ(Text("m_AvatarItem/m_labName"), "Fenna") << "and stays chosen as the page is drawn again";
}

// Only a fashion that the player may wear on a role of theirs is put on; anything else is tried on the card.
TEST_F(AvatarScreen, AFashionIsPutOnOnlyWhereItMayBeWornAndElseTriedOn) {
  OpenAvatar();
  TapRole("Role_Panda");
  TapFashion("Fashion_Panda");
  EXPECT_THAT(server.Sent<ModifyRoleFashionReqMsg>(), IsEmpty()) << "worn already";
  // The crown was given two days when the fixture was built, and a moment has passed since, so the
  // label is just under 2d. Matching a part of the text leaves the rest free.
  EXPECT_THAT(Text("m_FashionPage/Fashion_PandaCrown/m_labTime"), HasSubstr("1d23h59m"));
  TapFashion("Fashion_PandaCrown");
  const auto sent = server.LastSent<ModifyRoleFashionReqMsg>();
  EXPECT_EQ(sent.RoleDefineName, "Role_Panda");
  EXPECT_EQ(sent.FashionDefineName, "Fashion_PandaCrown");
  EXPECT_TRUE(IsWaiting());
  // The look is written both on the role's record and on the player, since the role remembers what
  // it wears and the player's Fashion says what is worn now. Both must be in place before the
  // answer makes the page draw again.
  player->Disguises.Find("Role_Panda")->Fashion.Set("Fashion_PandaCrown");
  player->Fashion.Set("Fashion_PandaCrown");
  Deliver(ModifyRoleFashionRspMsg{0, "Role_Panda", "Fashion_PandaCrown"});
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(toasts, ElementsAre("New outfit on!"));
  EXPECT_THAT(Rows("m_FashionPage/m_ItemRoot", true), ElementsAre("Fashion_PandaCrown"));
  EXPECT_EQ(CardPicture(), "PandaCrownFull");
  Photograph("UIAvatarView-dressed");

  // Fenna's snowy look has run out: bought again, or tried on.
  Click("m_FashionPage/backToRoles");
  TapRole("Role_Fox");
  EXPECT_FALSE(Showing("m_FashionPage/Fashion_FoxSnow/m_labTime"));
  EXPECT_EQ(driver.Get("m_FashionPage/Fashion_FoxSnow/m_btnBuy").Get("text").AsText(), "Buy again");
  // The look is owned but ran out a day ago, so the tap changes the picture on the card while the
  // count of requests stays at the one sent for the crown.
  TapFashion("Fashion_FoxSnow");
  EXPECT_EQ(server.Sent<ModifyRoleFashionReqMsg>().size(), 1u);
  EXPECT_EQ(CardPicture(), "FoxSnowFull");
  Open("m_FashionPage/Fashion_FoxSnow/m_btnBuy", "UIGoodsInfoView");
  EXPECT_TRUE(Shows("Snowy Fenna", "UIGoodsInfoView"));

  // Pip is not Pat's: the card tries his first fashion on, and nothing is sent.
  Shut("UIGoodsInfoView");
  Click("m_FashionPage/backToRoles");
  TapRole("Role_Bunny");
  // The role is not owned, so no look of his is worn. The row that is on is the one being tried.
  EXPECT_THAT(Rows("m_FashionPage/m_ItemRoot", true), ElementsAre("Fashion_Bunny"));
  EXPECT_EQ(Text("m_FashionPage/Fashion_Bunny/m_labTime"), "Locked");
  EXPECT_FALSE(Showing("m_FashionPage/Fashion_Bunny/m_btnBuy")) << "sold with its role only";
  Photograph("UIAvatarView-locked");
  EXPECT_EQ(server.Sent<ModifyRoleFashionReqMsg>().size(), 1u);
}

// A role of a week and the everyday look that came with it say the same time, which the card shows clear of its
// buttons.
TEST_F(AvatarScreen, ATimedRoleAndItsEverydayLookLastTheSameTime) {
  // Only the role's record gets the new expiry. Fashion_Wolf keeps 0, which alone would mean for
  // good, so the equal texts below show that the look takes its time from the role.
  player->Disguises.Find("Role_Wolf")->ExpiredTimestamp.Set(Now() + 7 * Day);
  OpenAvatar();
  TapRole("Role_Wolf");
  const std::string left = Text("m_AvatarItem/m_labTime");
  EXPECT_THAT(left, testing::StartsWith("6d23h59m"));
  EXPECT_EQ(Text("m_FashionPage/Fashion_Wolf/m_labTime"), left);
  // The rectangles are compared in world space because the label and the buttons need not share a
  // parent.
  const engine::Rect time = driver.Get("m_AvatarItem/m_labTime").WorldRect();
  for (const char* button : {"m_AvatarItem/m_btnUse", "m_AvatarItem/m_btnUnlock"})
    EXPECT_FALSE(time.Overlaps(driver.Get(button).WorldRect())) << button;
  Photograph("UIAvatarView-week");
}

TEST_F(AvatarScreen, TheRoleCardPutsARoleInUseAndBuysOrRenewsIt) {
  OpenAvatar();
  TapRole("Role_Fox");
  EXPECT_EQ(Text("m_AvatarItem/m_labTime"), "Yours for good");
  EXPECT_FALSE(Showing("m_AvatarItem/m_btnUnlock"));
  Click("m_AvatarItem/m_btnUse");
  EXPECT_EQ(server.LastSent<UseDisguiseReqMsg>().DefineName, "Role_Fox");
  // Putting a role in use shows on the player as the fashion of that role, and the card and the
  // list read it from there.
  player->Fashion.Set("Fashion_Fox");
  Deliver(UseDisguiseRspMsg{0, "Role_Fox"});
  EXPECT_THAT(toasts, ElementsAre("Role changed!"));
  EXPECT_TRUE(Showing("m_AvatarItem/m_imgUsing"));
  Click("m_FashionPage/backToRoles");
  EXPECT_THAT(Rows("m_AvatarPage/m_RoleList/m_ItemRoot", true), ElementsAre("Role_Fox"));

  // A refusal is told once, though both pages follow the answer.
  TapRole("Role_Panda");
  Click("m_AvatarItem/m_btnUse");
  Deliver(UseDisguiseRspMsg{EC::InvalidOperation, "Role_Panda"});
  // One toast is from the change to Fenna and one from this refusal. A third would mean that the
  // refusal was told by more than one page.
  EXPECT_EQ(toasts.size(), 2u);

  // Grey's week is over: the use button leads to the shop's looks, and the unlock button renews him.
  Click("m_FashionPage/backToRoles");
  TapRole("Role_Wolf");
  EXPECT_EQ(Text("m_AvatarItem/m_labTime"), "Expired");
  EXPECT_TRUE(Showing("m_AvatarItem/m_btnUnlock"));
  // Earlier requests stay in the log, so the count before the tap is kept and compared. Looking at
  // the last request would find the old one and prove nothing.
  const size_t uses = server.Sent<UseDisguiseReqMsg>().size();
  Open("m_AvatarItem/m_btnUse", "UIShopView");
  EXPECT_TRUE(driver.Get<Toggle>("UIShopView/togFashion").IsOn());
  EXPECT_EQ(server.Sent<UseDisguiseReqMsg>().size(), uses);
  Shut("UIShopView");
  Open("m_AvatarItem/m_btnUnlock", "UIGoodsInfoView");
  EXPECT_TRUE(Shows("A grey wolf, yours for seven days. Buy again to add seven more.", "UIGoodsInfoView"));
  Shut("UIGoodsInfoView");

  // Moss needs VIP 3; his button is there only while the VIP purchase is.
  Click("m_FashionPage/backToRoles");
  TapRole("Role_Frog");
  EXPECT_EQ(Text("m_AvatarItem/m_labTime"), "VIP 3 and up");
  EXPECT_FALSE(Showing("m_AvatarItem/m_btnUnlock"));
  LiveController::Instance().ClientConfig.ControlSwitches["VIPBuyBtn"] = true;
  // The role is closed and tapped again so that the card is drawn with the switch in its new
  // state.
  Click("m_FashionPage/backToRoles");
  TapRole("Role_Frog");
  EXPECT_TRUE(Showing("m_AvatarItem/m_btnUnlock"));
}

TEST_F(AvatarScreen, TheTileFacesPageKeepsItsChoiceAndSendsOnlyForAFaceThatLasts) {
  OpenAvatar();
  Click("UIAvatarView/togCellFace");
  EXPECT_THAT(Rows("m_CellFacePage/m_ItemRoot"), ElementsAre("Face_Fruit", "Face_Ocean", "Face_Sweets"));
  EXPECT_THAT(Rows("m_CellFacePage/m_ItemRoot", true), ElementsAre("Face_Fruit"));
  EXPECT_TRUE(Showing("m_CellFacePage/Face_Fruit/m_imgCheck"));
  // The face chosen at first is the one in use, so there is nothing to send and the button is off.
  EXPECT_FALSE(driver.Get<Button>("m_CellFacePage/m_btnUse").IsInteractable()) << "in use already";
  EXPECT_EQ(Text("m_CellFacePage/Face_Ocean/m_labTime"), "Expired");
  EXPECT_EQ(Text("m_CellFacePage/Face_Sweets/m_labTime"), "Forever");
  Photograph("UIAvatarView-tiles");

  Click("m_CellFacePage/Face_Sweets");
  EXPECT_EQ(Text("m_CellFacePage/m_labPreviewTitle"), "Sweet shop");
  Click("m_CellFacePage/m_btnUse");
  EXPECT_EQ(server.LastSent<UseDisguiseReqMsg>().DefineName, "Face_Sweets");
  // The face in use changes before the answer, as with the roles. The list is then drawn anew, and
  // the choice must be found again by name.
  player->LineCellFace.Set("Face_Sweets");
  Deliver(UseDisguiseRspMsg{0, "Face_Sweets"});
  EXPECT_THAT(Rows("m_CellFacePage/m_ItemRoot", true), ElementsAre("Face_Sweets")) << "kept by name";
  EXPECT_TRUE(Showing("m_CellFacePage/Face_Sweets/m_imgCheck"));
  // Roles and fashions announce a change with a toast, while a tile face just gets its check mark.
  EXPECT_THAT(toasts, IsEmpty());

  Click("m_CellFacePage/Face_Ocean");
  const size_t uses = server.Sent<UseDisguiseReqMsg>().size();
  // The expired face leads to the shop, opened at the tab for tile faces, and the count of
  // requests must not grow.
  Open("m_CellFacePage/m_btnUse", "UIShopView");
  EXPECT_TRUE(driver.Get<Toggle>("UIShopView/togLineCellFace").IsOn());
  EXPECT_EQ(server.Sent<UseDisguiseReqMsg>().size(), uses);
  Shut("UIShopView");

  Shut("UIAvatarView");
  Open("UILobbyView/avatar", "UIAvatarView");
  Click("UIAvatarView/togCellFace");
  // Face_Sweets is in use by now, yet the new opening chooses Face_Fruit, the first row. The
  // choice made before the view was shut is not carried over.
  EXPECT_THAT(Rows("m_CellFacePage/m_ItemRoot", true), ElementsAre("Face_Fruit")) << "a new opening starts afresh";
}

// Each opening follows the answers once, and a closed view not at all; only the screen's own request is told.
TEST_F(AvatarScreen, EachOpeningFollowsTheAnswersOnceAndAClosedViewNotAtAll) {
  OpenAvatar();
  Shut("UIAvatarView");
  // The view has been opened and shut once, so a handler that it left behind would answer here
  // with a toast.
  Deliver(UseDisguiseRspMsg{0, "Role_Fox"});
  EXPECT_THAT(toasts, IsEmpty());
  Open("UILobbyView/avatar", "UIAvatarView");
  TapRole("Role_Fox");
  Click("m_AvatarItem/m_btnUse");
  Deliver(UseDisguiseRspMsg{0, "Role_Fox"});
  // The first answer settles the request, so the same answer again finds nothing waiting and adds
  // no toast. A handler left over from the first opening would show up as a second toast too.
  Deliver(UseDisguiseRspMsg{0, "Role_Fox"});  // that no request waits for
  EXPECT_THAT(toasts, ElementsAre("Role changed!"));
  Click("m_FashionPage/backToRoles");

  // The role is added to the map while the list is on screen, without an answer from the server.
  // One frame must be enough for its row to turn to owned.
  player->Disguises.Add("Role_Bunny", Owned("Role_Bunny", DisguiseType::Role));
  driver.Step();
  EXPECT_TRUE(driver.Get("m_RoleList/Role_Bunny").Get("owned").AsBool()) << "a new role is drawn as it comes";
}

}  // namespace
}  // namespace client
