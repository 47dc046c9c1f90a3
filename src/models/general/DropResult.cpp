/*
 * Names the kinds of drop and lists the fields of one DropResult line.
 */
#include "models/general/DropResult.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(DropType, Coin, Diamond, Props, PropsCard, PropsCardFragment, ChapterElement);
RECORD(DropResult, Type, IntValue, StrValue, StrValueCount);

}  // namespace models
