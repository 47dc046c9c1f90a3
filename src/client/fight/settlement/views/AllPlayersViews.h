#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/fight/settlement/views/BaseFightResultView.h"
#include "client/fight/settlement/widgets/ResultRows.h"
#include "client/ui/binding/PooledRows.h"

namespace serialisation {
struct NotifyContestSettleMsg;
}

// The tables of all players' results: of a solo fight, a team fight and a contest's round.
namespace client {

class ContestFightResultItem;
class FightResultPage;
class TraditionPVPFightResultTable;
class WatchOffer;

// Three tabs choose which button the rows show.
class BasePvpFightResultView : public BaseFightResultView {
 protected:
  void DoResetOpening() override;
  void DoOpenStart() override;

  void ShowOutcome(const IPVPFightResult& result, bool won);
  void RevealRows();

 private:
  using ButtonType = FightResultBaseItem::ButtonType;

  void OnClickGiveLike() { ShowBtn(ButtonType::GiveLike); }
  void OnClickAddFriend() { ShowBtn(ButtonType::AddFriend); }
  void OnClickReportCheater() { ShowBtn(ButtonType::ReportCheater); }
  void ShowBtn(ButtonType button);

  ButtonType m_button = ButtonType::GiveLike;
};

class SoloModeFightResultView : public BasePvpFightResultView {
 public:
  void SetData(const PvpResult& result);

 private:
  void DoOpenStart() override;
  void ShowTable(const PvpResult& result);

  Ref<TraditionPVPFightResultTable> _displayTable;
  Ref<FightResultPage> _propsPage, _nopropsPage, _honorPage;
  Ref<WatchOffer> spectateBtn;
};

class TeamModeFightResultView : public BasePvpFightResultView {
 public:
  void SetData(const PvpResult& result);

 private:
  Ref<TraditionPVPFightResultTable> _displayTable;
  Ref<FightResultPage> _dataPage, _scorePage, _honorPage;
};

// Stays open between two rounds.
class ContestFightResultView : public BasePvpFightResultView {
 public:
  void SetData(const NotifyContestSettleMsg& result);

  static int32_t MyPlace();

 private:
  void DoOpenStart() override;
  // The next round needs the fight's view anew.
  void DoCloseStart() override;
  void RefreshMyRank();
  // A player knocked out, or the last round's end, hands over to the view of the player's end of the contest.
  void OnNotifyRoundFinished();

  PooledRows<ContestFightResultItem> playerRecordsRoot;
  Ref<Label> _contestRanking, _remainFightCount;
  int32_t m_lastRankPlace = 0;
};

}  // namespace client
