/*
 * Fills the prize rows of the contest screens and words prizes and fees. Both row types take the
 * prize's name from the same lookup, so a prize reads alike in a full list and in a single row.
 */
#include "client/screens/contest/UIContestAwardItem.h"

#include "client/screens/contest/ContestTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "common/config/DefineManager.h"
#include "models/economy/AwardDefine.h"

namespace client {

COMPONENT(UIContestAwardItem, m_labTitle, m_labAward);
COMPONENT(UIFContestAwardItem, m_imgIcon, m_labTitle, m_labAward, Index);

void UIContestAwardItem::ShowAll(PooledRows<UIContestAwardItem>& rows, const ContestDefine& contest) {
  int index = 0;
  rows.Rebuild(contest.AwardSchemes, [&](UIContestAwardItem& row, const ContestAwardScheme& scheme) {
    // Counts from 0 in the order of `AwardSchemes`, so that order decides a row's place, whatever
    // its title says. `Index` in the fixed row counts from 1.
    row.GetNode().Set("place", index++);
    row.m_labTitle->SetText(scheme.Title);
    row.m_labAward->SetText(AwardName(scheme));
  });
}

std::string UIContestAwardItem::AwardName(const ContestAwardScheme& scheme) { return AwardName(scheme.Award); }

std::string UIContestAwardItem::AwardName(const std::string& awardName) {
  const auto award = DefineManager::Instance().GetDefine<AwardDefine>(awardName);
  if (!award) return {};
  // An amount of 3 gives "3 " and the name; 1 or less gives the name alone.
  return award->Amount > 1 ? Format("{0} {1}", award->Amount, award->DisplayName) : award->DisplayName;
}

std::string UIContestAwardItem::FeeText(const ContestDefine& contest) {
  // Only a single contest coin has its own wording; two take the general form.
  if (contest.Price == 1 && contest.CurrencyType == CurrencyType::ContestCoin) return Language::ContestOneToken();
  return Format("{0} {1}", contest.Price, ToLower(CurrencyIcon::GetText(contest.CurrencyType)));
}

void UIFContestAwardItem::Refresh(const ContestAwardScheme& scheme) {
  m_imgIcon->SetActive(Index >= 1 && Index <= 3);
  m_labTitle->SetText(scheme.Title);
  m_labAward->SetText(UIContestAwardItem::AwardName(scheme));
}

}  // namespace client
