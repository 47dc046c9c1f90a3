/*
 * Assigns ids to the ping pair and to three messages that have no response beside them here.
 */
#include "serialisation/account/ServiceMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1185, PingReqMsg, Timestamp);
MESSAGE(1186, PingRspMsg, Timestamp);
MESSAGE(1383, ReportOperationMsg, Reason, Remark);
MESSAGE(1419, ClientReportLogMsg, Type, Properties);
MESSAGE(1050, GMNotifyMsg, Category, Content);

}  // namespace serialisation
