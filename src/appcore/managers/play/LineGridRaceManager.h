#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/progression/RaceMessages.h"

namespace appcore {

// The best times on the board files: the record of one, the records of all, and the ranking on one.
class LineGridRaceManager : public Manager<LineGridRaceManager> {
 public:
  template <class T>
  using ByBoardFile = OrderedMap<std::string, T>;

  // Each has an entry for every type. The records are in the order of their board files' display names.
  std::map<LineGridRaceRankType, List<Shared<LineGridRace>>> TypedRanks;
  std::map<SingleLineGridRaceRankType, ByBoardFile<List<Shared<SingleLineGridRaceRank>>>> TypedSingleRanks;
  std::map<SingleLineGridRaceRankType, ByBoardFile<Shared<SingleLineGridRaceRank>>> TypedMySingleRanks;

  Answer<LineGridRaceRankType, const Shared<LineGridRace>&> OnGetRace;
  Answer<LineGridRaceRankType> OnGetRanks;
  // With the board file.
  Answer<SingleLineGridRaceRankType, const std::string&> OnGetSingleRanks;

  void Start();

  // Asks the server only for a record that is not cached.
  int32_t GetRace(LineGridRaceRankType type, const std::string& defineName);
  int32_t GetRanks(LineGridRaceRankType type);
  int32_t GetSingleRanks(SingleLineGridRaceRankType type, const std::string& defineName);

  // These forget only what `GetRace` has fetched.
  void ClearCache(LineGridRaceRankType type);
  void ClearAllCaches() { m_races.clear(); }

 private:
  void HandleGetLineGridRaceRspMsg(const GetLineGridRaceRspMsg& answer);
  void HandleGetLineGridRaceRanksRspMsg(const GetLineGridRaceRanksRspMsg& answer);
  void HandleGetSingleLineGridRaceRanksRspMsg(const GetSingleLineGridRaceRanksRspMsg& answer);

  std::map<LineGridRaceRankType, ByBoardFile<Shared<LineGridRace>>> m_races;
  std::map<LineGridRaceRankType, int64_t> m_changeTags;
};

}  // namespace appcore
