/*
 * Drives skills with hand-delivered server messages and checks the events raised, the codes
 * returned and the requests sent. Give() brings a skill into being by adding a status to a
 * player's synchronised dictionary, and TakeAway() removes one of the player's own in the same
 * way. The tests then work in two directions: a notice makes a skill show its effect, while a
 * Fire() call searches the board and returns an error without sending anything if it finds no
 * target.
 */
#include "appcore/fight/ScriptedFight.h"
#include "appcore/fight/skills/LuoPanSkill.h"
#include "appcore/fight/skills/PairSkills.h"
#include "serialisation/codec/ClientSyncObjectSerializer.h"
#include "serialisation/fight/SkillMessages.h"

namespace appcore {
namespace {

struct FightSkills : ScriptedFight {
  template <class Skill = BasePropsSkill>
  Shared<Skill> Give(const std::string& define, int32_t owner = Me) {
    PropsSkillStatus status;
    status.SyncId.Set(++lastId);
    status.UserId.Set(owner);
    status.DefineName.Set(define);
    server.Deliver(ClientSyncLongKeyDictionaryAddMsg{owner, "PropsSkillsStatus", lastId,
                                                     ClientSyncObjectSerializer::Serialize(status)});
    // A status for which the controller makes no skill, such as the passive JiaShiQi, gives null.
    return controller->Skills().contains(lastId) ? controller->Skills().at(lastId).As<Skill>() : nullptr;
  }
  void TakeAway(int64_t id) { server.Deliver(ClientSyncLongKeyDictionaryRemoveMsg{Me, "PropsSkillsStatus", id, id}); }

  int64_t lastId = 500;
};

TEST_F(FightSkills, SkillsFollowTheirStatusesAndTheNoticesOfTheirOwnKind) {
  BaseFightController& fight = Begin();
  Watch(fight.OnNotifySkillAdded, "added");
  Watch(fight.OnNotifySkillRemoved, "removed");
  Watch(fight.OnNotifyFireSkill, "fired");
  Watch(fight.OnFirePropsSkillRsp, "answer");
  EXPECT_FALSE(Give("JiaShiQi"));  // passive
  const auto theirs = Give("DongJie_1", Rival), mine = Give("ZhaDan_1");
  Watch(theirs->OnFireEvent, "freeze");
  EXPECT_EQ(fight.MyPropsSkills().size(), 1U);

  // The freezing skill reacts only to notices aimed at a player, so this first one raises nothing.
  // The one for player 77 reaches the skill's own event but not OnNotifyFireSkill.
  server.Deliver(NotifyFireSkillMsg{theirs->Id(), {}});
  server.Deliver(NotifyFireSkillToPlayerMsg{theirs->Id(), Me, {}});
  server.Deliver(NotifyFireSkillToPlayerMsg{theirs->Id(), 77, {}});
  TakeAway(mine->Id());
  // Once the skill is removed, a notice for it is dropped, but the answer to a request is still
  // passed on.
  server.Deliver(NotifyFireSkillToCellsMsg{mine->Id(), {CellId(1, 0), CellId(1, 1)}});
  server.Deliver(FireSkillRspMsg{EC::SkillNotExist, mine->Id(), 0});
  EXPECT_THAT(Raised(), ElementsAre("added", "added", "freeze 10002 10001", "fired", "freeze 10002 77", "removed",
                                    "answer 0 15004"));
  EXPECT_EQ(mine.As<ISkillFire>()->Fire(), EC::NotFoundCanLinkedCell);  // a screen may still hold it
}

TEST_F(FightSkills, TheSearchingSkillsLookAtTheCurrentBoard) {
  // No letter repeats here, so no skill finds a pair and nothing is sent.
  Begin(Snapshot({"abcd", "efgh"}));
  const std::pair<Shared<ISkillFire>, int32_t> cases[] = {
      {Give<ISkillFire>("KongJianTunShi_1"), EC::NotFoundPairedLineCell},
      {Give<ISkillFire>("TongHua_1"), EC::NotFoundCanLinkedCell},
      {Give<ISkillFire>("ZhaDan_1"), EC::NotFoundCanLinkedCell},
      {Give<ISkillFire>("ZhiNanZhen_1"), EC::NotFoundCanLinkedCell}};
  const auto bullseye = Give<ISkillFireToCell>("JingQueDaJi_1");
  for (const auto& [skill, code] : cases) EXPECT_EQ(skill->Fire(), code);
  EXPECT_EQ(bullseye->Fire(CellId(1, 0)), EC::NotFoundPairedLineCell);
  EXPECT_EQ(bullseye->Fire(77), EC::NotFoundPairedLineCell);
  EXPECT_THAT(server.SentNames(), IsEmpty());

  // The same skill objects now find the two b pieces, at positions 1 and 2, so they must look at
  // the board when fired and not when created.
  server.Deliver(NotifyChangeChessboardMsg{1, Plain, Board(1, {"abbc", "defg"})});
  for (const auto& [skill, code] : cases) EXPECT_EQ(skill->Fire(), EC::Success);
  EXPECT_EQ(bullseye->Fire(CellId(1, 2)), EC::Success);
  for (const auto& request : server.Sent<FireSkillToCellsReqMsg>()) {
    EXPECT_THAT(request.CellsId, ElementsAre(testing::AnyOf(EntityIdPair{CellId(1, 1), CellId(1, 2)},
                                                            EntityIdPair{CellId(1, 2), CellId(1, 1)})));
  }
}

TEST_F(FightSkills, ANoticeShowsOnlyWhatTheBoardHolds) {
  Begin();
  const auto hole = Give<KongJianTunShiSkill>("KongJianTunShi_1");
  // The ids are taken two by two: 77 is on no board, so 77 with 0 is dropped; 2 with 3 stays; 4
  // has no partner.
  server.Deliver(NotifyFireSkillToCellsMsg{hole->Id(), {77, CellId(1, 0), CellId(1, 2), CellId(1, 3), CellId(1, 4)}});
  ASSERT_EQ(hole->CellPairs().size(), 1U);
  EXPECT_EQ(hole->CellPairs()[0].EndCell->Id(), CellId(1, 3));

  const auto hint = Give<ZhiNanZhenSkill>("ZhiNanZhen_1");
  Watch(hint->OnFireEvent, "hint");
  server.Deliver(NotifyFireSkillToCellsMsg{hint->Id(), {CellId(1, 5), CellId(1, 6)}});
  EXPECT_THAT(hint->Corners, ElementsAre(LinePoint{1, 1}, LinePoint{1, 2}));
  server.Deliver(NotifyFireSkillToCellsMsg{hint->Id(), {CellId(1, 4), CellId(1, 7)}});  // no path
  server.Deliver(NotifyFireSkillToCellsMsg{hint->Id(), {}});
  EXPECT_THAT(Raised(), ElementsAre("hint 10001 10001"));
}

TEST_F(FightSkills, TheCompassHintsForItsOwnUnionAndItsPeriod) {
  Begin();
  const auto mine = Give<LuoPanSkill>("LuoPan_1"), theirs = Give<LuoPanSkill>("LuoPan_1", Rival);
  Watch(mine->OnFireRepeatEvent, "mine");
  Watch(theirs->OnFireRepeatEvent, "theirs");
  server.Deliver(NotifyFireSkillMsg{theirs->Id(), {}});
  server.Deliver(NotifyFireSkillMsg{mine->Id(), {}});
  // One hint comes from the firing and one from this link. The rival's compass stays silent even
  // after its own notice.
  Link(0, 1);
  EXPECT_THAT(Raised(), ElementsAre("mine", "mine"));
  EXPECT_EQ(mine->StartPoint, (LinePoint{0, 2}));  // not the pair that has just gone

  // Across the second firing, the end of the first period and the link after it, only one hint may
  // be raised.
  time.Pass(mine->Define()->Duration - 1);
  server.Deliver(NotifyFireSkillMsg{mine->Id(), {}});
  time.Pass(1);
  Link(2, 3);
  EXPECT_THAT(Raised(), ElementsAre("mine"));

  server.Deliver(NotifyFireSkillMsg{mine->Id(), {}});
  TakeAway(mine->Id());
  AcceptLink(0, 1);
  EXPECT_THAT(Raised(), ElementsAre("mine"));
}

}  // namespace
}  // namespace appcore
