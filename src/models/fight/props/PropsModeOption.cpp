/*
 * Registers the names of the choices for maps with props.
 */
#include "models/fight/props/PropsModeOption.h"

namespace models {

ENUM_NAMES(PropsModeOption, Have, NotHave, Rand);

}  // namespace models
