// The leaderboards: scores, divisions, adventure progress and stars, and the best times on the board files. Robots
// stand on every board beside the people, so that a new server's boards are never empty.

#include <algorithm>

#include "common/config/DefineManager.h"
#include "common/core/EnumHelper.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "common/util/DateTimeExtensions.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PVELevel.h"
#include "models/player/Player.h"
#include "models/progression/DivisionSeason.h"
#include "models/social/friends/Friend.h"
#include "serialisation/progression/RaceMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/services/Contacts.h"
#include "server/services/PlayerIndex.h"
#include "server/services/Players.h"
#include "server/services/RaceRecords.h"
#include "server/services/Robots.h"

namespace server {
namespace {

constexpr int32_t MaxRows = 50;         // a board shows its first fifty
constexpr int32_t RobotsOnBoards = 24;  // spread evenly over the robots' standings

template <class Enum>
void RequireKnown(Enum type) {
  const std::vector<int32_t> known = EnumHelper::Values(typeid(Enum));
  Require(std::ranges::find(known, static_cast<int32_t>(type)) != known.end(), EC::InvalidArg);
}

// The people who lead a ranking, as many as a board shows, and the robots: among them are all whom the board shows.
std::vector<Shared<Player>> Contenders(size_t ranking) {
  std::vector<Shared<Player>> all;
  for (const int32_t userId : PlayerIndex::Instance().Top(ranking, MaxRows))
    if (auto player = Players::Instance().Find(userId)) all.push_back(std::move(player));
  for (int32_t i = 1; i <= RobotsOnBoards; ++i)
    all.push_back(Players::Instance().Find(Robots::LastUserId / RobotsOnBoards * i));
  return all;
}

// A standing that the board shows only when it is above zero.
std::optional<int64_t> AboveZero(int64_t value) { return value > 0 ? std::optional(value) : std::nullopt; }

float WinRateOf(const Player& player) {
  const int32_t fights = player.FunTimes() + player.CompetitionTimes();
  return fights == 0 ? 0.0f : 100.0f * static_cast<float>(player.FunWinTimes() + player.CompetitionWinTimes()) / fights;
}

// The furthest level passed, as a chapter and a level index; -1 for none.
std::pair<int32_t, int32_t> PassedLevelOf(const Player& player) {
  const auto level = PVEChapterManager::Instance().GetLevelByName(player.LastPassedPVELevelName());
  if (!level || !level->Chapter) return {-1, -1};
  return {level->Chapter->Index, level->Index};
}

// Robots have no adventure of their own: the higher a robot, the further it has come.
std::pair<int32_t, int32_t> RobotLevelOf(int32_t userId) {
  const auto& levels = PVEChapterManager::Instance().Levels();
  if (levels.empty()) return {-1, -1};
  const auto& level = levels[static_cast<size_t>(int64_t{userId} * (std::ssize(levels) - 1) / Robots::LastUserId)];
  return level->Chapter ? std::pair{level->Chapter->Index, level->Index} : std::pair{-1, -1};
}

int32_t RobotStarsOf(int32_t userId) {
  return static_cast<int32_t>(int64_t{userId} * 3 * std::ssize(PVEChapterManager::Instance().Levels()) /
                              Robots::LastUserId);
}

// A robot's time on a board: the same on every asking, better the higher the robot.
int32_t RobotTimeOf(int32_t userId, const std::string& boardName) {
  const auto spice = static_cast<int32_t>(std::hash<std::string>()(boardName) % 20'000);
  return 40'000 + spice + (Robots::LastUserId - userId) * 12;
}

// Tells whether a board's rows differ from what the client holds; never 0, which is what it holds at first.
template <class Row>
int64_t TagOf(const List<Shared<Row>>& rows) {
  // Unsigned, as the mixing wraps around.
  uint64_t tag = 17;
  const auto mix = [&tag](uint64_t value) { tag = tag * 1'000'003 + value; };
  for (const auto& row : rows) {
    mix(static_cast<uint64_t>(row->UserId));
    mix(std::hash<std::string>()(ToJsonText(*row)));
  }
  return tag == 0 ? 1 : static_cast<int64_t>(tag);
}

// The rows of people and robots who have something to show, best first, and placed from 1.
template <class Row>
struct Board {
  List<Shared<Row>> Rows;
  Shared<Row> Mine;
};

template <class Row, class Fill, class Better>
Board<Row> Rank(const Player& me, const std::vector<Shared<Player>>& contenders, Fill fill, Better better) {
  std::vector<Shared<Row>> rows;
  Shared<Row> mine;
  for (const auto& player : contenders) {
    auto row = New<Row>();
    row->CopyFrom(*player);
    row->NickName = Bounded(row->NickName, MaxNickNameLength);
    const bool shows = fill(*player, *row);
    if (player->UserId() == me.UserId()) mine = row;
    if (shows) rows.push_back(row);
  }
  std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) { return better(*a, *b); });
  if (std::ssize(rows) > MaxRows) rows.resize(MaxRows);
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->Place = static_cast<int32_t>(i) + 1;
  if (!mine) {
    mine = New<Row>();
    mine->CopyFrom(me);
    mine->NickName = Bounded(mine->NickName, MaxNickNameLength);
    fill(me, *mine);
  }
  if (mine->Place == 0) {  // off the board; a copy, so that a later place does not leak into it
    mine = New<Row>(*mine);
    mine->Place = 0;
  }
  return {List<Shared<Row>>(CheckedVector<Shared<Row>>(std::move(rows))), mine};
}

// What a board looked like when its last period ended: the period before the current one keeps the standings that
// were last asked for in it.
template <class Row>
struct Snapshot {
  int64_t Period = -1;
  List<Shared<Row>> Rows;
  int64_t LastPeriod = -1;
  List<Shared<Row>> LastRows;
};
using ScoreSnapshot = Snapshot<ScoreRank>;
using DivisionSnapshot = Snapshot<DivisionRank>;
using PassSnapshot = Snapshot<PassRank>;
using StarSnapshot = Snapshot<StarRank>;
RECORD(ScoreSnapshot, Period, Rows, LastPeriod, LastRows);
RECORD(DivisionSnapshot, Period, Rows, LastPeriod, LastRows);
RECORD(PassSnapshot, Period, Rows, LastPeriod, LastRows);
RECORD(StarSnapshot, Period, Rows, LastPeriod, LastRows);

template <class Row>
List<Shared<Row>> KeepAndRecall(std::string_view board, int64_t period, const List<Shared<Row>>& current) {
  auto snapshot = Store::Instance().Load<Snapshot<Row>>("Leaderboard", board).value_or(Snapshot<Row>());
  const bool newPeriod = snapshot.Period != period;
  if (newPeriod) {
    if (snapshot.Period == period - 1) {
      snapshot.LastPeriod = snapshot.Period;
      snapshot.LastRows = snapshot.Rows;
    }
    snapshot.Period = period;
  }
  if (newPeriod || TagOf(snapshot.Rows) != TagOf(current)) {
    snapshot.Rows = current;
    Store::Instance().Save("Leaderboard", board, snapshot);
  }
  return snapshot.LastPeriod == period - 1 ? snapshot.LastRows : List<Shared<Row>>(CheckedVector<Shared<Row>>());
}

int64_t ThisWeek() { return DateTime::Now().Ticks() / (7 * TimeSpan::TicksPerDay); }

// The index of the last season that has begun; -1 before the first.
int64_t ThisSeason() {
  int64_t latest = -1;
  for (const auto& season : DivisionSeason::LoadTable())
    if (season->OpenDateRange.MinValue <= DateTime::Now()) latest = season->Index;
  return latest;
}

// The own row on a board of the last period: the place kept then, or none.
template <class Row>
Shared<Row> MineIn(const List<Shared<Row>>& rows, const Player& me, const Shared<Row>& now) {
  for (const auto& row : rows)
    if (row->UserId == me.UserId()) return row;
  auto mine = New<Row>(*now);
  mine->Place = 0;
  return mine;
}

// Answers with the rows only when they differ from those of the client's tag.
template <class Response, class Row>
Response Answer(decltype(Response::Type) type, int64_t clientTag, const List<Shared<Row>>& rows,
                const Shared<Row>& mine) {
  Response answer{.Type = type, .MyRank = mine, .ChangeTag = TagOf(rows)};
  if (answer.ChangeTag != clientTag) answer.Ranks = rows;
  return answer;
}

// A standing that its boards show now, at its best and as it stood when the last period ended: what a player has of it
// now and at his best, the member of a row that shows it, and under what name and by which periods its last standings
// are kept. The boards rank people by the same values.
template <class Row, class Type>
struct Standing {
  int32_t (*Now)(const Player&);
  int32_t (*Best)(const Player&);
  int32_t Row::*Shown;
  std::string_view Kept;
  int64_t (*Period)();
  Type LastPeriod;
};

constexpr Standing<ScoreRank, ScoreRankType> Scores{[](const Player& player) { return player.Score(); },
                                                    [](const Player& player) { return player.MaxScore(); },
                                                    &ScoreRank::Score,
                                                    "Score",
                                                    ThisWeek,
                                                    ScoreRankType::LastWeek};
constexpr Standing<DivisionRank, DivisionRankType> Divisions{
    [](const Player& player) { return player.DivisionExp(); },
    [](const Player& player) { return std::max(player.MaxDivisionExp(), player.DivisionExp()); },
    &DivisionRank::DivisionExp,
    "Division",
    ThisSeason,
    DivisionRankType::LastSeason};

// The board of a standing now, at the end of its last period, or at its best, from the rankings of now and of the
// best.
template <class Response, class Request, class Row, class Type>
Response StandingRanks(Player& me, const Request& request, const Standing<Row, Type>& standing, size_t now,
                       size_t best) {
  RequireKnown(request.Type);
  const auto by = [shown = standing.Shown](int32_t (*value)(const Player&)) {
    return [value, shown](const Player& player, Row& row) {
      row.*shown = value(player);
      row.WinRate = WinRateOf(player);
      return row.*shown > 0;
    };
  };
  const auto higher = [shown = standing.Shown](const Row& a, const Row& b) { return a.*shown > b.*shown; };
  const auto board = Rank<Row>(me, Contenders(now), by(standing.Now), higher);
  const auto last = KeepAndRecall(standing.Kept, standing.Period(), board.Rows);
  if (request.Type == standing.LastPeriod)
    return Answer<Response>(request.Type, request.ChangeTag, last, MineIn(last, me, board.Mine));
  if (request.Type == Type::Top) {
    const auto top = Rank<Row>(me, Contenders(best), by(standing.Best), higher);
    return Answer<Response>(request.Type, request.ChangeTag, top.Rows, top.Mine);
  }
  return Answer<Response>(request.Type, request.ChangeTag, board.Rows, board.Mine);
}

class Leaderboards : public Feature<Leaderboards> {
 public:
  void Start() {
    Handle(&Leaderboards::GetScoreRanks);
    Handle(&Leaderboards::GetDivisionRanks);
    Handle(&Leaderboards::GetPassRanks);
    Handle(&Leaderboards::GetStarRanks);
    Handle(&Leaderboards::GetRaceRanks);
    Handle(&Leaderboards::GetSingleRanks);
    AddRankings();
  }

 private:
  // The orders that the boards read, which must rank people by what the boards show of them.
  void AddRankings() {
    PlayerIndex& index = PlayerIndex::Instance();
    m_score = index.AddRanking([](const Player& player) { return AboveZero(Scores.Now(player)); });
    m_bestScore = index.AddRanking([](const Player& player) { return AboveZero(Scores.Best(player)); });
    m_exp = index.AddRanking([](const Player& player) { return AboveZero(Divisions.Now(player)); });
    m_bestExp = index.AddRanking([](const Player& player) { return AboveZero(Divisions.Best(player)); });
    m_passed = index.AddRanking([](const Player& player) -> std::optional<int64_t> {
      const auto [chapter, level] = PassedLevelOf(player);
      if (chapter < 0) return std::nullopt;
      return (int64_t{chapter} << 32) + level;
    });
    m_stars = index.AddRanking([](const Player& player) { return AboveZero(player.TotalPVEStar()); });
    for (const auto& board : DefineManager::Instance().GetDefines<LineGridFileDefine>()) {
      m_times[board->Name] = index.AddRanking([name = board->Name](const Player& player) -> std::optional<int64_t> {
        const auto best = player.PersonalLineGridRaces.Find(name);
        if (!best || best->Duration() < 0) return std::nullopt;
        return -int64_t{best->Duration()};  // the faster the better
      });
    }
  }

  GetScoreRanksRspMsg GetScoreRanks(Player& me, const GetScoreRanksReqMsg& request) {
    return StandingRanks<GetScoreRanksRspMsg>(me, request, Scores, m_score, m_bestScore);
  }

  GetDivisionRanksRspMsg GetDivisionRanks(Player& me, const GetDivisionRanksReqMsg& request) {
    return StandingRanks<GetDivisionRanksRspMsg>(me, request, Divisions, m_exp, m_bestExp);
  }

  GetPassRanksRspMsg GetPassRanks(Player& me, const GetPassRanksReqMsg& request) {
    RequireKnown(request.Type);
    const auto fill = [](const Player& player, PassRank& row) {
      std::tie(row.ChapterIndex, row.LevelIndex) =
          UserIdHelper::IsRobot(player.UserId()) ? RobotLevelOf(player.UserId()) : PassedLevelOf(player);
      return row.ChapterIndex >= 0;
    };
    const auto further = [](const PassRank& a, const PassRank& b) {
      return std::tie(a.ChapterIndex, a.LevelIndex) > std::tie(b.ChapterIndex, b.LevelIndex);
    };
    const auto now = Rank<PassRank>(me, Contenders(m_passed), fill, further);
    const auto last = KeepAndRecall("Pass", ThisWeek(), now.Rows);
    if (request.Type == PassRankType::LastWeek)
      return Answer<GetPassRanksRspMsg>(request.Type, request.ChangeTag, last, MineIn(last, me, now.Mine));
    return Answer<GetPassRanksRspMsg>(request.Type, request.ChangeTag, now.Rows, now.Mine);
  }

  GetStarRanksRspMsg GetStarRanks(Player& me, const GetStarRanksReqMsg& request) {
    RequireKnown(request.Type);
    const auto fill = [](const Player& player, StarRank& row) {
      row.Star = UserIdHelper::IsRobot(player.UserId()) ? RobotStarsOf(player.UserId()) : player.TotalPVEStar();
      return row.Star > 0;
    };
    const auto more = [](const StarRank& a, const StarRank& b) { return a.Star > b.Star; };
    const auto now = Rank<StarRank>(me, Contenders(m_stars), fill, more);
    const auto last = KeepAndRecall("Star", ThisWeek(), now.Rows);
    if (request.Type == StarRankType::LastWeek)
      return Answer<GetStarRanksRspMsg>(request.Type, request.ChangeTag, last, MineIn(last, me, now.Mine));
    return Answer<GetStarRanksRspMsg>(request.Type, request.ChangeTag, now.Rows, now.Mine);
  }

  // One record for every board file that has one, in the order of the boards' display names.
  GetLineGridRaceRanksRspMsg GetRaceRanks(Player&, const GetLineGridRaceRanksReqMsg& request) {
    RequireKnown(request.Type);
    auto boards = DefineManager::Instance().GetDefines<LineGridFileDefine>();
    std::ranges::stable_sort(boards, {}, &LineGridFileDefine::DisplayName);
    List<Shared<LineGridRace>> rows = CheckedVector<Shared<LineGridRace>>();
    for (const auto& board : boards) {
      if (!SoloBoard(*board)) continue;
      const RaceRecords records = RaceRecords::Of(board->Name);
      auto race = request.Type == LineGridRaceRankType::Top ? records.Top : records.ThisWeek;
      if (!race) race = RobotRace(board->Name);
      rows.push_back(race);
      if (std::ssize(rows) == MaxRows) break;
    }
    GetLineGridRaceRanksRspMsg answer{.Type = request.Type, .ChangeTag = TagOf(rows)};
    if (answer.ChangeTag != request.ChangeTag) answer.Ranks = rows;
    return answer;
  }

  GetSingleLineGridRaceRanksRspMsg GetSingleRanks(Player& me, const GetSingleLineGridRaceRanksReqMsg& request) {
    RequireKnown(request.Type);
    const auto define = RequestedDefine<LineGridFileDefine>(request.DefineName);
    Require(define != nullptr, EC::InvalidArg);
    const std::string& boardName = define->Name;
    std::vector<Shared<Player>> contenders;
    if (request.Type == SingleLineGridRaceRankType::Friend) {
      contenders.push_back(Players::Instance().Find(me.UserId()));
      for (const auto& [id, state] : Contacts::Instance().Of(me.UserId()).Friends)
        if (state == FriendState::Normal)
          if (auto player = Players::Instance().Find(id)) contenders.push_back(std::move(player));
    } else {
      contenders = Contenders(m_times.at(boardName));
    }
    const auto fill = [&boardName](const Player& player, SingleLineGridRaceRank& row) {
      if (UserIdHelper::IsRobot(player.UserId())) {
        row.Duration = RobotTimeOf(player.UserId(), boardName);
      } else {
        const auto best = player.PersonalLineGridRaces.Find(boardName);
        row.Duration = best ? best->Duration() : -1;
      }
      return row.Duration >= 0;
    };
    const auto faster = [](const auto& a, const auto& b) { return a.Duration < b.Duration; };
    const auto board = Rank<SingleLineGridRaceRank>(me, contenders, fill, faster);
    return {.Type = request.Type, .DefineName = boardName, .Ranks = board.Rows, .MyRank = board.Mine};
  }

  static bool SoloBoard(const LineGridFileDefine& board) {
    return !board.GameModes.empty() && board.Schemes.Contains("Solo");
  }

  static Shared<LineGridRace> RobotRace(const std::string& boardName) {
    const int32_t id = Robots::LastUserId / RobotsOnBoards * RobotsOnBoards;
    const auto robot = Players::Instance().Find(id);
    auto race = New<LineGridRace>();
    race->UserId = id;
    race->CopyFrom(*robot);
    race->DefineName = boardName;
    race->Duration = RobotTimeOf(id, boardName);
    return race;
  }

  size_t m_score = 0, m_bestScore = 0, m_exp = 0, m_bestExp = 0, m_passed = 0, m_stars = 0;
  std::map<std::string, size_t> m_times;  // by board file
};
FEATURE(Leaderboards);

}  // namespace
}  // namespace server
