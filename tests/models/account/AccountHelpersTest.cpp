/*
 * Tests the small account helpers with literal inputs at the edges of what they accept. The age
 * test runs under SteppedTime, and the keyword test puts its own IllegalKeywords.json in place
 * through ShippedTables before it asks the manager singleton.
 */
#include <gmock/gmock.h>

#include "common/records/Json.h"
#include "models/account/AgeHelper.h"
#include "models/account/ClientConfig.h"
#include "models/account/IllegalWordManager.h"
#include "models/account/InviteCode.h"
#include "models/account/Telephone.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"

namespace models {
namespace {

using testing::FieldsAre;

TEST(InviteCode, StandsForOneUserIdAndCatchesTypingErrors) {
  for (const auto& [userId, code] : std::map<int32_t, std::string>{
           {0, "1Z141Z3"}, {1, "3Y283Y6"}, {100000, "488U1OKVOF"}, {INT32_MAX, "1Y2P0II3JU7EO"}}) {
    EXPECT_EQ(InviteCode::Encode(userId), code);
    // Decoding ignores case, and user id 0 is a valid result, distinct from a failed decode.
    EXPECT_EQ(InviteCode::Decode(ToLower(code)), userId);
  }
  // 3Y283Y7 is the code of user 1 with its last character changed, so a single typing slip is
  // refused instead of yielding another user.
  for (const char* code : {"", "0", "3Y283Y7", "3Y283Y6!", "ZZZZZZZZZZZZZZZZZZZZ"})
    EXPECT_FALSE(InviteCode::Decode(code)) << code;
}

TEST(Telephone, SplitsAnAccountAndJudgesBothParts) {
  EXPECT_EQ(Telephone::Make("86 ", " 138"), "86_138");
  EXPECT_THAT(Telephone::Parse(" 86 _ 138 _x"), FieldsAre("86", "138", true));
  EXPECT_THAT(Telephone::Parse("1_138"), FieldsAre("1", "138", false));
  EXPECT_THAT(Telephone::Parse("86__138"), FieldsAre("86", "", false));
  EXPECT_THAT(Telephone::Parse("86"), FieldsAre("", "", false));
  EXPECT_EQ(Telephone::Readable("86_13800138000"), "+86 13800138000");
  EXPECT_EQ(Telephone::Readable("1_138"), "");
  EXPECT_TRUE(Telephone::CheckMobile("1２٣"));
  // Slash and colon are the ASCII neighbours of 0 and 9. The last two are a UTF-8 sequence cut
  // short and an overlong form of the digit 1.
  for (const char* mobile : {"1a", "1/", "1:", "1\xEF\xBC", "\xC0\xB1"})
    EXPECT_FALSE(Telephone::CheckMobile(mobile)) << mobile;
}

TEST(AgeHelper, TheAgeRisesOnTheBirthday) {
  const support::SteppedTime time;
  const DateTime birthday = DateTime::Now().AddMonths(-20 * 12);
  EXPECT_EQ(AgeHelper::GetAgeByBirthday(birthday), 20);
  EXPECT_EQ(AgeHelper::GetAgeByBirthday(birthday.AddDays(1)), 19);
  EXPECT_EQ(AgeHelper::GetAgeByBirthday(DateTime::Now().AddDays(400)), 0);
}

TEST(ClientConfig, TellsAZeroTimeOutFromNoneAndMatchesSwitchesExactly) {
  const auto config =
      ParseJson<ClientConfig>(R"({"ZeroDownloadSpeedTimeOutSec": 0, "AgentUrls": null, "ShareUrl": null, "New": 1,
      "ControlSwitches": {"watchadbtn": true, "ShareBtn": true}})");
  // An explicit 0 reads as 10, whereas a missing field reads as 0.
  EXPECT_EQ(config.ZeroDownloadSpeedTimeOutSec(), 10);
  EXPECT_EQ(ParseJson<ClientConfig>(R"({"ZeroDownloadSpeedTimeOutSec": 25})").ZeroDownloadSpeedTimeOutSec(), 25);
  EXPECT_EQ(ParseJson<ClientConfig>("{}").ZeroDownloadSpeedTimeOutSec(), 0);
  EXPECT_TRUE(config.GetControlSwitchState(EnumName(SwitchNames::ShareBtn)));
  EXPECT_FALSE(config.GetControlSwitchState("WatchAdBtn"));
}

TEST(IllegalWordManager, MasksKeywordsButNotTheWordsThatContainThem) {
  const support::ShippedTables tables({{"IllegalKeywords.json", std::string(R"(["Rat", "坏蛋", ""])")}});
  // Case is ignored, and a Latin keyword must stand as a word, which a digit ends: rat2 is masked,
  // rats is not. The Chinese keyword matches inside a run of text, with one star per character and
  // not per byte.
  for (const auto& [text, masked] : std::map<std::string, std::string>{
           {"", ""}, {"a RAT, rat2", "a ***, ***2"}, {"pirate rats", "pirate rats"}, {"大坏蛋啊", "大**啊"}}) {
    EXPECT_EQ(IllegalWordManager::Instance().Replace(text, '*'), masked);
    EXPECT_EQ(IllegalWordManager::Instance().Contains(text), text != masked) << text;
  }
}

}  // namespace
}  // namespace models
