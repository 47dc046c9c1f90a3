/*
 * Registers the fields of the board's position types with the record layer.
 */
#include "models/board/LinePoint.h"

#include "common/records/Describe.h"

namespace models {

RECORD(LinePoint, Row, Col);
RECORD(LinePointPair, StartPoint, EndPoint);
RECORD(LineCellPositionExchangeInfo, Point1, Point2);

}  // namespace models
