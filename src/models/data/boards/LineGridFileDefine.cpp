/*
 * Binds a choosable board to its define and finds the rules that it names.
 */
#include "models/data/boards/LineGridFileDefine.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "models/data/boards/ChessboardDefine.h"

namespace models {

ENUM_NAMES(LineGridFileDifficulty, Undefined, Beginner, Easy, Middling, Hard);
// Undefined has no number here, unlike in the enum.
JSON_RECORD(LineGridFileDifficultyItem, Beginner, Easy, Middling, Hard);
DEFINE(LineGridFileDefine, SubfieldCount, FileNames, PreviewImage, Difficulty, GameModes, Schemes,
       ChessboardDefineName);

Shared<ChessboardDefine> LineGridFileDefine::ChessboardDefine() const {
  // Looked up by name on each call. The method hides the type of the same name, so the type needs
  // its namespace.
  return DefineManager::Instance().GetDefine<models::ChessboardDefine>(ChessboardDefineName);
}

}  // namespace models
