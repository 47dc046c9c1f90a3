/*
 * Checks the managers as a group and the word filter that chat and family names share. The first
 * test starts every entry of Managers() and uses the registered handlers to see which answer
 * messages are still unheard, then stops them all and expects the earlier state. The second
 * follows one forbidden word through a chat line, which is masked, and a family name, which is
 * refused.
 */
#include "appcore/Managers.h"

#include "appcore/managers/social/ChatManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "client/startup/ShellTest.h"
#include "common/records/RecordTable.h"
#include "serialisation/social/ChatMessages.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Picks out answers by the ending "RspMsg" of the table name, so a new answer message joins the
// check without being listed here.
std::vector<std::string> Answers(bool handled) {
  std::vector<std::string> names;
  for (const RecordTable* type : AllTables()) {
    const std::string name(type->Name);
    if (name.ends_with("RspMsg") && NetClientServiceManager::Instance().HasHandler(*type) == handled)
      names.push_back(name);
  }
  return names;
}

TEST_F(ShellTest, TheManagersStartOnTheShippedTablesAndHearEveryAnswerOutsideAFight) {
  const auto before = Answers(true);
  for (const ManagerEntry& manager : Managers()) manager.Start();
  // The fight controllers bind these for the length of a fight.
  EXPECT_THAT(Answers(false),
              testing::UnorderedElementsAre("ChangeSubfieldIndexRspMsg", "ConnectLineCellRspMsg", "FireSkillRspMsg",
                                            "LastStandChangeAttackModeRspMsg", "PVEBuyPropsRspMsg",
                                            "PVEBuyRebornRspMsg", "PVEUseBombRspMsg", "QuitFightRspMsg",
                                            "SkipGuideFightRspMsg", "UseFightSettlePropsRspMsg"));
  // Stops in the reverse of the starting order. The index is unsigned, so it counts from the size
  // down to 1 and is lowered at its use.
  for (size_t index = Managers().size(); index > 0; --index) Managers()[index - 1].Stop();
  EXPECT_EQ(Answers(true), before);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

struct TextFilterTest : ShellTest {
  TextFilterTest() : ShellTest({{"IllegalKeywords.json", R"(["rude"])"}}) {}

  // The callback writes to a local through a reference, so it has to run before SendChatToWorld
  // returns; otherwise the result would be empty.
  std::string Say(const std::string& text) {
    std::string reported;
    ChatManager::Instance().SendChatToWorld(
        text, ChatMessageContentType::Text,
        [&](int32_t code, const std::string& sent) { reported = Format("{0} {1}", code, sent); });
    return reported;
  }
};

TEST_F(TextFilterTest, MasksALineButRefusesANameAndOnlyWhenSwitchedOn) {
  EXPECT_EQ(Say("so rude"), "0 so rude");
  Configure(R"({"IsRunning": true, "EnabledCheckingIllegalWord": true})");
  EXPECT_EQ(Say("so rude"), "0 so ****");
  EXPECT_EQ(server.LastSent<SendChatToWorldMsg>().Content, "so ****");

  auto& families = Start<FamilyManager>();
  Watch(families.OnCreateFamily, "create");
  // Success is returned even for a refused name; the outcome comes later through the event, as 18
  // for the word and 9 for the lost connection.
  EXPECT_EQ(families.CreateFamily("so rude"), EC::Success);
  server.Drop();
  EXPECT_EQ(families.CreateFamily("Otters"), EC::Success);
  time.Pass(0);
  EXPECT_THAT(Raised(), ElementsAre("create 18", "create 9"));
  EXPECT_THAT(server.Sent<CreateFamilyReqMsg>(), IsEmpty());
  EXPECT_EQ(Say("hello"), "9 hello");
}

}  // namespace
}  // namespace client
