// A long name was cut wherever its width ran out, and a Latin name that went on in Arabic ended in one Arabic letter
// before the ellipsis. A cut falls between letters as the player sees them, and takes a word of another script than the
// name's first whole or not at all.

#include <gmock/gmock.h>

#include "engine/widgets/Label.h"
#include "support/engine/SceneTest.h"

namespace engine {
namespace {

using ElisionTest = support::SceneTest;

TEST_F(ElisionTest, ACutFallsBetweenLettersAndLeavesNoLoneLetterOfAnotherScript) {
  const std::string ellipsis = "\u2026";
  driver.Build(R"(Item {
    Label { id: measure }
    Label { id: cut; fitWidth: 0 }
  })");
  auto& measure = driver.Get<Label>("measure");
  Node& cut = driver.Get("cut");
  // The room for the most that a cut would keep, and a hair more.
  const auto roomFor = [&](const std::string& kept) {
    measure.SetText(kept);
    return measure.GetNode().Get("implicitWidth").AsNumber() + 0.5;
  };
  const struct {
    const char* what;
    std::string name, most, shown;
  } cases[] = {
      {"a Latin name that goes on in Arabic", "Lina🌙ليلى", "Lina🌙ل" + ellipsis, "Lina🌙" + ellipsis},
      {"two Arabic letters of it", "Lina🌙ليلى", "Lina🌙لي" + ellipsis, "Lina🌙" + ellipsis},
      {"a Latin name cut inside its own word", "Alexandria", "Alexan" + ellipsis, "Alexan" + ellipsis},
      {"an Arabic name cut inside its own word", "ليلى", "لي" + ellipsis, "لي" + ellipsis},
      {"a Latin word after Cyrillic", "Миша Sunbeam", "Миша Sun" + ellipsis, "Миша" + ellipsis},
      {"a name that fits", "Lina🌙ليلى", "Lina🌙ليلى", "Lina🌙ليلى"},
  };
  for (const auto& [what, name, most, shown] : cases) {
    SCOPED_TRACE(what);
    cut.Set("fitWidth", roomFor(most));
    driver.Get<Label>("cut").SetText(name);
    EXPECT_EQ(cut.Get("text").AsText(), shown);
    EXPECT_EQ(driver.Get<Label>("cut").Text(), name) << "what it was given";
  }
  // An emoji joined of three goes whole or not at all, however little room is left of it.
  cut.Set("fitWidth", roomFor("Oak👨" + ellipsis));
  driver.Get<Label>("cut").SetText("Oak👨‍👩‍👧Elm");
  EXPECT_THAT(cut.Get("text").AsText(), testing::AnyOf("Oak" + ellipsis, "Oak👨‍👩‍👧" + ellipsis));
}

}  // namespace
}  // namespace engine
