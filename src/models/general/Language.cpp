/*
 * Lists the shared texts and hands out one copy of them for the whole program. Until Language.json
 * exists, callers get an object with empty texts, and each call looks for the table again. Once
 * loaded, the copy stays and is not read anew.
 */
#include "models/general/Language.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(Language, Day, Hour, Minute, Second, CreateFamilyLogContent, JoinFamilyLogContent, LeaveFamilyLogContent,
            KickedoutFamilyLogContent, OpenVipFamilyLogContent, ModifyFamilyIdentityLogContent,
            VipFamilyExpiredLogContent, ScoreRankHint, PassRankHint, StarRankHint, DivisionRankHint,
            LineGridRaceRankThisWeekNewHint, LineGridRaceRankThisWeekUpdateHint, LineGridRaceRankTopNewHint,
            LineGridRaceRankTopUpdateHint, ScoreRankThisWeekFirstHint, ScoreRankLastWeekFirstHint,
            ScoreRankTopFirstHint, DivisionRankThisSeasonFirstHint, DivisionRankLastSeasonFirstHint,
            DivisionRankTopFirstHint, PassRankThisWeekFirstHint, StarRankThisWeekFirstHint, GetRoleHint, GetFashionHint,
            OpenBoxHint, PVPFunPropsSoloModeConWinHint, PVPFunProps3V3ModeConWinHint, PVPFunRaceSoloModeConWinHint,
            PVPLastStandModeConWinHint, PVEConMaxStarPassHint, FirstMaxScoreHint, FirstMaxDivisionExpHint,
            KoiCongratulatoryMessage);

const Language& Language::Instance() {
  static const Language missing;
  static Shared<Language> texts;
  // A copy of its own, because the client reads the same table as another type.
  if (!texts && ConfigManager::Instance().Exists("Language.json"))
    texts = ConfigManager::Instance().Create<Language>("Language.json");
  // A caller that kept the reference to missing goes on reading empty texts after the table has
  // loaded, so ask Instance again instead of storing its result.
  return texts ? *texts : missing;
}

}  // namespace models
