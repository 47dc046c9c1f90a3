/*
 * Celebrates a race run faster than the map's all-time or weekly record. `BreaksARecord` is the
 * gate: `SetData` uses the player's own line without a check, so it must be called just for a
 * result that passed.
 */
#include "client/fight/settlement/views/UIBreakRaceRankingFightResultView.h"

#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "common/config/DefineManager.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/progression/LineGridRace.h"

namespace client {

COMPONENT(UIBreakRaceRankingFightResultView, _headIcon, _mapName, _nickname, _spentTime);

namespace {

// A missing record counts as beaten. Equal times do not: 61000 ms against a record of 61000 is no
// new one.
bool Beats(const PvpLine& line, const Shared<LineGridRace>& record) {
  return !record || line.SpentTime.TotalMilliseconds() < record->Duration;
}

}  // namespace

bool UIBreakRaceRankingFightResultView::BreaksARecord(const TraditionalPvpFightResult& result) {
  const Shared<PvpLine> me = MyLineOf(result);
  // Excludes maps with props, players outside the winning union and those marked as away; the null
  // test precedes the reads of the line.
  if (MapOf(result).IsPropsMode || !me || me->Union != result.WinnerUnion || me->IsAFK) return false;
  return Beats(*me, result.TopRaceRecord) || Beats(*me, result.WeeklyRaceRecord);
}

void UIBreakRaceRankingFightResultView::SetData(const TraditionalPvpFightResult& result) {
  const Shared<PvpLine> me = MyLineOf(result);
  // False here means that just the weekly record fell, since one of the two must have.
  GetNode().Set("allTime", Beats(*me, result.TopRaceRecord));
  ShowHead(*_headIcon, *me->PlayerInfo);
  _nickname->SetText(me->PlayerInfo->NickName);
  _mapName->SetText(DefineManager::Instance().GetDefine<LineGridFileDefine>(result.LineGridName)->DisplayName);
  _spentTime->SetText(Format("{0:F3}", me->SpentTime.TotalSeconds()));
}

}  // namespace client
