/*
 * Gives ModifyFightResultScoreReason its names, in the order of the header's values.
 */
#include "models/fight/results/ResultViews.h"

namespace models {

ENUM_NAMES(ModifyFightResultScoreReason, None, SysProtectDivision, AdProtectDivision, PropsProtectDivision,
           PropsProtectScore);

}  // namespace models
