/*
 * Answers a player's requests about chapter levels: starting one, acting within it and taking a
 * chapter cover's award. StartLevel checks the request, packs the passive skills into a Luggage,
 * charges for them and creates the LevelFight. Later requests find that fight through the player's
 * seat and pass straight to it, so the fight itself decides whether its state allows them.
 */
#include "models/data/MapManager.h"
#include "models/data/pve/ChapterCover.h"
#include "models/economy/LevelSkills.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/progression/AwardMessages.h"
#include "serialisation/progression/PVEFightMessages.h"
#include "server/core/Feature.h"
#include "server/fight/Fights.h"
#include "server/fight/pve/LevelFight.h"
#include "server/fight/pve/LevelProgress.h"
#include "server/services/Bag.h"
#include "server/services/Players.h"

namespace server {
namespace {

// The passive skills that a player takes into a level: each chosen one once, and the one that an advert has paid for
// on top, so that a booster chosen from the bag counts, and is used, even when the advert gives another of its kind.
struct Luggage {
  std::vector<Shared<PropsSkillDefine>> Skills;
  std::vector<std::string> FromBag;

  Luggage(const Player& player, const PVELevel& level, const StartFightReqMsg& request) {
    // A teaching level brings its own props; whatever the request chose is ignored and nothing is
    // put down to be taken from the bag.
    if (level.LevelType == LevelType::Teaching) {
      for (const std::string& name : level.TeachingProps) Add(name);
      return;
    }
    for (const int64_t id : request.PassiveSkillProps) {
      const auto stack = player.PropsRecords.Find(id);
      Require(stack && stack->Count() > 0, EC::PropsNotEnough);
      // The name goes into FromBag even when its skill is already packed; StartLevel removes the
      // repeats before it takes anything.
      Add(FromBag.emplace_back(stack->DefineName()));
    }
    Require(request.ExtraPassiveSkillProps.size() <= 1, EC::InvalidArg);
    // Goes around Add on purpose of the rule above: a booster from the bag and the same one from
    // an advert make two entries, so one worth 10,000 ms lengthens the level by 20,000.
    for (const String& name : request.ExtraPassiveSkillProps) Skills.push_back(SkillOf(name));
  }

  void Add(const std::string& propsName) {
    const auto skill = SkillOf(propsName);
    if (std::ranges::find(Skills, skill) == Skills.end()) Skills.push_back(skill);
  }

  // The name may come from the client, so an unknown one, or props without a passive skill, is
  // refused with InvalidArg.
  static Shared<PropsSkillDefine> SkillOf(const std::string& propsName) {
    const auto props = RequestedDefine<PropsDefine>(propsName);
    auto skill = props ? LevelSkillOf(*props, PropsSkillType::Passive) : nullptr;
    Require(static_cast<bool>(skill), EC::InvalidArg);
    return skill;
  }
};

LevelFight& LevelOf(const Player& player) { return Fights::Instance().SeatOf<LevelFight>(player.UserId()).first; }

// The requests of the chapters and their levels.
class Adventure : public Feature<Adventure> {
 public:
  void Start() {
    Handle(&Adventure::StartLevel);
    Handle(&Adventure::EndIntro);
    Handle(&Adventure::UseBomb);
    Handle(&Adventure::BuyProps);
    Handle(&Adventure::BuyReborn);
    Handle(&Adventure::TakeCoverAward);
    // Covers are brought up to date whenever Players reports a player as created.
    Players::Instance().OnCreated.Add(this, &LevelProgress::UpdateCovers);
  }

 private:
  void StartLevel(Player& player, const StartFightReqMsg& request) {
    const int32_t userId = player.UserId();
    const Shared<Map> map = MapManager::Instance().GetMapByName(request.MapName);
    Require(map && map->GameType == GameType::PVE, EC::InvalidArg);
    Require(player.IsPVELevelUnlock(map->PVELevelName), EC::InvalidOperation);
    Require(!Fights::Instance().IsFighting(userId) && !Fights::Instance().IsWaiting(userId), EC::InvalidOperation);
    // Built before the power check and the charges, since it only reads the bag: a bad choice is
    // refused while the player still has everything.
    const Luggage luggage(player, *map->PVELevel(), request);
    const int32_t cost = player.IsUnlimitPower() ? 0 : Misc::Get()->PVECostPower;
    Require(player.Power() >= cost, EC::PowerNotEnough);

    player.Power.Add(-cost);
    // The set makes each name count once: a booster named twice was packed once by Add, and costs
    // one.
    for (const std::string& name : std::set(luggage.FromBag.begin(), luggage.FromBag.end()))
      Bag::TakeProps(player, name, 1);
    const auto fight = New<LevelFight>(FightSetup{map, {{userId}}}, luggage.Skills);
    // The lambda holds a share of the fight, which keeps it alive after this method returns and
    // until it is started.
    AfterAnswer([fight] { Fights::Instance().Start(fight); });
  }

  void EndIntro(Player& player, const ReportReadyEndMsg&) { LevelOf(player).EndIntro(); }

  PVEUseBombRspMsg UseBomb(Player& player, const PVEUseBombReqMsg& request) {
    return {.DestroyedCellsId = LevelOf(player).UseBomb(request.TargetCellId), .TargetCellId = request.TargetCellId};
  }

  void BuyProps(Player& player, const PVEBuyPropsReqMsg& request) { LevelOf(player).BuyProps(request.GoodsName); }

  void BuyReborn(Player& player, const PVEBuyRebornReqMsg& request) {
    // On a refusal to buy, ByWatchAd has no meaning and is not read.
    request.Buy ? LevelOf(player).Revive(request.ByWatchAd) : LevelOf(player).GiveUp();
  }

  void TakeCoverAward(Player& player, const TakeChapterCoverAwardReqMsg& request) {
    const auto cover = player.ChapterCovers.Find(request.DefineName);
    Require(cover && cover->State() == ChapterCoverState::Finished, EC::InvalidOperation);
    // Marked before the awards are given, so a repeated request no longer finds the cover
    // Finished.
    cover->State.Set(ChapterCoverState::Taken);
    for (const std::string& award : cover->Define()->Awards) Bag::GiveAward(player, award);
  }
};

FEATURE(Adventure);

}  // namespace
}  // namespace server
