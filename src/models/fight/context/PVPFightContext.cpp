/*
 * Registers a player's state in a PVP fight, ties the local deadlines to their server timestamps
 * and reads the public profile through PlayerInfo. The views keep no copy, so a replaced profile
 * shows on the next call.
 */
#include "models/fight/context/PVPFightContext.h"

#include "common/records/Describe.h"
#include "models/account/PlayerInfo.h"
#include "models/general/TimestampTwin.h"

namespace models {

RECORD(PVPFightContext, SyncId, UserId, Union, MaxComboCount, ComboCount, PropsSkillsStatus, SilenceDurationMs, Gap,
       Gap, Gap, Unsynced(Score), Gap, CompletedBattle, BattleEnded, Gap, Unsynced(SubfieldIndex),
       ComboDeadlineTimestamp, UsingPropsTimes, OperateDeadlineTimestamp, IsAFK, Unsynced(PassiveNamesInUsing), Gap,
       Unsynced(PlayerInfo));

void PVPFightContext::Describe(Rules<PVPFightContext>& rules) {
  // Runs after the count has changed, because the event's flag is read from it: a combo going from
  // 3 to 0 reports false.
  rules.For(&PVPFightContext::ComboCount).After([](PVPFightContext& context) { context.RaiseComboCountChanged(); });
  TimestampTwin<&PVPFightContext::ComboDeadline, &PVPFightContext::ComboDeadlineTimestamp>(rules);
  TimestampTwin<&PVPFightContext::OperateDeadline, &PVPFightContext::OperateDeadlineTimestamp>(rules);
}

String PVPFightContext::Nickname() const { return PlayerInfo->NickName; }
String PVPFightContext::HeadIcon() const { return PlayerInfo->HeadIcon; }
String PVPFightContext::HeadFrame() const { return PlayerInfo->HeadFrame; }
Sex PVPFightContext::Sex() const { return PlayerInfo->Sex; }
int32_t PVPFightContext::DivisionExp() const { return PlayerInfo->DivisionExp; }
// This is the Score of the profile; the context's own Score() is the one for the current fight.
int32_t PVPFightContext::ScoreExp() const { return PlayerInfo->Score; }
float PVPFightContext::FunWinRate() const { return PlayerInfo->FunWinRate(); }
String PVPFightContext::FamilyName() const { return PlayerInfo->FamilyName; }

}  // namespace models
