/*
 * Plays campaign levels and the guide fight against a running server, after first simulating the
 * shipped levels on a bare board to see that a slow random player can pass them. The fixture
 * starts the server with patched tables and connects one player, Ann; tests send requests through
 * her and wait for notices in the order the server sends them. Begin carries a level to its
 * playing state and Win links pairs until the targets are met, so Begin has to come first.
 * Balances and records are then read from the Player object behind her. Derived fixtures differ in
 * the table patches that they hand to the base.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "common/random/SafeRandom.h"
#include "models/data/Map.h"
#include "models/data/boards/LineCellDefine.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/data/pve/ChapterCover.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PVELevelRecord.h"
#include "models/data/pve/PveLevelPassTarget.h"
#include "models/economy/props/Props.h"
#include "models/fight/FightStateId.h"
#include "models/fight/context/PVEFightContext.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/economy/ShopMessages.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/fight/SkillMessages.h"
#include "serialisation/progression/AwardMessages.h"
#include "serialisation/progression/GuideFightMessages.h"
#include "serialisation/progression/PVEFightMessages.h"
#include "serialisation/room/ContestMessages.h"
#include "server/fight/board/FightBoard.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace server {
namespace {

namespace State = PVEFightStateId;

// Links at random, once every two and a half seconds, and returns the milliseconds that it needed.
int64_t PlayLikeARobot(const PVELevel& level, int32_t seed) {
  // One step does two jobs: it moves the board's clock before a link and is the price of that
  // link, so the result is a multiple of 2500.
  constexpr int64_t Pace = 2500;
  const auto define = DefineManager::Instance().GetDefine<LineGridFileDefine>(level.Map->LineGridFile[0]);
  // The last argument numbers things 1, 2, 3 and so on from its own counter, so the board needs no
  // server to give out ids.
  FightBoard board(ConfigManager::Instance().Get<LineGridConfig>(define->FileNames[0]), define->ChessboardDefine(),
                   seed, [id = int64_t{0}](int64_t) mutable { return ++id; });
  // What is still owed, by target name. A name stays in the map just while its amount is above
  // zero, so an empty map means that the level is passed.
  std::map<std::string, int32_t> missing;
  const auto targets = PveLevelPassTargetManager::Instance().GetPassTargets(level);
  for (const auto& target : targets) missing[target->Name] = target->Amount;

  int64_t time = 0;
  // The round that meets the last target is charged too. With a limit of 60'000, a win in the
  // round that begins at 57'500 returns 60'000 and passes, while one that begins at 60'000 returns
  // 62'500 and fails. A level never won also ends above its limit.
  for (; !missing.empty() && time <= level.ChuZhiDurationMs; time += Pace) {
    board.Advance(Pace);
    LineGrid::PairList moves;
    board.Grid()->DetectConnectCellPair(1, &moves);
    ClearedPieces cleared;
    // With no pair to link, a stuck board is reshuffled; otherwise the round passes with nothing
    // cleared, but its time is still spent.
    if (!moves.empty())
      cleared = board.Hit({moves[0].StartCell, moves[0].EndCell});
    else if (board.IsStuck())
      cleared = board.Reshuffle();
    for (const auto& target : targets) {
      const auto counts = [&](const LineCellDieInfo& piece) {
        // The collect type decides which name is compared, that of the piece's card or that of its
        // cell.
        return target->CollectType == PveLevelCollectType::CardDefineName
                   ? piece.CardDefine == target->CardDefineName
                   : piece.CellDefine->Name == target->CellDefineName;
      };
      // Indexing brings a met target back at zero, and the test removes it again. With 4 owed,
      // clearing 2 leaves 2, clearing 2 more gives 0 and erases the name, and a further 1 gives -1
      // and erases it once more.
      if ((missing[target->Name] -= std::ranges::count_if(cleared, counts)) <= 0) missing.erase(target->Name);
    }
  }
  return time;
}

TEST(ShippedLevels, ARobotCollectsEveryTargetInTime) {
  const support::ShippedTables tables;
  SafeRandom::Seed(1);
  for (const auto& level : PVEChapterManager::Instance().Levels()) {
    // Fixed seeds make a failure repeatable, and three of them keep one lucky deal from hiding a
    // level that is too hard.
    for (const int32_t seed : {1, 2, 3})
      EXPECT_LE(PlayLikeARobot(*level, seed), level->ChuZhiDurationMs) << level->Name;
  }
}

// Googletest builds a new fixture for each test, so each has its own server and its own connection
// for Ann. The default argument lets plain tests use it without patches.
struct LevelTest : testing::Test {
  explicit LevelTest(std::map<std::string, std::string> overrides = {}) : server(WithBriskFights(overrides)) {}

  // The caller's patches go on last, over the brisk settings. It is static because it runs before
  // any member of the fixture exists.
  static std::map<std::string, std::string> WithBriskFights(const std::map<std::string, std::string>& overrides) {
    auto brisk = support::BriskFights();
    support::Patch(brisk, "Server/LevelTuning.json", R"({"BombScore": 400, "RevivePause": 1})");
    for (const auto& [table, patch] : overrides) support::Patch(brisk, table, patch);
    return brisk;
  }

  // Takes Ann from the request to the state in which she can link. The reports follow the states
  // they answer, so their order matters. A refused request ends Begin at its ASSERT, but not the
  // test that called it.
  void Begin(const StartFightReqMsg& request) {
    ASSERT_EQ(ann.Do<StartFightRspMsg>(request).ErrorCode, 0);
    ann.Until<NotifyStartFightMsg>();
    ann.Restore();
    ann.Send(ReportStandbyMsg{});
    ann.UntilState(State::ReadyBattleState);
    ann.Send(ReportReadyEndMsg{});
    ann.UntilState(State::ChuZhiState);
  }

  // Fetched anew on each call, as a test may go through several levels. The cast is dereferenced
  // unchecked, so call it only while Ann's fight is a level.
  PVEFightContext& Context() { return *ann.Context().As<PVEFightContext>(); }

  // Targets may be met before the board is empty.
  Shared<PVEModeFightResult> Win() {
    const auto isOpen = [](const auto& entry) { return !entry.second->IsComplete(); };
    // The targets are read from the fight's own context, not counted here. When no pair can be
    // linked, Ann reports a stalemate and waits for the reshuffle notice before looking again.
    while (std::ranges::any_of(Context().TargetCellsCompleteCount, isOpen)) {
      if (const auto move = ann.FindMove())
        ann.Link(*move);
      else
        ann.Do<NotifyStalemateChongLieMsg>(ReportStalemateMsg{});
    }
    return ann.Until<NotifyPVEModeSettleMsg>().FightResult;
  }

  // Members are built in this order and destroyed in reverse: the server starts while the tables
  // are held, Ann connects to a started server, and me binds to her player last.
  support::ShippedTables tables;
  support::ServerProcess server;
  support::FightFollower ann{server, "Ann"};
  Player& me = *ann.Player;
};

TEST_F(LevelTest, PassingOpensTheNextLevelAndPaysOnLeaving) {
  // The second level is closed until the first is passed. The refusal opens no fight, so Begin can
  // follow at once.
  EXPECT_EQ(ann.Do<StartFightRspMsg>(StartFightReqMsg{"Map_Orchard02"}).ErrorCode, EC::InvalidOperation);
  const int32_t power = me.Power(), coins = me.Coin();
  // The second field lists records in the bag by id, the third names boosters directly.
  Begin({"Map_Orchard01", {me.GetPropsRecord("AddTimeProps")->Id()}, {"DecompressProps"}});
  EXPECT_EQ(me.Power(), power - 3);
  EXPECT_EQ(me.GetPropsRecord("AddTimeProps")->Count(), 1);
  EXPECT_EQ(ann.Fight.As<PVERestoreFightSyncData>()->BattleDurationLimit, 80'000);
  EXPECT_EQ(Context().TargetCellsCompleteCount.begin()->second->TargetCount(), 4);

  const auto result = Win();
  EXPECT_EQ(result->Stars, 3);
  // This is the level now open, not the one just passed.
  EXPECT_EQ(me.LastPVELevelName(), "Orchard02");
  EXPECT_EQ(me.PVELevelRecords.Find("Orchard01")->Star(), 3);
  EXPECT_EQ(me.MissionRecords.Find("Unlock_Contests")->Progress(), 1);  // levels open features too
  // The settlement can be doubled once; the second try is refused and must not double the drop
  // again.
  EXPECT_EQ(ann.Do<UseFightSettlePropsRspMsg>(UseFightSettlePropsReqMsg{"DoubleDrop"}).ErrorCode, 0);
  EXPECT_NE(ann.Do<UseFightSettlePropsRspMsg>(UseFightSettlePropsReqMsg{"DoubleDrop"}).ErrorCode, 0);
  ann.Do<NotifyQuitFightMsg>(QuitFightReqMsg{});
  // Coins are compared after the quit. A drop of 30 would add 60 here, not 30 and not 120.
  EXPECT_EQ(me.Coin(), coins + 2 * result->AwardDrops[0]->IntValue);
}

// An advert's Extra Time comes on top of the one chosen from the bag, which is used.
TEST_F(LevelTest, ABoosterFromTheBagCountsBesideTheSameOneFromAnAdvert) {
  Begin({"Map_Orchard01", {me.GetPropsRecord("AddTimeProps")->Id()}, {"AddTimeProps"}});
  EXPECT_EQ(me.GetPropsRecord("AddTimeProps")->Count(), 1);
  // One Extra Time gave 80'000 in the test above, so the second adds another 20'000.
  EXPECT_EQ(ann.Fight.As<PVERestoreFightSyncData>()->BattleDurationLimit, 100'000);
}

TEST_F(LevelTest, AChaptersKeepsakesFinishItsCover) {
  for (int number = 1; number <= 10; ++number) {
    // Asked before each level, so the refusal is checked with zero to nine levels passed, and the
    // tenth alone opens the award.
    EXPECT_NE(ann.Do<TakeChapterCoverAwardRspMsg>(TakeChapterCoverAwardReqMsg{"Cover_Orchard"}).ErrorCode, 0);
    // The number is padded to two digits: 1 gives Map_Orchard01 and 10 gives Map_Orchard10.
    Begin({Format("Map_Orchard{0:D2}", number)});
    Win();
    ann.Do<NotifyQuitFightMsg>(QuitFightReqMsg{});
  }
  EXPECT_EQ(me.LastPVELevelName(), "Lagoon01");
  const int32_t coins = me.Coin(), diamonds = me.Diamond();
  EXPECT_EQ(ann.Do<TakeChapterCoverAwardRspMsg>(TakeChapterCoverAwardReqMsg{"Cover_Orchard"}).ErrorCode, 0);
  EXPECT_EQ(me.ChapterCovers.Find("Cover_Orchard")->State(), ChapterCoverState::Taken);
  EXPECT_EQ(std::pair(me.Coin(), me.Diamond()), std::pair(coins + 500, diamonds + 20)) << "the cover's awards";
  EXPECT_NE(ann.Do<TakeChapterCoverAwardRspMsg>(TakeChapterCoverAwardReqMsg{"Cover_Orchard"}).ErrorCode, 0);
  // Balances are compared again because a refusal must also leave them alone.
  EXPECT_EQ(std::pair(me.Coin(), me.Diamond()), std::pair(coins + 500, diamonds + 20)) << "taken once";
}

TEST_F(LevelTest, ScoreEarnsABombAndPropsComeFromTheBag) {
  Begin({"Map_Orchard01"});
  // Looked up at each use, since links, skills and bombs change the board. It needs a board on
  // which some pair can be linked.
  const auto anyTile = [&] { return ann.FindMove()->StartCellId; };
  EXPECT_NE(ann.Do<PVEUseBombRspMsg>(PVEUseBombReqMsg{anyTile()}).ErrorCode, 0);
  while (!Context().CanUseBomb()) ann.Link(*ann.FindMove());
  EXPECT_THAT(ann.Heard, testing::Contains("NotifyGetScoreBombMsg"));

  int64_t wand = 0;
  // Other skills leave wand as it was. Were there no MagicStick, it would stay 0.
  for (const auto& [id, skill] : Context().PropsSkillsStatus) wand = skill->DefineName() == "MagicStick" ? id : wand;
  // The skill is there from the start but has nothing to fire until a stick is bought, after which
  // the same request succeeds.
  EXPECT_EQ(ann.Do<FireSkillRspMsg>(FireSkillToCellReqMsg{wand, anyTile()}).ErrorCode,
            EC::PropsSkillCanFireCountIsZero);
  EXPECT_NE(ann.Do<PVEBuyPropsRspMsg>(PVEBuyPropsReqMsg{"BuyReborn"}).ErrorCode, 0);
  EXPECT_EQ(ann.Do<PVEBuyPropsRspMsg>(PVEBuyPropsReqMsg{"Goods_MagicStick_Level1"}).ErrorCode, 0);
  EXPECT_EQ(me.GetPropsRecord("PassCoinProps")->Count(), 150);
  EXPECT_EQ(ann.Do<FireSkillRspMsg>(FireSkillToCellReqMsg{wand, anyTile()}).ErrorCode, 0);
  EXPECT_FALSE(me.GetPropsRecord("MagicStickProps"));

  const auto blast = ann.Do<PVEUseBombRspMsg>(PVEUseBombReqMsg{anyTile()});
  // Pieces go in pairs, so an odd count would leave one without a partner.
  EXPECT_TRUE(!blast.DestroyedCellsId.empty() && blast.DestroyedCellsId.size() % 2 == 0);
  EXPECT_FALSE(Context().CanUseBomb());
}

// A client may name anything; the server's log is for its own faults, and the server's test fails on any error in it.
TEST_F(LevelTest, ANameThatNoTableHoldsIsRefusedQuietly) {
  // These three requests need no level, and none of them starts one; the in-level shop is asked
  // after Begin.
  EXPECT_EQ(ann.Do<StartFightRspMsg>(StartFightReqMsg{"Map_Orchard01", {}, {"NoSuchProps"}}).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(ann.Do<RegisterContestRspMsg>(RegisterContestReqMsg{"NoSuchContest"}).ErrorCode, EC::ContestNotOpen);
  EXPECT_EQ(ann.Do<BuyGoodsRspMsg>(BuyGoodsReqMsg{"NoSuchGoods"}).ErrorCode, EC::InvalidArg);
  Begin({"Map_Orchard01"});
  EXPECT_EQ(ann.Do<PVEBuyPropsRspMsg>(PVEBuyPropsReqMsg{"NoSuchGoods"}).ErrorCode, EC::InvalidArg);
}

// The first level is cut so short that it runs out by itself, which brings on the revive
// countdown.
struct ShortLevelTest : LevelTest {
  ShortLevelTest() : LevelTest(support::ShortFirstLevel(50)) {}
};

TEST_F(ShortLevelTest, ARevivedLevelIsWorthOneStarAndALostOneEndsByItself) {
  Begin({"Map_Orchard01"});
  ann.UntilState(State::BuyRebornCountdownState);
  ann.Send(PVEBuyRebornReqMsg{.Buy = false});
  // Declining settles the level as lost, and the quit notice then comes without a request from
  // Ann.
  const auto lost = ann.Until<NotifyPVEModeSettleMsg>().FightResult;
  EXPECT_TRUE(!lost->IsWin && lost->RemainTime == 0);
  ann.Until<NotifyQuitFightMsg>();

  const int32_t diamonds = me.Diamond();
  Begin({"Map_Orchard01"});
  ann.UntilState(State::BuyRebornCountdownState);
  ann.Send(PVEBuyRebornReqMsg{.Buy = true});
  ann.UntilState(State::ChuZhiState);
  EXPECT_LT(me.Diamond(), diamonds);
  // The same win without a revive earns three stars.
  EXPECT_EQ(Win()->Stars, 1);
}

// A newcomer's first week of VIP is at the first level, which this table has take three tenths off a revive.
struct DiscountedReviveTest : LevelTest {
  DiscountedReviveTest() : LevelTest(WithDiscount()) {}

  static std::map<std::string, std::string> WithDiscount() {
    auto overrides = support::ShortFirstLevel(50);
    // A price of 30 and an amount of 7 tenths give 30 × 7 / 10 = 21, the sum that the test expects
    // to be taken.
    overrides["GoodsDefines.json"] = R"({"BuyReborn": {"Price": 30}})";
    overrides["VipLevelTable.json"] = R"([{"Level": 1, "BasePrivileges": [
        {"Type": "BuyRebornSave", "IsValid": true, "Level": 1, "Amount": 7}]}, {"ThresholdGrowth": 100, "Level": 2}])";
    return overrides;
  }
};

TEST_F(DiscountedReviveTest, AVipPaysTheDiscountedPriceForARevive) {
  ASSERT_TRUE(me.IsValidVip());
  const int32_t diamonds = me.Diamond();
  Begin({"Map_Orchard01"});
  ann.UntilState(State::BuyRebornCountdownState);
  ann.Send(PVEBuyRebornReqMsg{.Buy = true});
  ann.UntilState(State::ChuZhiState);
  EXPECT_EQ(me.Diamond(), diamonds - 21);
}

TEST_F(LevelTest, TheGuideFightSettlesAndLeavesByItself) {
  ASSERT_EQ(ann.Do<StartGuideFightRspMsg>(StartGuideFightReqMsg{"Map_Guide_Props"}).ErrorCode, 0);
  ann.StartBattle();
  ann.UntilState(PVPFightStateId::RelaxedBattlingState);
  ann.ClearBoard();
  EXPECT_EQ(ann.Until<NotifyGuideFightSettleMsg>().WinnerUnion, 1);
  ann.Until<NotifyQuitFightMsg>();
}

TEST_F(LevelTest, ASkippedGuideFightIsAnsweredThenWonByTheNewcomer) {
  ASSERT_EQ(ann.Do<StartGuideFightRspMsg>(StartGuideFightReqMsg{"Map_Guide_Props"}).ErrorCode, 0);
  ann.StartBattle();
  ann.UntilState(PVPFightStateId::RelaxedBattlingState);
  // The answer comes before the settlement, so it is awaited first.
  EXPECT_EQ(ann.Do<SkipGuideFightRspMsg>(SkipGuideFightReqMsg{}).ErrorCode, 0);
  const auto settle = ann.Until<NotifyGuideFightSettleMsg>();
  EXPECT_EQ(settle.WinnerUnion, ann.Context()->Union());
  EXPECT_TRUE(settle.BattleEnded);
  ann.Until<NotifyQuitFightMsg>();
  // Asked after the quit notice, when there is no fight left to skip.
  EXPECT_EQ(ann.Do<SkipGuideFightRspMsg>(SkipGuideFightReqMsg{}).ErrorCode, EC::NotFighting);
}

// The rival's interval is set so low that, once free to move, it would link within the window
// watched below; silence then means that it is held back.
struct BriskRivalTest : LevelTest {
  BriskRivalTest() : LevelTest({{"Server/FightTuning.json", R"({"RobotLinkIntervals": [20]})"}}) {}

  // Whether the rival links in a third of a second of the server's time.
  bool RivalMoves() {
    bool moved = false;
    // Each round trip makes Ann read whatever has come in. What she heard belongs to the latest
    // request, so the result is gathered over the rounds.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
         std::chrono::steady_clock::now() < until;) {
      ann.Do<GetPlayerInfoRspMsg>(GetPlayerInfoReqMsg{me.UserId()});
      moved |= std::ranges::count(ann.Heard, "NotifyConnectLineCellMsg") > 0;
    }
    return moved;
  }
};

// The guide speaks before the newcomer's first link and after it: the rival and the clock wait for the second link,
// and the race then starts with its whole time.
TEST_F(BriskRivalTest, TheGuideFightWaitsForTheNewcomersSecondLink) {
  ASSERT_EQ(ann.Do<StartGuideFightRspMsg>(StartGuideFightReqMsg{"Map_Guide_Props"}).ErrorCode, 0);
  ann.StartBattle();
  // The whole notice is kept, not just its state, because its remaining time is compared after the
  // second link.
  auto started = ann.Until<NotifyStateChangedMsg>();
  while (started.StateId != PVPFightStateId::RelaxedBattlingState) started = ann.Until<NotifyStateChangedMsg>();
  EXPECT_FALSE(RivalMoves()) << "before the first link";
  ASSERT_EQ(ann.Link(*ann.FindMove()), 0);
  EXPECT_FALSE(RivalMoves()) << "between the first link and the second";

  const auto second = *ann.FindMove();
  // Sent by hand, because the state change arrives before the answer and has to be caught on the
  // way.
  ann.Send(ConnectLineCellReqMsg{second.StartCellId, second.EndCellId});
  const auto restarted = ann.Until<NotifyStateChangedMsg>();
  EXPECT_EQ(restarted.StateId, PVPFightStateId::RelaxedBattlingState);
  // Equal times show that the clock started over and lost nothing to the wait.
  EXPECT_EQ(restarted.RemainingTime, started.RemainingTime);
  EXPECT_EQ(ann.Until<ConnectLineCellRspMsg>().ErrorCode, 0);
  // Skips the notices of Ann's own links until one from another player shows that the rival is
  // moving.
  while (ann.Until<NotifyConnectLineCellMsg>().OperatorId == me.UserId()) {
  }
}

}  // namespace
}  // namespace server
