#include <regex>

#include "appcore/live/LiveController.h"
#include "client/ui/text/DaysAgoHelper.h"
#include "client/ui/text/I18NLanguage.h"
#include "client/ui/text/Language.h"
#include "common/util/Files.h"
#include "engine/app/Texts.h"
#include "support/client/ViewTest.h"

namespace client {
namespace {

using TextsTest = support::ViewTest;

TEST_F(TextsTest, EveryKeyThatTheCodeNamesHasAText) {
  const std::regex use(R"re(^Language::(?:GetText\("(\w+)"\)|(?!GetText\b|Init\b|Instance\b)(\w+)))re");
  int uses = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(support::SourceFolder() / "src/client")) {
    const std::string code = file.is_regular_file() ? ReadFile(file.path()).value() : "";
    for (size_t at = code.find("Language::", 1); at != std::string::npos; at = code.find("Language::", at + 1)) {
      std::smatch match;
      const std::string rest = code.substr(at, 80);
      if (std::isalnum(static_cast<unsigned char>(code[at - 1])) || !std::regex_search(rest, match, use)) continue;
      ++uses;
      EXPECT_TRUE(Texts::Resolve(match.str(1) + match.str(2))) << match.str() << " in " << file.path();
    }
  }
  EXPECT_GT(uses, 0);
  EXPECT_EQ(Language::GetText("NoSuchKey"), "NoSuchKey");
}

TEST_F(TextsTest, AgesRoundHalvesToEven) {
  const std::pair<float, const char*> cases[] = {
      {-1, "Just now"},  {0.5f / 24, "Just now"}, {0.6f / 24, "1 h ago"}, {2.5f / 24, "2 h ago"}, {1, "24 h ago"},
      {1.5f, "2 d ago"}, {2.5f, "2 d ago"},       {7, "7 d ago"},         {7.1f, "Over 7 d ago"}};
  for (const auto& [days, text] : cases) EXPECT_EQ(DaysAgoHelper::ToString(days), text) << days;
}

TEST_F(TextsTest, ANumberedTextThatLacksTheLanguageIsMissing) {
  I18NLanguage::Init();
  EXPECT_EQ(I18NLanguage::GetTextByKey(1001), "Settings");
  EXPECT_EQ(I18NLanguage::GetTextByKey(42), "42");
  LiveController::Instance().Config.LanguageId = 9;
  I18NLanguage::Init();
  LiveController::Instance().Config.LanguageId = 0;
  EXPECT_EQ(I18NLanguage::GetTextByKey(1001), "1001");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("42 Missing Language!", "1001 Missing Language!"));
}

}  // namespace
}  // namespace client
