/*
 * Builds maps from table names to JSON merge patches, and combines two patches for one table into
 * a single text, so that a caller can adjust a prepared set.
 */
#include "support/network/TableOverrides.h"

#include <nlohmann/json.hpp>

#include "common/core/Format.h"
#include "common/records/Json.h"

namespace support {

using namespace common;

std::map<std::string, std::string> BriskFights(const std::string& board, int robotInterval, std::string_view tuning) {
  // Doubled braces are literal ones for `Format`. The patch for "Misc.json" does not pass through
  // it and has single braces.
  std::map<std::string, std::string> overrides{
      {"Server/FightTuning.json", Format(R"({{"OnlyBoard": "{0}", "RobotLinkIntervals": [{1}], "RobotJoinInterval": 1,
                                        "MatchSuccessPause": 1, "ReadyDuration": 1, "EndDuration": 1,
                                        "PreSettleDuration": 1, "StalemateDelay": 1}})",
                                         board, robotInterval)},
      {"Misc.json", R"({"ChongLieJinShouDuration": 0, "ScoreOfMatchFight": 0})"}};
  // Merged last so that the caller's numbers win: `{"EndDuration": 5}` leaves 5 there and the
  // other durations at 1.
  Patch(overrides, "Server/FightTuning.json", tuning);
  return overrides;
}

std::map<std::string, std::string> ShortFirstLevel(int32_t milliseconds) {
  // A merge patch replaces an array as a whole, which is how a list of one level removes the
  // others.
  return {{"PVELevels.json", Format(R"([{{"Name": "Orchard01", "ChapterName": "Orchard", "MapName": "Map_Orchard01",
                                         "ChuZhiDurationMs": {0}, "Targets": ["Target_Orchard01_Face02"]}}])",
                                    milliseconds)}};
}

void Patch(std::map<std::string, std::string>& overrides, const std::string& table, std::string_view patch) {
  const auto found = overrides.find(table);
  if (found == overrides.end()) {
    overrides.emplace(table, patch);
    return;
  }
  const Shared<Json> merged = ParseJsonTree(found->second);
  // Objects merge member by member. A null in the patch takes the member out of the override, so
  // the server's table then keeps its own value.
  merged->merge_patch(*ParseJsonTree(patch));
  found->second = merged->dump();
}

}  // namespace support
