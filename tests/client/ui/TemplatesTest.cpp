/*
 * Builds the layouts found among the resources and fails on whatever they log, with text keys
 * resolved from the two language tables alone. The resolver returns the key itself as its text, so
 * a test sees whether a key exists and not how it is worded.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/Texts.h"
#include "support/engine/SceneTest.h"

namespace client {
namespace {

class TemplatesTest : public support::SceneTest {
 protected:
  TemplatesTest() {
    for (const char* table : {"Config/Language", "Live/LiveLanguage"}) {
      const auto texts = nlohmann::json::parse(Resources::Read(table).value_or("{}"));
      for (const auto& entry : texts.items()) keys.insert(entry.key());
    }
    Texts::SetResolver(
        [this](std::string_view key) { return keys.contains(key) ? std::optional(std::string(key)) : std::nullopt; });
  }
  // The resolver captures this fixture, so it is taken away before the keys it reads are
  // destroyed.
  ~TemplatesTest() override { Texts::SetResolver(nullptr); }

 private:
  std::set<std::string, std::less<>> keys;
};

TEST_F(TemplatesTest, EveryLayoutHasAllItsFieldsHandlersSpritesAndTexts) {
  for (const std::string& path : Resources::List("", ".qml")) {
    // These are pieces of other layouts, and are checked where they are used.
    if (path.starts_with("Kit/") || path.find("/Pieces/") != std::string::npos) continue;
    driver.CheckTemplate(path);
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << path;
    EXPECT_THAT(log.Warnings(), testing::IsEmpty()) << path;
    // Without this, one faulty layout would be reported again under the path of each layout after
    // it.
    log.Clear();
  }
}

TEST_F(TemplatesTest, ALabelOfAMemberThatThePlayerLacksIsAFaultOfItsLayout) {
  driver.Build(R"(Item { visible: false
    Label { Script { type: "IntPropertyLabel"; set: ({ _Observer: "Coin" }) } }
    Label { Script { type: "IntPropertyLabel"; set: ({ _Observer: "VipLevel" }) } }
    Label { Script { type: "StringPropertyLabel"; set: ({ _Observer: "NickNames" }) } }
  })");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Test.qml:4"),
                                                                testing::HasSubstr("Player has no member NickNames"))));
}

}  // namespace
}  // namespace client
