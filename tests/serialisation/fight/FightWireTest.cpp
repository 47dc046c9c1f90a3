/*
 * Pins the bytes of the fight messages, contexts and settlements, then reads two of them back.
 * Values that were just constructed show what a type starts with, and the reading tests show that
 * keys of inherited members land in the right place and that a short array does not keep those
 * start values.
 */
#include <gmock/gmock.h>

#include "models/fight/props/Buff.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/RestoreMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/progression/GuideFightMessages.h"
#include "serialisation/progression/PVEFightMessages.h"
#include "support/serialisation/Wire.h"

namespace serialisation {
namespace {

using namespace support;

TEST(FightWire, IsWrittenAsPinned) {
  Buff buff;
  buff.ExpiredTimestamp.Set(9);
  // The 23 entries of a PVPFightContext. LastStandModeFightContext writes them first and adds ten
  // of its own, which makes 33, or DC 00 21; a key added to the base would shift the derived ones.
  const std::string pvpKeys =
      "00 00 00 00 00 80 CB 00 00 00 00 00 00 00 00 C0 C0 C0 00 C0 C2 C2 C0 00 00 00 00 C2 C0 C0 C0";
  // Time spans are written as ticks of 100 nanoseconds: 1.5 seconds are 15,000,000 ticks, CE 00 E4
  // E1 C0.
  const std::pair<std::string, std::string> pins[] = {
      {WireOf(QuitFightReqMsg{}), "90"},
      {WireOf(NotifyStateChangedMsg{.StateId = 3, .RemainingTime = 300, .Timestamp = 7}), "93 03 CD 01 2C 07"},
      {WireOf(PVPFightContext{}), "DC 00 17 " + pvpKeys},
      {WireOf(LastStandModeFightContext{}), "DC 00 21 " + pvpKeys + " C0 C2 C2 00 C0 C0 CA 00 00 00 00 FF FF FF"},
      {WireOf(LastStandModeFightResult{}),
       "DC 00 1A 00 00 00 00 00 00 00 00 C2 C0 C0 C0 C0 00 00 C0 C0 C0 00 00 C0 C0 C2 C2 00 00"},
      {WireOf(buff), "96 00 00 C0 C0 C0 09"},
      {WireOf(PVERestoreSyncDataMsg{}), "91 C0"},
      {WireOf(PVEEnterFightCarriedProps{{11, 12}, List<String>::Empty()}), "92 92 0B 0C 90"},
      {WireOf(PVEBuyRebornReqMsg{.Buy = true}), "92 C3 C2"},
      {WireOf(PVEUseBombRspMsg{.ErrorCode = 5, .DestroyedCellsId = {11, 12}, .TargetCellId = 300}),
       "93 05 92 0B 0C CD 01 2C"},
      {WireOf(PVEModeFightResult{.IsWin = true, .Score = 1200, .Stars = 3, .RemainTime = 45000}),
       "96 C3 CD 04 B0 03 00 C0 CD AF C8"},
      {WireOf(NotifyGuideFightSettleMsg{.WinnerUnion = 2, .SpentTime = TimeSpan::FromSeconds(1.5)}),
       "99 02 CE 00 E4 E1 C0 00 C0 C2 00 C0 C2 C0"},
  };
  for (const auto& [written, pinned] : pins) EXPECT_EQ(written, pinned);
}

TEST(FightWire, MembersOfEveryBaseOfASettlementFindTheirKeys) {
  // The numbers differ from one another, so a member that took its neighbour's key would show. The
  // settlement has 18 entries, DC 00 12; its seventh, 91 98, is a list with one line of eight
  // entries.
  const auto result =
      FromWire<NotifyFunModeSettleMsg>(
          "91 DC 00 12 01 C0 C0 02 C0 C0 91 98 C0 03 04 05 06 07 08 09 C3 0A 0B C2 0C C3 C2 C2 C0 0D 04")
          .FightResult;
  const auto& line = *result->Results[0];
  EXPECT_EQ(std::tuple(result->FightId, result->WinnerUnion, result->TargetUserId, result->Score, result->Ranking),
            std::tuple(1, 2, 10, 12, 13));
  // The last entry, 04, is the reason.
  EXPECT_EQ(result->ModifyScoreReason, ModifyFightResultScoreReason::PropsProtectScore);
  // The line's first entry is nil, and GetUserId must then answer 0 rather than fail.
  EXPECT_EQ(
      std::tuple(line.GetUserId(), line.Union, line.ValidCellsMaxCount, line.MaxComboCount, line.Score, line.Ranking),
      std::tuple(0, 3, 4, 7, 8, 9));
}

TEST(FightWire, AShortContextReadsZerosAndNotItsStartValues) {
  // Three entries end at the Union. Later keys become zero or absent, although a newly made
  // context writes -1 for its last three.
  const auto context = FromWire<Shared<LastStandModeFightContext>>("93 01 02 03");
  EXPECT_EQ(context->Union(), 3);
  EXPECT_EQ(context->HuntTargetUnion(), 0);
  EXPECT_TRUE(context->PropsSkillsStatus.IsAbsent());
}

}  // namespace
}  // namespace serialisation
