/*
 * Holds the checks that the content tests share. UnknownMembers gathers the JSON members that the
 * loader reports as unknown, and TearDown fails the test if that list or the error log has caught
 * anything.
 */
#include "models/content/ContentCheck.h"

#include "common/config/FolderConfigLoader.h"
#include "common/core/Format.h"
#include "common/records/Json.h"

namespace models {

Content::UnknownMembers::UnknownMembers() {
  OnUnknownJsonMember().Add(this, [this](std::string_view record, const std::string& member) {
    // A Language record may carry any extra member, a Map record just Type and Extend.
    const bool meant = record == "Language" || (record == "Map" && (member == "Type" || member == "Extend"));
    if (!meant) Names.push_back(Format("{0}.{1}", record, member));
  });
}

void Content::TearDown() {
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  EXPECT_THAT(unknown.Names, testing::IsEmpty());
}

void Content::ExpectSprite(const std::string& atlas, const std::string& sprite) {
  // Atlas names are resolved from the folder above the configuration.
  const auto text = FolderConfigLoader(support::ConfigFolder().parent_path()).Load(atlas);
  // Returning here keeps the parse below from reading an absent text.
  ASSERT_TRUE(text) << "There is no atlas " << atlas;
  const auto sprites = ParseJson<OrderedMap<std::string, Shared<Json>>>(*text);
  EXPECT_TRUE(sprites.contains(sprite)) << atlas << " lacks " << sprite;
}

// The fixture adds the rest: a name that two define files share is a logged error.
TEST_F(Content, EveryFileIsJsonAndEveryFolderMerges) {
  for (const auto& entry : std::filesystem::directory_iterator(support::ConfigFolder())) {
    const auto text = FolderConfigLoader(support::ConfigFolder()).Load(entry.path().filename());
    ASSERT_TRUE(text) << entry.path();
    EXPECT_NO_THROW(ParseJsonTree(*text)) << entry.path();
  }
}

}  // namespace models
