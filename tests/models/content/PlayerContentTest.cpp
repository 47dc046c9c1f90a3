/*
 * Checks the tables around a player's account: default looks and awards, head pictures, roles and
 * fashions, intimacy and family levels, mails, shared texts and proposed nicknames. Most tests
 * follow names from one table to another through the fixture's helpers. The last two look at the
 * texts themselves, by counting placeholders and by trying out name combinations.
 */
#include "common/config/ConfigManager.h"
#include "models/account/IllegalWordManager.h"
#include "models/account/NameLibrary.h"
#include "models/content/ContentCheck.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/economy/AwardDefine.h"
#include "models/economy/Goods.h"
#include "models/general/EC.h"
#include "models/general/Language.h"
#include "models/general/Misc.h"
#include "models/social/family/FamilyLevelManager.h"
#include "models/social/friends/IntimacyLevelManager.h"
#include "models/social/mail/MailTemplateManager.h"

namespace models {
namespace {

// Head icons, frames and head disguises share this one atlas.
constexpr const char* HeadAtlas = "SpriteAtlas/PlayerHeadIcon";

TEST_F(Content, TheTuningConstantsNameWhatExists) {
  const auto misc = Misc::Get();
  ExpectDefines<AwardDefine>({misc->OpenPlayerVipAward, misc->FirstOpenPlayerVipAward, misc->OpenFamilyVipAward,
                              misc->FirstOpenFamilyVipAward});
  ExpectDefines<AwardDefine>(misc->BindPlayerMobileAwards);
  ExpectDefine<HeadFrameDefine>(misc->DefaultHeadFrame);
  ExpectDefine<HeadDisguiseDefine>(misc->DefaultHeadDisguise);
  // DefaultRoles.at throws for a sex that has no entry, so a missing default role fails the test
  // even though an empty name would pass.
  ExpectDefines<DisguiseDefine>(
      {misc->DefaultLineCellFace, misc->DefaultRoles.at(Sex::Female), misc->DefaultRoles.at(Sex::Male)});
}

TEST_F(Content, CosmeticsHaveTheirPicturesAndRolesTheirOwnFashions) {
  for (const auto& icon : All<HeadIconDefine>()) ExpectSprite(HeadAtlas, icon->Icon);
  for (const auto& frame : All<HeadFrameDefine>()) ExpectSprite(HeadAtlas, frame->Icon);
  for (const auto& disguise : All<HeadDisguiseDefine>()) ExpectSprite(HeadAtlas, disguise->Icon);
  for (const auto& define : All<DisguiseDefine>()) {
    SCOPED_TRACE(define->Name);
    for (const std::string& sprite : {define->Icon, define->Image, define->HalfImage})
      ExpectSprite(define->SpriteAtlas, sprite);
    ExpectDefine<GoodsDefine>(define->Goods);
    if (define->Type == DisguiseType::Role) {
      // Goes from the role to its default fashion and back, and must end at the same define; a
      // fashion that belongs to another role fails.
      EXPECT_EQ(define->DefaultFashionDefine()->RoleDefine(), define);
    } else if (define->Type == DisguiseType::Fashion) {
      // The other types have no such link, so for them only the pictures and the goods are
      // checked.
      EXPECT_EQ(define->RoleDefine()->Type, DisguiseType::Role);
    }
  }
}

TEST_F(Content, TheSocialTablesAscendAndMailsNameAwards) {
  ExpectAscending(IntimacyLevelManager::Instance().Table, &IntimacyLevelItem::ThresholdIntimacy);
  ExpectAscending(FamilyLevelManager::Instance().Table, &FamilyLevelItem::ThresholdVitality);
  for (const auto& entry : MailTemplateManager::Instance().Templates())
    ExpectDefines<AwardDefine>(entry.second->Awards);
}

TEST_F(Content, EverySharedTextIsThereAndErrorTextsTakeOnlyTheArgumentsThatTheyGet) {
  // Writing the whole object out as JSON lets one search find an empty text in any member, so a
  // new text needs no check of its own.
  EXPECT_THAT(ToJsonText(Language::Instance()), testing::Not(testing::HasSubstr(R"(:"")")));
  // The number of arguments for the few errors that take them. A code that is not listed here must
  // have a text without any placeholder.
  const std::map<int32_t, int32_t> arguments{
      {EC::DivisionSeasonClosed, 2}, {EC::DivisionSeasonTodayClosed, 2}, {EC::ModifySignatureDivisionExpNotEnough, 1}};
  for (const auto& [code, text] : *ConfigManager::Instance().Get<OrderedMap<int32_t, std::string>>("ErrorCode.json")) {
    // Opening braces are counted, so a text with {0} and {1} gives 2, and one that used {0} twice
    // would also give 2.
    EXPECT_EQ(std::ranges::count(text, '{'), arguments.contains(code) ? arguments.at(code) : 0) << code;
  }
}

TEST_F(Content, ProposedNicknamesAreShortAndPassTheFilter) {
  const NameLibrary& names = NameLibrary::Instance();
  // With an empty list of names the loops below would check nothing, so this makes sure that there
  // is something to propose.
  EXPECT_FALSE(names.RandName().empty());
  for (const std::string& first : names.FirstNames) {
    for (const std::string& last : names.LastNames) {
      // The joined name is tested, not its halves, because a filtered word can arise where the two
      // meet. A length of exactly 12 passes.
      EXPECT_TRUE(Utf16Length(first + last) <= 12 && !IllegalWordManager::Instance().Contains(first + last))
          << first << last;
    }
  }
}

}  // namespace
}  // namespace models
