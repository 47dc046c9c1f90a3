#pragma once

#include "models/board/LineCell.h"
#include "models/board/LinkChecker.h"

namespace appcore {

// A link that a skill points out to the player.
struct PathHint {
  LinePoint StartPoint, EndPoint;
  LinkChecker::Corners Corners;  // empty while there is no link to show

 protected:
  // Returns whether the two can be linked.
  bool PointAt(const LineGrid& lineGrid, const LineCellPair& pair) {
    StartPoint = pair.StartCell->LinePoint();
    EndPoint = pair.EndCell->LinePoint();
    if (!LinkChecker::Check(lineGrid, StartPoint, EndPoint, Corners)) Corners.clear();
    return !Corners.empty();
  }
};

}  // namespace appcore
