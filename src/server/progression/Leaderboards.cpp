// The leaderboards: scores, divisions, adventure progress and stars, and the best times on the board files. Robots
// stand on every board beside the people, so that a new server's boards are never empty.

#include <algorithm>

#include "common/config/ConfigManager.h"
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
#include "server/core/KeptAnswer.h"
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
std::vector<int32_t> ContendersOf(size_t ranking) {
  std::vector<int32_t> all = PlayerIndex::Instance().Top(ranking, MaxRows);
  for (int32_t i = 1; i <= RobotsOnBoards; ++i) all.push_back(Robots::LastUserId / RobotsOnBoards * i);
  return all;
}

std::vector<Shared<Player>> Found(const std::vector<int32_t>& userIds) {
  std::vector<Shared<Player>> all;
  for (const int32_t userId : userIds)
    if (auto player = Players::Instance().Find(userId)) all.push_back(std::move(player));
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

// The rows of people and robots who have something to show, best first, and placed from 1, and every contender's own
// row, placed or not.
template <class Row>
struct Board {
  List<Shared<Row>> Rows;
  std::map<int32_t, Shared<Row>> RowOf;  // by user id
};

template <class Row, class Fill, class Better>
Board<Row> Rank(const std::vector<Shared<Player>>& contenders, Fill fill, Better better) {
  std::vector<Shared<Row>> rows;
  std::map<int32_t, Shared<Row>> rowOf;
  for (const auto& player : contenders) {
    auto row = New<Row>();
    row->CopyFrom(*player);
    row->NickName = Bounded(row->NickName, MaxNickNameLength);
    if (fill(*player, *row)) rows.push_back(row);
    rowOf.emplace(player->UserId(), std::move(row));
  }
  std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) { return better(*a, *b); });
  if (std::ssize(rows) > MaxRows) rows.resize(MaxRows);
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->Place = static_cast<int32_t>(i) + 1;
  return {List<Shared<Row>>(CheckedVector<Shared<Row>>(std::move(rows))), std::move(rowOf)};
}

// The asker's own row: his row among the contenders, or else one made of his record, off the board.
template <class Row, class Fill>
Shared<Row> MineOf(const Board<Row>& board, const Player& me, Fill fill) {
  if (const auto found = board.RowOf.find(me.UserId()); found != board.RowOf.end()) return found->second;
  auto mine = New<Row>();
  mine->CopyFrom(me);
  mine->NickName = Bounded(mine->NickName, MaxNickNameLength);
  fill(me, *mine);
  mine->Place = 0;
  return mine;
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
  // The table as it is kept, not a fresh copy of it: this is asked at every asking of the division boards.
  const auto seasons = ConfigManager::Instance().Get<List<Shared<DivisionSeason>>>("DivisionSeasons.json");
  const DateTime now = DateTime::Now();
  int64_t latest = -1;
  for (int32_t index = 0; seasons && index < seasons->Count(); ++index)
    if ((*seasons)[index]->OpenDateRange.MinValue <= now) latest = index;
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

// A board as it was last made, and what it was made of: it is made again only when someone whom it shows has changed,
// another has come among them, or its period has turned, and so are the answers made of it.
template <class Row>
struct KeptBoard {
  std::vector<int32_t> Contenders;
  int64_t LatestChange = -1;
  int64_t Period = -1;
  int64_t Made = 0;  // the board's version
  Board<Row> Now;
  int64_t Tag = 0;
  List<Shared<Row>> LastRows;  // of the period before, where the board keeps them
  int64_t LastTag = 0;

  // Whether it must be made again of these contenders: and if so, they are kept as its own.
  bool Renews(std::vector<int32_t> contenders, int64_t period) {
    const int64_t latest = PlayerIndex::Instance().LatestChangeOf(contenders);
    if (Made > 0 && latest == LatestChange && period == Period && contenders == Contenders) return false;
    Contenders = std::move(contenders);
    LatestChange = latest;
    Period = period;
    ++Made;
    return true;
  }
  void Set(Board<Row> now) {
    Now = std::move(now);
    Tag = TagOf(Now.Rows);
  }
  void SetLast(List<Shared<Row>> last) {
    LastRows = std::move(last);
    LastTag = TagOf(LastRows);
  }
};

// Answers with the rows only when they differ from those of the client's tag. The answer holds the asker's own row, so
// it is kept for him, and made again when the board or his own record changes.
template <class Response, class Row, class Make>
KeptAnswer<Response> Answer(const void* kind, decltype(Response::Type) type, int64_t clientTag, const Player& me,
                            int64_t boards, int64_t tag, const List<Shared<Row>>& rows, Make mine) {
  const bool withRows = clientTag != tag;
  const KeptAnswers::Key key{kind, static_cast<int64_t>(type), me.UserId(), withRows};
  return KeptAnswers::Instance().Get<Response>(key, {boards, PlayerIndex::Instance().ChangedAt(me.UserId()), tag}, [&] {
    Response answer{.Type = type, .MyRank = mine(), .ChangeTag = tag};
    if (withRows) answer.Ranks = rows;
    return answer;
  });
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

// Makes a board again if it must, and keeps the standings of its period (where `kept` names them), so that the period
// after it shows them.
template <class Row, class Fill, class Better>
void Renew(KeptBoard<Row>& board, size_t ranking, int64_t period, std::string_view kept, Fill fill, Better better) {
  if (!board.Renews(ContendersOf(ranking), period)) return;
  board.Set(Rank<Row>(Found(board.Contenders), fill, better));
  if (!kept.empty()) board.SetLast(KeepAndRecall(kept, period, board.Now.Rows));
}

// A board of now, which keeps its last period, answered for either.
template <class Response, class Row, class Fill>
KeptAnswer<Response> NowOrLast(const KeptBoard<Row>& board, const Player& me, decltype(Response::Type) type,
                               int64_t clientTag, bool last, Fill fill) {
  if (last)
    return Answer<Response>(&board.LastRows, type, clientTag, me, board.Made, board.LastTag, board.LastRows,
                            [&] { return MineIn(board.LastRows, me, MineOf(board.Now, me, fill)); });
  return Answer<Response>(&board, type, clientTag, me, board.Made, board.Tag, board.Now.Rows,
                          [&] { return MineOf(board.Now, me, fill); });
}

template <class Row>
struct StandingBoards {
  KeptBoard<Row> Now, Best;
};

// The board of a standing now, at the end of its last period, or at its best, from the rankings of now and of the
// best.
template <class Response, class Request, class Row, class Type>
KeptAnswer<Response> StandingRanks(Player& me, const Request& request, const Standing<Row, Type>& standing,
                                   StandingBoards<Row>& boards, size_t now, size_t best) {
  RequireKnown(request.Type);
  const auto by = [shown = standing.Shown](int32_t (*value)(const Player&)) {
    return [value, shown](const Player& player, Row& row) {
      row.*shown = value(player);
      row.WinRate = WinRateOf(player);
      return row.*shown > 0;
    };
  };
  const auto higher = [shown = standing.Shown](const Row& a, const Row& b) { return a.*shown > b.*shown; };
  Renew(boards.Now, now, standing.Period(), standing.Kept, by(standing.Now), higher);
  if (request.Type != Type::Top)
    return NowOrLast<Response>(boards.Now, me, request.Type, request.ChangeTag, request.Type == standing.LastPeriod,
                               by(standing.Now));
  Renew(boards.Best, best, 0, {}, by(standing.Best), higher);
  return Answer<Response>(&boards.Best, request.Type, request.ChangeTag, me, boards.Best.Made, boards.Best.Tag,
                          boards.Best.Now.Rows, [&] { return MineOf(boards.Best.Now, me, by(standing.Best)); });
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

  KeptAnswer<GetScoreRanksRspMsg> GetScoreRanks(Player& me, const GetScoreRanksReqMsg& request) {
    return StandingRanks<GetScoreRanksRspMsg>(me, request, Scores, m_scores, m_score, m_bestScore);
  }

  KeptAnswer<GetDivisionRanksRspMsg> GetDivisionRanks(Player& me, const GetDivisionRanksReqMsg& request) {
    return StandingRanks<GetDivisionRanksRspMsg>(me, request, Divisions, m_divisions, m_exp, m_bestExp);
  }

  KeptAnswer<GetPassRanksRspMsg> GetPassRanks(Player& me, const GetPassRanksReqMsg& request) {
    RequireKnown(request.Type);
    const auto fill = [](const Player& player, PassRank& row) {
      std::tie(row.ChapterIndex, row.LevelIndex) =
          UserIdHelper::IsRobot(player.UserId()) ? RobotLevelOf(player.UserId()) : PassedLevelOf(player);
      return row.ChapterIndex >= 0;
    };
    const auto further = [](const PassRank& a, const PassRank& b) {
      return std::tie(a.ChapterIndex, a.LevelIndex) > std::tie(b.ChapterIndex, b.LevelIndex);
    };
    Renew(m_pass, m_passed, ThisWeek(), "Pass", fill, further);
    return NowOrLast<GetPassRanksRspMsg>(m_pass, me, request.Type, request.ChangeTag,
                                         request.Type == PassRankType::LastWeek, fill);
  }

  KeptAnswer<GetStarRanksRspMsg> GetStarRanks(Player& me, const GetStarRanksReqMsg& request) {
    RequireKnown(request.Type);
    const auto fill = [](const Player& player, StarRank& row) {
      row.Star = UserIdHelper::IsRobot(player.UserId()) ? RobotStarsOf(player.UserId()) : player.TotalPVEStar();
      return row.Star > 0;
    };
    const auto more = [](const StarRank& a, const StarRank& b) { return a.Star > b.Star; };
    Renew(m_star, m_stars, ThisWeek(), "Star", fill, more);
    return NowOrLast<GetStarRanksRspMsg>(m_star, me, request.Type, request.ChangeTag,
                                         request.Type == StarRankType::LastWeek, fill);
  }

  // One record for every board file that has one, in the order of the boards' display names. The same for everyone:
  // made again when a record is broken, its holder changes or the week turns.
  KeptAnswer<GetLineGridRaceRanksRspMsg> GetRaceRanks(Player&, const GetLineGridRaceRanksReqMsg& request) {
    RequireKnown(request.Type);
    KeptRaces& kept = m_races[request.Type == LineGridRaceRankType::Top];
    const std::array<int64_t, 2> period{RaceRecords::Changes(), ThisWeek()};
    if (kept.Made == 0 || kept.Period != period ||
        PlayerIndex::Instance().LatestChangeOf(kept.Holders) != kept.LatestChange) {
      kept.Rows = RaceRows(request.Type);
      kept.Holders.clear();
      for (const auto& race : kept.Rows) kept.Holders.push_back(race->UserId);
      kept.LatestChange = PlayerIndex::Instance().LatestChangeOf(kept.Holders);
      kept.Period = period;
      kept.Tag = TagOf(kept.Rows);
      ++kept.Made;
    }
    const bool withRows = request.ChangeTag != kept.Tag;
    return KeptAnswers::Instance().Get<GetLineGridRaceRanksRspMsg>(
        {&kept, static_cast<int64_t>(request.Type), 0, withRows}, {kept.Made, 0, 0}, [&] {
          GetLineGridRaceRanksRspMsg answer{.Type = request.Type, .ChangeTag = kept.Tag};
          if (withRows) answer.Ranks = kept.Rows;
          return answer;
        });
  }

  static List<Shared<LineGridRace>> RaceRows(LineGridRaceRankType type) {
    auto boards = DefineManager::Instance().GetDefines<LineGridFileDefine>();
    std::ranges::stable_sort(boards, {}, &LineGridFileDefine::DisplayName);
    List<Shared<LineGridRace>> rows = CheckedVector<Shared<LineGridRace>>();
    for (const auto& board : boards) {
      if (!SoloBoard(*board)) continue;
      const RaceRecords records = RaceRecords::Of(board->Name);
      auto race = type == LineGridRaceRankType::Top ? records.Top : records.ThisWeek;
      if (!race) race = RobotRace(board->Name);
      rows.push_back(race);
      if (std::ssize(rows) == MaxRows) break;
    }
    return rows;
  }

  // Among all, a board kept for everyone; among friends, a board of the asker's own, kept for him while neither his
  // friends nor any of them change.
  KeptAnswer<GetSingleLineGridRaceRanksRspMsg> GetSingleRanks(Player& me,
                                                              const GetSingleLineGridRaceRanksReqMsg& request) {
    RequireKnown(request.Type);
    const auto define = RequestedDefine<LineGridFileDefine>(request.DefineName);
    Require(define != nullptr, EC::InvalidArg);
    const std::string& boardName = define->Name;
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
    const auto answer = [&](const Board<SingleLineGridRaceRank>& board) {
      return GetSingleLineGridRaceRanksRspMsg{
          .Type = request.Type, .DefineName = boardName, .Ranks = board.Rows, .MyRank = MineOf(board, me, fill)};
    };
    KeptBoard<SingleLineGridRaceRank>& amongAll = m_single[boardName];
    if (request.Type != SingleLineGridRaceRankType::Friend) {
      Renew(amongAll, m_times.at(boardName), 0, {}, fill, faster);
      return KeptAnswers::Instance().Get<GetSingleLineGridRaceRanksRspMsg>(
          {&amongAll, static_cast<int64_t>(request.Type), me.UserId()},
          {amongAll.Made, PlayerIndex::Instance().ChangedAt(me.UserId()), 0}, [&] { return answer(amongAll.Now); });
    }
    std::vector<int32_t> friends{me.UserId()};
    for (const auto& [id, state] : Contacts::Instance().Of(me.UserId()).Friends)
      if (state == FriendState::Normal) friends.push_back(id);
    uint64_t book = 17;  // unsigned, as the mixing wraps around
    for (const int32_t id : friends) book = book * 1'000'003 + static_cast<uint64_t>(id);
    return KeptAnswers::Instance().Get<GetSingleLineGridRaceRanksRspMsg>(
        {&amongAll, static_cast<int64_t>(request.Type), me.UserId()},
        {PlayerIndex::Instance().LatestChangeOf(friends), static_cast<int64_t>(book), std::ssize(friends)},
        [&] { return answer(Rank<SingleLineGridRaceRank>(Found(friends), fill, faster)); });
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

  // The race board of records, as it was last made.
  struct KeptRaces {
    std::array<int64_t, 2> Period{};  // the records' changes, and the week
    std::vector<int32_t> Holders;
    int64_t LatestChange = 0;
    int64_t Made = 0;
    List<Shared<LineGridRace>> Rows;
    int64_t Tag = 0;
  };

  size_t m_score = 0, m_bestScore = 0, m_exp = 0, m_bestExp = 0, m_passed = 0, m_stars = 0;
  std::map<std::string, size_t> m_times;  // by board file
  StandingBoards<ScoreRank> m_scores;
  StandingBoards<DivisionRank> m_divisions;
  KeptBoard<PassRank> m_pass;
  KeptBoard<StarRank> m_star;
  std::array<KeptRaces, 2> m_races;                                   // this week's and the best
  std::map<std::string, KeptBoard<SingleLineGridRaceRank>> m_single;  // by board file
};
FEATURE(Leaderboards);

}  // namespace
}  // namespace server
