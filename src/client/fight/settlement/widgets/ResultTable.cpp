/*
 * Lays a result out in pages of rows. The table keeps the result and fills a page each time it is
 * shown, so turning back to a page builds its rows anew. The page sets states on its node for the
 * layout to follow, then sorts the lines into one or two halves.
 */
#include "client/fight/settlement/widgets/ResultTable.h"

#include "client/ui/Views.h"

namespace client {

COMPONENT(FightResultPage, _rows, _loserRows, m_captionKey);
COMPONENT(TraditionPVPFightResultTable, _lastTableBtn, _nextTableBtn, OnClickLastBtn, OnClickNextBtn);

void FightResultPage::Fill(const TraditionalPvpFightResult& result) {
  const Map& map = MapOf(result);
  GetNode().Set("ranked", map.GameMode == GameMode::Competition);
  GetNode().Set("scored", map.GameMode != GameMode::Room || map.IsTeamMode);
  // Before a team race is decided, one put out of it sees no team as the winners.
  const bool isDecided = !map.IsTeamMode || result.BattleEnded;
  GetNode().Set("decided", isDecided);
  GetNode().Set("honoured",
                std::ranges::any_of(result.Results, [](const auto& line) { return HasKnownHonors(line->PVPHonors); }));
  _rows.CleanPool();
  _loserRows.CleanPool();
  // Two halves need exactly two teams; otherwise the page stays without rows, the old ones being
  // cleared already.
  if (map.IsTeamMode && TeamsOf(result).size() != 2) return;

  // Sorts a copy, as the result is shared with other views. Equal rankings keep the result's
  // order.
  PvpLines lines = result.Results;
  std::ranges::stable_sort(lines, {}, [](const auto& line) { return line->Ranking; });
  for (const auto& line : lines) {
    const bool isLoser = map.IsTeamMode && isDecided && line->Union != result.WinnerUnion;
    (isLoser ? _loserRows : _rows).GetPoolObj().SetSettleData(result, *line);
  }
}

std::string FightResultPage::Caption() const { return Language::GetText(m_captionKey); }

void TraditionPVPFightResultTable::RefreshData(PvpResult result, std::vector<Ref<FightResultPage>> pages,
                                               size_t first) {
  m_result = std::move(result);
  m_pages = std::move(pages);
  ShowPage(first);
}

void TraditionPVPFightResultTable::ShowPage(size_t index) {
  // An index out of range throws here, before the current page or anything on screen has changed.
  FightResultPage& shown = *m_pages.at(index);
  m_current = index;
  // Goes through the pages beneath the table, not just those in m_pages, so that one left from
  // another set is hidden too.
  for (const auto& page : GetComponentsInChildren<FightResultPage>(true)) page->SetActive(page == &shown);
  shown.Fill(*m_result);

  // On page 0, index - 1 wraps round to the largest size_t, which fails the size test and hides
  // the button. Of three pages, page 2 likewise has no next one.
  for (const auto& [button, target] : {std::pair(_lastTableBtn, index - 1), std::pair(_nextTableBtn, index + 1)}) {
    button->SetActive(target < m_pages.size());
    if (target < m_pages.size()) button->SetText(m_pages[target]->Caption());
  }
  OnTableRefresh();
}

}  // namespace client
