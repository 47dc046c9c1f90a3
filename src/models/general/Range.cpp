/*
 * Registers the two ends of each range type as its JSON fields.
 */
#include "models/general/Range.h"

#include "common/records/Describe.h"

namespace models {

JSON_RECORD(RangeInt, MinValue, MaxValue);
JSON_RECORD(RangeTimeSpan, MinValue, MaxValue);
JSON_RECORD(RangeDateTime, MinValue, MaxValue);

}  // namespace models
