/*
 * Names the complaint reasons in the order in which the enum declares them.
 */
#include "models/social/ComplainReason.h"

#include "common/core/Enum.h"

namespace models {

ENUM_NAMES(ComplainReason, Cheat, UseBug, AbusePlayers, AdMessageHarass, Advice, ReportBug, NetworkReconnect,
           FightMatch, Map, Settle, Other, Image);

}  // namespace models
