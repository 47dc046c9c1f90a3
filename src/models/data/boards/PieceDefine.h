#pragma once

#include "models/data/boards/LineCellDefine.h"

namespace models {

using PieceConnectMethod = LineCellConnectMethod;

// A kind of cell without what only its views need. No define file is bound to it.
struct PieceDefine : LineCellDefine {};

}  // namespace models
