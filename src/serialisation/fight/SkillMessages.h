#pragma once

#include "common/records/Record.h"
#include "models/board/EntityIdPair.h"

namespace serialisation {

// Each kind of target has a request and a notice of its own. `Cells` are the ids of those that the skill acted on.

struct FireSkillReqMsg {
  int64_t SkillEntityId{};
};
struct NotifyFireSkillMsg {
  int64_t SkillEntityId{};
  List<int64_t> Cells;
};

struct FireSkillToCellReqMsg {
  int64_t SkillEntityId{};
  int64_t CellId{};
};
struct NotifyFireSkillToCellMsg {
  int64_t SkillEntityId{};
  int64_t CellId{};
  List<int64_t> Cells;
};

struct FireSkillToCellsReqMsg {
  int64_t SkillEntityId{};
  List<EntityIdPair> CellsId;
};
struct NotifyFireSkillToCellsMsg {
  int64_t SkillEntityId{};
  List<int64_t> Cells;  // pair after pair
};

struct FireSkillToPlayerReqMsg {
  int64_t SkillEntityId{};
  int32_t TargetUserId{};
};
struct NotifyFireSkillToPlayerMsg {
  int64_t SkillEntityId{};
  int32_t TargetUserId{};
  List<int64_t> Cells;  // on the target's board
};

// Answers all four requests.
struct FireSkillRspMsg {
  int32_t ErrorCode{};
  int64_t SkillEntityId{};
  int32_t TargetPlayerId{};
};

}  // namespace serialisation
