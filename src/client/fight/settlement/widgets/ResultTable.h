#pragma once

#include "client/fight/settlement/widgets/ResultRows.h"

namespace client {

// One page of a table: its header and rows. A team fight has the losers' rows in a second half.
class FightResultPage : public Component {
 public:
  void Fill(const TraditionalPvpFightResult& result);
  // The text of the button that leads to it.
  std::string Caption() const;

 private:
  PooledRows<FightResultRow> _rows, _loserRows;
  std::string m_captionKey;
};

// Shows one of its pages at a time, with a button to each neighbour.
class TraditionPVPFightResultTable : public Component {
 public:
  Event<> OnTableRefresh;

  void RefreshData(PvpResult result, std::vector<Ref<FightResultPage>> pages, size_t first);

 private:
  void OnClickLastBtn() { ShowPage(m_current - 1); }
  void OnClickNextBtn() { ShowPage(m_current + 1); }
  void ShowPage(size_t index);

  Ref<Button> _lastTableBtn, _nextTableBtn;
  PvpResult m_result;
  std::vector<Ref<FightResultPage>> m_pages;
  size_t m_current = 0;
};

}  // namespace client
