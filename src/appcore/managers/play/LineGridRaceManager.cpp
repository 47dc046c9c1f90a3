/*
 * Fetches and keeps the race records and rankings, each stored by type when an answer succeeds and
 * announced by an event whether it did or not. Single records are cached and served again without
 * a request. The list of all records is requested with the change tag last received, and single
 * rankings are asked for anew each time.
 */
#include "appcore/managers/play/LineGridRaceManager.h"

namespace appcore {

namespace {

// A record of an unknown board file goes by the file's own name.
List<Shared<LineGridRace>> SortedByDisplayName(const List<Shared<LineGridRace>>& races) {
  // Keys are in lower case, so upper and lower case sort together; a multimap keeps records whose
  // names are equal, in the order they came.
  std::multimap<std::string, Shared<LineGridRace>> byName;
  for (const auto& race : races) {
    if (!race) continue;
    const auto define = DefineManager::Instance().GetDefine(race->DefineName);
    byName.emplace(ToLower(define ? define->DisplayName : race->DefineName), race);
  }
  List<Shared<LineGridRace>> sorted;
  for (const auto& entry : byName) sorted.push_back(entry.second);
  return sorted;
}

}  // namespace

void LineGridRaceManager::Start() {
  // The entries are made up front, so readers find each type listed here before the first answer.
  TypedRanks = {{LineGridRaceRankType::ThisWeek, {}}, {LineGridRaceRankType::Top, {}}};
  TypedSingleRanks = {{SingleLineGridRaceRankType::All, {}}, {SingleLineGridRaceRankType::Friend, {}}};
  TypedMySingleRanks = {{SingleLineGridRaceRankType::All, {}}, {SingleLineGridRaceRankType::Friend, {}}};
  m_races.clear();
  m_changeTags.clear();
  Handle(&LineGridRaceManager::HandleGetLineGridRaceRspMsg);
  Handle(&LineGridRaceManager::HandleGetLineGridRaceRanksRspMsg);
  Handle(&LineGridRaceManager::HandleGetSingleLineGridRaceRanksRspMsg);
}

int32_t LineGridRaceManager::GetRace(LineGridRaceRankType type, const std::string& defineName) {
  // A cached record is also answered through `OnGetRace`, so callers handle both cases in one
  // place.
  if (const auto race = m_races[type].GetOrDefault(defineName)) return AnswerLater(OnGetRace, EC::Success, type, race);
  return SendRequest(GetLineGridRaceReqMsg{type, defineName});
}

int32_t LineGridRaceManager::GetRanks(LineGridRaceRankType type) {
  // A type that has had no answer yet sends tag 0, the value the map creates for it.
  return SendRequest(GetLineGridRaceRanksReqMsg{type, m_changeTags[type]});
}

int32_t LineGridRaceManager::GetSingleRanks(SingleLineGridRaceRankType type, const std::string& defineName) {
  return SendRequest(GetSingleLineGridRaceRanksReqMsg{type, defineName});
}

// The change tags and the ranking lists stay, so this does not make `GetRanks` start over.
void LineGridRaceManager::ClearCache(LineGridRaceRankType type) { m_races.erase(type); }

void LineGridRaceManager::HandleGetLineGridRaceRspMsg(const GetLineGridRaceRspMsg& answer) {
  // The key is the name in the record received, so a later `GetRace` hits the cache only under
  // that name.
  if (answer.ErrorCode == EC::Success && answer.Race) m_races[answer.Type][answer.Race->DefineName] = answer.Race;
  OnGetRace(*this, answer.ErrorCode, answer.Type, answer.Race);
}

void LineGridRaceManager::HandleGetLineGridRaceRanksRspMsg(const GetLineGridRaceRanksRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    m_changeTags[answer.Type] = answer.ChangeTag;
    // An answer may carry a tag but no list; the sorted list already held then remains.
    if (!answer.Ranks.IsAbsent()) TypedRanks[answer.Type] = SortedByDisplayName(answer.Ranks);
  }
  OnGetRanks(*this, answer.ErrorCode, answer.Type);
}

void LineGridRaceManager::HandleGetSingleLineGridRaceRanksRspMsg(const GetSingleLineGridRaceRanksRspMsg& answer) {
  // The ranking and the player's own row are replaced together, or both stay, so they always come
  // from the same answer.
  if (answer.ErrorCode == EC::Success && !answer.Ranks.IsAbsent()) {
    TypedSingleRanks[answer.Type][answer.DefineName] = answer.Ranks;
    TypedMySingleRanks[answer.Type][answer.DefineName] = answer.MyRank;
  }
  OnGetSingleRanks(*this, answer.ErrorCode, answer.Type, answer.DefineName);
}

}  // namespace appcore
