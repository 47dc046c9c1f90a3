#pragma once

#include "common/config/Define.h"
#include "models/general/GameMode.h"

namespace models {

struct ChessboardDefine;

enum class LineGridFileDifficulty : int32_t { Undefined, Beginner, Easy, Middling, Hard };

// One number for each difficulty, such as its weight in a draw.
struct LineGridFileDifficultyItem {
  int32_t Beginner{};
  int32_t Easy{};
  int32_t Middling{};
  int32_t Hard{};
};

// A board as players choose it.
struct LineGridFileDefine : Define {
  int32_t SubfieldCount{};      // strips of columns, shown one at a time; less than 1 counts as 1
  List<std::string> FileNames;  // the layouts, played one after another
  std::string PreviewImage;
  LineGridFileDifficulty Difficulty{};
  List<GameMode> GameModes;
  List<std::string> Schemes;  // the room schemes in which it may be chosen
  std::string ChessboardDefineName;

  Shared<models::ChessboardDefine> ChessboardDefine() const;
};

}  // namespace models
