// What one stranger may send: texts that are not UTF-8 or too long, and bodies that inflate far beyond their frame.

#include <gmock/gmock.h>

#include <random>

#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "server/core/Requests.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace server {
namespace {

using support::ProtocolClient;

// A letter, then bytes that no UTF-8 character starts with: the count of units that they used to pass for was one.
std::string Stray(size_t bytes) { return "a" + std::string(bytes, '\x80'); }

// Letters at random, which do not compress.
std::string Letters(size_t count) {
  std::minstd_rand random;
  std::string letters;
  for (size_t i = 0; i < count; ++i) letters += char('a' + random() % 26);
  return letters;
}

std::map<std::string, std::string> Tuned() {
  std::map<std::string, std::string> overrides;
  support::Patch(overrides, "Server/ChatTuning.json", R"({"WorldNoticeInterval": 0})");
  support::Patch(overrides, "Misc.json", R"({"CreateFamilyCost": 50, "CdOfSendChatToWorld": 0})");
  return overrides;
}

struct SizesTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server{Tuned()};
  ProtocolClient ann{server};
  ProtocolClient ben{server};

  SizesTest() {
    ann.EnterAs("Annabel");
    ben.EnterAs("Benedict");
  }
};

// Each text that a player types reaches its check as it came, and is refused, not counted, when it is not UTF-8.
TEST_F(SizesTest, TextsThatAreNotUtf8OrTooLongAreRefusedWithTheFeaturesCodes) {
  const std::string invalid = Stray(1'000);
  const auto chatRefusal = [&](auto line) {
    ann.Send(line);
    return ann.Await<SendChatFailMsg>().ErrorCode;
  };
  ASSERT_TRUE(ann.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Maple"}).Family);
  const struct {
    std::string what;
    std::function<int32_t()> ask;
    int32_t refusal;
  } cases[] = {
      {"a name", [&] { return ann.Ask<ModifyNickNameRspMsg>(ModifyNickNameReqMsg{invalid}).ErrorCode; },
       EC::NickNameContainsInvalidChar},
      {"a long name",
       [&] { return ann.Ask<ModifyNickNameRspMsg>(ModifyNickNameReqMsg{std::string(21, 'b')}).ErrorCode; },
       EC::NickNameTooLong},
      {"a motto", [&] { return ann.Ask<ModifySignatureRspMsg>(ModifySignatureReqMsg{invalid}).ErrorCode; },
       EC::InvalidArg},
      {"a world line",
       [&] {
         return chatRefusal(SendChatToWorldMsg{invalid, ChatMessageContentType::Text});
       },
       EC::InvalidArg},
      {"a family line",
       [&] {
         return chatRefusal(SendChatToFamilyMsg{invalid, ChatMessageContentType::Text});
       },
       EC::InvalidArg},
      {"a private line",
       [&] {
         return chatRefusal(SendChatToPlayerMsg{ben.UserId(), invalid, ChatMessageContentType::Text});
       },
       EC::InvalidArg},
      {"a board note",
       [&] {
         return ann.Ask<MessageBoardSendRspMsg>(MessageBoardSendReqMsg{ben.UserId(), invalid}).ErrorCode;
       },
       EC::InvalidArg},
      {"a family's name", [&] { return ben.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{invalid}).ErrorCode; },
       EC::InvalidArg},
      {"a family search", [&] { return ann.Ask<SearchFamiliesRspMsg>(SearchFamiliesReqMsg{invalid}).ErrorCode; },
       EC::InvalidArg},
      {"a friend search", [&] { return ann.Ask<SearchFriendsRspMsg>(SearchFriendsReqMsg{invalid}).ErrorCode; },
       EC::InvalidArg},
      {"a long friend search",
       [&] { return ann.Ask<SearchFriendsRspMsg>(SearchFriendsReqMsg{std::string(21, 'b')}).ErrorCode; },
       EC::InvalidArg},
      {"a complaint",
       [&] {
         return ann.Ask<ComplainRspMsg>(ComplainReqMsg{ben.UserId(), {}, invalid}).ErrorCode;
       },
       EC::InvalidArg},
      {"a long complaint",
       [&] {
         return ann.Ask<ComplainRspMsg>(ComplainReqMsg{ben.UserId(), {}, std::string(121, 'b')}).ErrorCode;
       },
       EC::InvalidArg},
  };
  for (const auto& [what, ask, refusal] : cases) EXPECT_EQ(ask(), refusal) << what;
  EXPECT_EQ(ann.Ask<ComplainRspMsg>(ComplainReqMsg{ben.UserId(), {}, std::string(120, 'b')}).ErrorCode, EC::Success);
}

// A family's name of seven letters with an emoji, and a chat line of 80, were refused for their UTF-16 units. Limits
// count letters as the client's fields do, so what a field lets a player type goes; letters of many units, such as
// flags, spend more of a limit, as they do in the fields.
TEST_F(SizesTest, WhatTheFieldsLetAPlayerTypeGoesAndNoMore) {
  const std::string chatLine = std::string(40, 'a') + "😀" + std::string(39, 'b');
  std::string flags;
  for (int i = 0; i < 15; ++i) flags += "🇯🇵";
  const auto familyName = [](ProtocolClient& founder) {
    return [client = &founder](const std::string& text) {
      return client->Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{text}).ErrorCode;
    };
  };
  const auto name = [&](const std::string& text) {
    return ann.Ask<ModifyNickNameRspMsg>(ModifyNickNameReqMsg{text}).ErrorCode;
  };
  const auto motto = [&](const std::string& text) {
    return ann.Ask<ModifySignatureRspMsg>(ModifySignatureReqMsg{text}).ErrorCode;
  };
  // A world line comes back to its sender, or its refusal does.
  const auto line = [&](const std::string& text) {
    ann.Send(SendChatToWorldMsg{text, ChatMessageContentType::Text});
    for (;;) {
      const network::NetPackage package = ann.Next();
      if (package.MessageType() == &TableOf<SendChatFailMsg>()) return package.GetMessage<SendChatFailMsg>().ErrorCode;
      if (package.MessageType() == &TableOf<ReceiveChatMessageMsg>())
        return package.GetMessage<ReceiveChatMessageMsg>().Message->Content == text ? EC::Success : EC::Internal;
    }
  };
  const struct {
    std::string what;
    std::function<int32_t(const std::string&)> ask;
    std::string text;
    int32_t answer;
  } cases[] = {
      {"a chat line of 80 with an emoji", line, chatLine, EC::Success},
      {"and one letter more", line, chatLine + "c", EC::InvalidArg},
      {"a family's name of seven with an emoji", familyName(ben), "Oak🌲Elms", EC::InvalidArg},
      {"the same of seven", familyName(ben), "Oak🌲Elm", EC::Success},
      {"a right-to-left family's name", familyName(ann), "Layla🌟ل", EC::Success},
      {"a right-to-left name", name, "Layla🌟ليلى", EC::Success},
      {"a name with accents", name, std::string(18, 'e') + "e\u0301e\u0301", EC::Success},
      {"a motto of flags", motto, flags, EC::Success},
      {"one flag more", motto, flags + "🇯🇵", EC::InvalidArg},
      {"a motto of joined emoji", motto, "Oak👨‍👩‍👧" + std::string(26, 'b'), EC::Success},
      {"a letter more", motto, "Oak👨‍👩‍👧" + std::string(27, 'b'), EC::InvalidArg},
  };
  for (const auto& [what, ask, text, answer] : cases) EXPECT_EQ(ask(text), answer) << what;
}

// A name of zero-width spaces passed for one, and a motto took a NUL. Invisible characters count as the blanks that
// they look like, and no stored or shown text holds a control character, except the breaks of a box of several lines.
TEST_F(SizesTest, TextsOfInvisibleOrControlCharactersAreRefusedWhereverTheyAreKept) {
  ASSERT_TRUE(ann.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Maple"}).Family);
  const auto name = [&](const std::string& text) {
    return ann.Ask<ModifyNickNameRspMsg>(ModifyNickNameReqMsg{text}).ErrorCode;
  };
  const auto motto = [&](const std::string& text) {
    return ann.Ask<ModifySignatureRspMsg>(ModifySignatureReqMsg{text}).ErrorCode;
  };
  const auto familyName = [&](const std::string& text) {
    return ben.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{text}).ErrorCode;
  };
  const auto note = [&](const std::string& text) {
    return ann.Ask<MessageBoardSendRspMsg>(MessageBoardSendReqMsg{ben.UserId(), text}).ErrorCode;
  };
  const auto remark = [&](const std::string& text) {
    return ann.Ask<ComplainRspMsg>(ComplainReqMsg{ben.UserId(), {}, text}).ErrorCode;
  };
  const auto line = [&](const std::string& text) {
    ann.Send(SendChatToPlayerMsg{ben.UserId(), text, ChatMessageContentType::Text});
    return ann.Await<SendChatFailMsg>().ErrorCode;
  };
  const std::string zeroWidth = "\u200b\u200b\u200b", marks = "\ufeff\u200d\u2060\u202e\u2066 \u3000\u00a0";
  const std::string nul(1, '\0');
  const struct {
    std::string what;
    std::function<int32_t(const std::string&)> ask;
    std::string text;
    int32_t refusal;
  } cases[] = {
      {"a name of zero-width spaces", name, zeroWidth, EC::NickNameContainsInvalidChar},
      {"a name of marks and wide spaces", name, marks, EC::NickNameContainsInvalidChar},
      {"a name of braille blanks", name, "\u2800\u2800\u2800", EC::NickNameContainsInvalidChar},
      {"a name with a NUL", name, "Ann" + nul, EC::NickNameContainsInvalidChar},
      {"a name with a C1 control", name, "Ann\xc2\x85", EC::NickNameContainsInvalidChar},
      {"a motto with a NUL", motto, "hello" + nul + "there", EC::InvalidArg},
      {"a motto with a line break", motto, "hello\nthere", EC::InvalidArg},
      {"a motto with an escape", motto, "\x1b[31mred", EC::InvalidArg},
      {"a family's name of zero-width spaces", familyName, zeroWidth, EC::InvalidArg},
      {"a family's name with a delete", familyName, "Oak\x7f", EC::InvalidArg},
      {"a board note of marks", note, marks, EC::InvalidArg},
      {"a board note with a bell", note, "hi\a", EC::InvalidArg},
      {"a complaint with a NUL", remark, "rude" + nul, EC::InvalidArg},
      {"a chat line with a NUL", line, "hi" + nul, EC::InvalidArg},
  };
  for (const auto& [what, ask, text, refusal] : cases) EXPECT_EQ(ask(text), refusal) << what;

  // What the client lets a player type still goes: marks inside a name or a motto, and a tab or a line break in the
  // complaint's box, the one text of several lines.
  EXPECT_EQ(name("Ann\u200d\U0001f469\u200d\U0001f467"), EC::Success);
  EXPECT_EQ(motto("\u05e9\u05dc\u05d5\u05dd \u2066Ann\u2069"), EC::Success);
  EXPECT_EQ(note("  hello\u200b  "), EC::Success);
  EXPECT_EQ(remark("rude\tand\r\nloud"), EC::Success);
}

// Two requests of a few kilobytes each once made a record too large to store, and no commit went through after them.
TEST_F(SizesTest, AStrangersHugeTextsCostOnlyHisConnectionAndEveryoneElseIsSaved) {
  const auto huge = [](auto request) { return NetMessageSerializer::Serialize(request).size(); };
  ASSERT_LT(huge(ModifyNickNameReqMsg{Stray(9 << 20)}), 64'000u);  // within one KCP message
  ann.Send(ModifyNickNameReqMsg{Stray(9 << 20)});
  ann.Send(ModifySignatureReqMsg{Stray(9 << 20)});
  ann.AwaitDisconnection();

  EXPECT_EQ(ben.Ask<ModifyAgeRspMsg>(ModifyAgeReqMsg{30}).ErrorCode, EC::Success);
  server.Kill();
  server.Start();
  EXPECT_EQ(ProtocolClient(server).EnterAs("Benedict")->Age(), 30);
  EXPECT_EQ(ProtocolClient(server).EnterAs("Annabel")->NickName(), "Annabel");
}

// The longest request that a client sends is a player's settings; a body that claims more is not inflated.
TEST_F(SizesTest, ARequestInflatesToWhatItsMessageCanHoldAndNoFurther) {
  EXPECT_EQ(ann.Ask<ModifySettingsRspMsg>(ModifySettingsReqMsg{Letters(32'000)}).ErrorCode, EC::Success);
  EXPECT_EQ(ann.Ask<ModifySettingsRspMsg>(ModifySettingsReqMsg{Letters(32'001)}).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(
      ann.Ask<ModifySettingsRspMsg>(ModifySettingsReqMsg{std::string(Requests::MaxRequestSize - 16, ' ')}).ErrorCode,
      EC::InvalidArg);

  ann.Send(ModifySettingsReqMsg{std::string(Requests::MaxRequestSize + 1, ' ')});
  ann.AwaitDisconnection();
  EXPECT_THAT(server.Log(), testing::HasSubstr("ModifySettingsReqMsg is malformed"));
  EXPECT_EQ(ben.Ask<ModifyAgeRspMsg>(ModifyAgeReqMsg{30}).ErrorCode, EC::Success);
}

}  // namespace
}  // namespace server
