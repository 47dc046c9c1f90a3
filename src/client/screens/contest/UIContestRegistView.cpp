/*
 * Shows one contest and lets the player register for it or withdraw. The view keeps the contest's
 * name and, at each event from `ContestManager`, looks the contest up again and redraws from what
 * it finds. While the player is not registered, a timer asks for the list anew. `RefreshData` must
 * follow the opening, since `DoResetOpening` clears the name.
 */
#include "client/screens/contest/UIContestRegistView.h"

#include "appcore/managers/play/ContestManager.h"
#include "client/screens/contest/ContestTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

namespace {

bool IsRegistered() { return static_cast<bool>(ContestManager::Instance().RegisteredContest()); }

}  // namespace

COMPONENT(UIContestRegistView, m_labName, m_labCount, m_labBtn, m_labCountDown, m_pnlCountDown, m_places, m_AwardItems,
          m_TimerInterval, OnClickRegist);

// Within an opening the last drawing stays while the contest is unknown; another opening shows none of it.
void UIContestRegistView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_ContestDefineName.clear();
  // With no definition the register button does nothing and the count-down text is left alone,
  // until a redraw finds the contest.
  m_define = nullptr;
  m_labName->SetText(" ");
  m_labCount->SetText("");
  m_places->SetValue(0);
  m_pnlCountDown->SetActive(false);
  m_AwardItems.CleanPool();
}

void UIContestRegistView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  ContestManager& contests = ContestManager::Instance();
  // Several events share `Redraw`, which reads the whole state afresh, so the order in which they
  // arrive does not matter.
  WhileOpen(contests.OnRegisteredContestChanged, this, &UIContestRegistView::Redraw);
  WhileOpen(contests.OnGetRegisteringContests, this, &UIContestRegistView::Redraw);
  WhileOpen(contests.OnNotifyContestReady, this, [this] { m_pnlCountDown->SetActive(true); });
  WhileOpen(contests.OnNotifyContestStarted, this, [this] { Close(); });
  WhileOpen(contests.OnRegisterContest, this, &UIContestRegistView::Redraw);
  // The count-down's text changes with its seconds, and the screen sleeps in between.
  WhileOpen(contests.ReadyCountDown.OnChanged, this, [this](CountDown&) { ShowCountDown(); });
  WhileOpen(contests.ReadyCountDown.OnStop, this, [this](CountDown&) { ShowCountDown(); });
  WhileOpen(contests.OnUnregisterContest, this, &UIContestRegistView::Redraw);
  WhileOpen(contests.OnGetContestPresent, this, [](int32_t /*errorCode*/, int32_t amount) {
    // An amount of 0 shows nothing; 1 has its own text, without a number.
    if (amount >= 1)
      HintUtility::ShowHint(amount == 1 ? Language::ContestPresentOne() : Language::ContestPresent(amount));
  });
  // Once registered, the contest's own changes are pushed.
  PollWhileOpen(m_TimerInterval, this, [] {
    // The answer is not used here: it comes back through `OnGetRegisteringContests`, which
    // redraws.
    if (!IsRegistered()) ContestManager::Instance().GetRegisteringContests(ContestType::Challenge);
  });
  ToastUnlessSuccess(contests.GetContestPresent());
}

void UIContestRegistView::RefreshData(const std::string& contestDefineName) {
  m_ContestDefineName = contestDefineName;
  Redraw();
}

void UIContestRegistView::Redraw() {
  // Set before the early return, so the button follows the registration even while the contest is
  // unknown.
  m_labBtn->SetText(IsRegistered() ? Language::Cancel() : Language::ContestRegist());
  const auto contest = ContestManager::Instance().GetCurrentContest(m_ContestDefineName);
  if (!contest || !contest->Define()) return;  // the last drawing stays
  m_define = contest->Define();
  m_pnlCountDown->SetActive(contest->State() == ContestState::Ready);
  m_labName->SetText(m_define->DisplayName);
  m_labCount->SetText(Language::ContestCountHint(contest->PlayerCount(), contest->RemainingPlayerCount()));
  // The filled share of the places: 30 players of 120 give 0.25. Whole-number division would give
  // 0 until the contest is full, and the lower bound of 1 avoids dividing by 0.
  m_places->SetValue(static_cast<float>(contest->PlayerCount()) /
                     static_cast<float>(std::max(m_define->MaxRegisterCount, 1)));
  UIContestAwardItem::ShowAll(m_AwardItems, *m_define);
  ShowCountDown();
}

void UIContestRegistView::ShowCountDown() {
  if (m_define)
    m_labCountDown->SetText(
        Language::ContestCountDown(m_define->DisplayName, ContestManager::Instance().ReadyCountDown.Seconds()));
}

void UIContestRegistView::OnClickRegist() {
  ContestManager& contests = ContestManager::Instance();
  if (IsRegistered()) {
    // Withdrawing by this button asks no question and leaves the view open, unlike `OnClickClose`.
    Request(contests.OnUnregisterContest, contests.UnregisterContest(), [] {});
  } else if (m_define) {
    ConfirmDialogView::Ask(Language::ContestRegistConfirm(UIContestAwardItem::FeeText(*m_define)), &OpenScope(),
                           [this, &contests, name = m_define->Name] {
                             Request(contests.OnRegisterContest, contests.RegisterContest(name),
                                     [] { HintUtility::ShowHint(Language::ContestRegistSuccess()); });
                           });
  }
}

void UIContestRegistView::OnClickClose() {
  if (!IsRegistered()) return Close();
  ConfirmDialogView::Ask(Language::ContestQuitConfirm(), &OpenScope(), [this] {
    // If the withdrawal fails the view stays open, as the player is still registered.
    if (ToastUnlessSuccess(ContestManager::Instance().UnregisterContest())) Close();
  });
}

}  // namespace client
