/*
 * Numbers the division season's point award, fight record and close award exchanges. Two of the
 * three requests have no fields; just the point award needs an Index.
 */
#include "serialisation/progression/SeasonMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1396, TakeDivisionSeasonPointAwardReqMsg, Index);
MESSAGE(1397, TakeDivisionSeasonPointAwardRspMsg, ErrorCode, Index);
MESSAGE(1400, GetDivisionSeasonFightRecordsReqMsg);
MESSAGE(1401, GetDivisionSeasonFightRecordsRspMsg, ErrorCode, Records);
MESSAGE(1402, TakeDivisionSeasonCloseAwardReqMsg);
MESSAGE(1403, TakeDivisionSeasonCloseAwardRspMsg, ErrorCode);

}  // namespace serialisation
