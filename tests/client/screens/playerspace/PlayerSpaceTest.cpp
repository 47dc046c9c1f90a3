/*
 * Checks the player space and the editor for name, sex and age, along with the view of frames
 * earned by likes. The own space is filled from the player made by Hazel, while another's waits
 * for a profile to be delivered. Edits go out as requests, and several are answered with an error
 * to see the stored value return. Many expected values depend on Hazel's fields, so changing those
 * changes the tests.
 */
#include <gmock/gmock.h>

#include "client/screens/playerspace/PlayerCards.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/ui/Views.h"
#include "engine/services/Desktop.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"
#include "serialisation/account/ProfileMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Lobby.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t Ash = 201;

// Sex is not set here, yet the editor test expects the female toggle to be on, so it relies on the
// default of Player.
Shared<Player> Hazel() {
  auto me = New<Player>();
  me->NickName.Set("Hazel");
  me->Age.Set(18);
  me->Signature.Set("Slow and steady");
  me->FreeModifyTimesOfNickName.Set(1);
  me->Fashion.Set("Fashion_Fox");
  return me;
}

// The own space and its editing, against a scripted server.
struct PlayerSpace : support::ScreenTest {
  PlayerSpace() : ScreenTest(Hazel()) {}

  std::string Text(std::string_view path) const { return driver.Get<Label>(path).Text(); }
  // Goes through the lobby's head rather than opening the space directly. The requests are cleared
  // before the click, so later checks see only what the space itself sends.
  void OpenOwn() {
    Open(views::UILobbyView);
    server.ForgetSent();  // what the lobby's dots ask
    Click("UILobbyView/myHead");
  }
};

TEST_F(PlayerSpace, TheOwnHeadOpensTheOwnSpaceWhichCanBeEdited) {
  OpenOwn();
  EXPECT_TRUE(Showing("UIPlayerSpaceView/m_btnModify"));
  EXPECT_TRUE(Shows("Hazel", "UIPlayerSpaceView/m_labNickName"));
  EXPECT_EQ(Text("UIPlayerSpaceView/m_labFamilyName"), Language::NotYetJoined());
  EXPECT_EQ(Text("UIPlayerSpaceView/m_labPVELastLevel"), Language::NoRecord());
  EXPECT_EQ(Text("UIPlayerSpaceView/m_labFunWinRate"), "0%");
  EXPECT_EQ(driver.Get<TextField>("UIPlayerSpaceView/m_edtMem").Text(), "Slow and steady");
  EXPECT_EQ(driver.Get("UIPlayerSpaceView/m_edtMem").Get("placeholder").AsText(), Language::SpaceMottoHint());
  EXPECT_THAT(server.SentNames(), IsEmpty());  // the own profile is at hand
  Photograph(views::UIPlayerSpaceView);

  Click("UIPlayerSpaceView/id");
  // Pressing the id copies it to the clipboard as plain digits.
  EXPECT_EQ(Desktop::ClipboardText(), std::to_string(Me));
  Open("UIPlayerSpaceView/m_btnModify", views::UIModifyPlayerInfoView);
}

TEST_F(PlayerSpace, AnotherPlayersSpaceIsReadOnly) {
  PlayerCards::ShowSpace(Ash);
  Settle();
  // Only the id and the name are given. Age and city keep their defaults, which the last two
  // expectations rely on.
  auto info = New<PlayerInfo>(PlayerInfo{.UserId = Ash, .NickName = "Ash"});
  Deliver(GetPlayerInfoRspMsg{0, info});
  EXPECT_TRUE(Shows("Ash", "UIPlayerSpaceView/m_labNickName"));
  EXPECT_FALSE(Showing("UIPlayerSpaceView/m_btnModify"));
  EXPECT_FALSE(driver.Get<TextField>("UIPlayerSpaceView/m_edtMem").GetNode().Get("interactable").AsBool());
  EXPECT_EQ(driver.Get("UIPlayerSpaceView/m_edtMem").Get("placeholder").AsText(), "");  // no motto, and no asking
  EXPECT_FALSE(driver.Get("UIPlayerSpaceView/m_HeadIcon").Get("canClick").AsBool());
  // Facts that were never told say so, rather than leave their labels with nothing after them.
  EXPECT_EQ(Text("UIPlayerSpaceView/m_labAge"), Language::None());
  EXPECT_EQ(Text("UIPlayerSpaceView/m_labLocation"), Language::None());
}

// The motto is sent at the end of an edit, if it fits; a refusal puts the stored one back, naming the division needed.
TEST_F(PlayerSpace, TheMottoIsSentWhenItFitsAndARefusalRestoresIt) {
  OpenOwn();
  auto& field = driver.Get<TextField>("UIPlayerSpaceView/m_edtMem");
  // Ends the edit directly with 31 characters, one more than the 30 that are accepted further
  // down.
  field.OnEndEdit(std::string(31, 'x'));
  EXPECT_THAT(toasts, ElementsAre(Language::MemoTooLong()));
  EXPECT_THAT(server.SentNames(), IsEmpty());

  // Exactly 30 characters still fit. This time the text is typed and Return ends the edit.
  Type("UIPlayerSpaceView/m_edtMem", std::string(30, 'y'));
  driver.PressKey(Key::Return);
  Settle();
  EXPECT_EQ(server.LastSent<ModifySignatureReqMsg>().Signature, std::string(30, 'y'));
  Deliver(ModifySignatureRspMsg{EC::ModifySignatureDivisionExpNotEnough});
  // The error text needs a division's name, which is looked up from the experience that changing
  // the motto requires.
  const auto division = DivisionManager::Instance().GetItem(Misc::Get()->DivisionExpOfModifySignature);
  EXPECT_EQ(toasts.back(), EC::ToString(EC::ModifySignatureDivisionExpNotEnough, division->Name));
  // The field held the 30 typed characters until the refusal; now it shows the player's stored
  // motto again.
  EXPECT_EQ(field.Text(), "Slow and steady");
}

TEST_F(PlayerSpace, TheEditorSendsNameSexAndAgeAndShowsTheRecordAgainOnARefusal) {
  Open(views::UIModifyPlayerInfoView);
  Photograph(views::UIModifyPlayerInfoView);
  EXPECT_EQ(Text("UIModifyPlayerInfoView/myUserId"), std::to_string(Me));
  EXPECT_EQ(Text("UIModifyPlayerInfoView/m_labModifyCount"), Language::FreeModifyNameCount(1));
  // The list starts at age 1, so the index is the age less one: 18 is at index 17.
  EXPECT_EQ(driver.Get<Dropdown>("UIModifyPlayerInfoView/m_comboxAge").Value(), 17);
  EXPECT_TRUE(driver.Get<Toggle>("UIModifyPlayerInfoView/female").IsOn());
  EXPECT_THAT(server.SentNames(), IsEmpty());

  // Index 99 is sent as age 100. After the refusal the index returns to 17, the age still on
  // record.
  driver.Get<Dropdown>("UIModifyPlayerInfoView/m_comboxAge").SetValue(99);
  EXPECT_EQ(server.LastSent<ModifyAgeReqMsg>().Age, 100);
  Deliver(ModifyAgeRspMsg{EC::InvalidArg});
  EXPECT_EQ(driver.Get<Dropdown>("UIModifyPlayerInfoView/m_comboxAge").Value(), 17);

  Click("UIModifyPlayerInfoView/male");
  EXPECT_EQ(server.LastSent<ModifySexReqMsg>().Sex, Sex::Male);
  Deliver(ModifySexRspMsg{EC::InvalidArg});
  // Both toggles are checked, since a refusal has to turn the old one on and the new one off.
  EXPECT_TRUE(driver.Get<Toggle>("UIModifyPlayerInfoView/female").IsOn());
  EXPECT_FALSE(driver.Get<Toggle>("UIModifyPlayerInfoView/male").IsOn());

  Type("UIModifyPlayerInfoView/m_edtNickname", "Hazel Nut");
  Click("UIModifyPlayerInfoView/rename");
  // Renaming asks first, and the request leaves only after the answer below.
  EXPECT_TRUE(Shows(Language::ModifyNicknameHint()));
  Answer();
  EXPECT_EQ(server.LastSent<ModifyNickNameReqMsg>().NickName, "Hazel Nut");
}

// A new player has told neither: nothing is selected, and the price of a change shows once the free ones are spent.
TEST_F(PlayerSpace, ANewPlayersEditorSelectsNothing) {
  player->Age.Set(0);
  // A value that matches neither toggle, so both must stay off.
  player->Sex.Set(static_cast<Sex>(7));
  player->FreeModifyTimesOfNickName.Set(0);
  Open(views::UIModifyPlayerInfoView);
  // Age 0 gives index 0 - 1 = -1, which selects nothing.
  EXPECT_EQ(driver.Get<Dropdown>("UIModifyPlayerInfoView/m_comboxAge").Value(), -1);
  EXPECT_FALSE(driver.Get<Toggle>("UIModifyPlayerInfoView/female").IsOn());
  EXPECT_FALSE(driver.Get<Toggle>("UIModifyPlayerInfoView/male").IsOn());
  const int32_t price = Misc::Get()->DiamondOfModifyNickName;
  EXPECT_EQ(Text("UIModifyPlayerInfoView/m_labModifyCount"), Language::ModifyNameCost(price));
  Click("UIModifyPlayerInfoView/rename");
  // The question before renaming names the same price as the label.
  EXPECT_TRUE(Shows(Language::CostModifyNicknameHint(price)));
}

// The own like button leads to the frames that likes earn; a count that reaches one earns it.
TEST_F(PlayerSpace, TheOwnLikesShowWhichFramesTheyEarn) {
  // Enough for the first frame, which needs 5 likes, but not for the second, which needs 25.
  player->LikeCount.Set(5);
  OpenOwn();
  Open("UIPlayerSpaceView/m_btnLike", views::UILikeHeadFrameView);
  Photograph(views::UILikeHeadFrameView);
  // Reads the labels anew on each call, so the same lambda serves before and after the count
  // changes.
  const auto states = [this] {
    std::vector<std::string> texts;
    for (const auto& row : driver.Get("UILikeHeadFrameView/m_ItemRoot").GetComponentsInChildren<Label>())
      if (row->GetNode().Name() == "m_labState") texts.push_back(row->Text());
    return texts;
  };
  EXPECT_THAT(states(), ElementsAre(Language::Got(), Language::LikeNotEnough()));  // 5 and 25 likes
  player->LikeCount.Set(25);
  // The view stays open; a step after the change is enough for the second row to turn to earned.
  driver.Step();
  EXPECT_THAT(states(), ElementsAre(Language::Got(), Language::Got()));
}

}  // namespace
}  // namespace client
