/*
 * Lists the contests open for registration and leads from each row to its details or to its
 * registration. The list asks the server when it starts to open and draws its rows from
 * `ContestManager` once the answer is in. Each row keeps its contest's definition, from which its
 * two buttons fill the view that they show. Here a view is shown first and given its data after.
 */
#include "appcore/managers/play/ContestManager.h"
#include "client/screens/contest/ContestTexts.h"
#include "client/screens/contest/UIContestRegistView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/ScoreManager.h"
#include "views/Contest.h"

namespace client {

// A contest's outline, rules and prizes.
class UIContestDetailHelpView : public UIBaseView {
 public:
  void RefreshData(const ContestDefine& contest) {
    m_labName->SetText(contest.DisplayName);
    m_labOutline->SetText(contest.Resume);
    m_labRule->SetText(contest.Rule);
    UIContestAwardItem::ShowAll(m_AwardItems, contest);
  }

 private:
  void DoResetOpening() override {
    // The view may be opened for one contest after another; each opening starts on the first tab,
    // not on the one last read.
    UIBaseView::DoResetOpening();
    m_firstTab->SetIsOn(true);
  }

  Ref<Toggle> m_firstTab;
  Ref<Label> m_labName;
  Ref<Label> m_labOutline;
  Ref<Label> m_labRule;
  PooledRows<UIContestAwardItem> m_AwardItems;
};

// One contest in the list, with its conditions, fee and first prize. `Refresh` must run before a
// click, as both handlers read `m_define`.
class UIContestItem : public Component {
 public:
  void Refresh(const Shared<Contest>& contest) {
    // Held as a shared pointer, so the definition outlives this call and the `define` reference
    // below stays valid.
    m_define = contest->Define();
    const ContestDefine& define = *m_define;
    const auto& prizes = define.AwardSchemes;
    m_labName->SetText(define.DisplayName);
    m_labTotalCount->SetNumber(contest->TotalPlayerCount());
    m_labCountSingle->SetText(Language::ContestOpenCount(define.MaxRegisterCount));
    m_labCondition->SetText(
        Language::ContestCondition(ScoreManager::Instance().GetItem(define.RegisterScore)->Name,
                                   DivisionManager::Instance().GetItem(define.RegisterDivisionExp)->Name));
    m_labTicketPrice->SetText(Language::ContestTicketPrice(UIContestAwardItem::FeeText(define)));
    // Rows are pooled, so the prize is switched both ways: a row that had none before may now have
    // one. The first entry is read only when there is one.
    m_award->GetNode().SetActive(!prizes.empty());
    if (!prizes.empty()) m_award->Refresh(prizes[0]);
  }

 private:
  void OnClickInfo() {
    if (const auto view = UIViewManager::ShowView<UIContestDetailHelpView>()) view->RefreshData(*m_define);
  }

  void OnClickGo() {
    // Only the name is passed on. The registration view looks the contest up by it at each redraw,
    // and so shows the current player counts.
    if (const auto view = UIViewManager::ShowView<UIContestRegistView>()) view->RefreshData(m_define->Name);
  }

  Ref<Label> m_labName;
  Ref<Label> m_labTotalCount;
  Ref<Label> m_labCountSingle;
  Ref<Label> m_labCondition;
  Ref<UIFContestAwardItem> m_award;  // the first prize
  Ref<Label> m_labTicketPrice;
  Shared<ContestDefine> m_define;
};

// The contests that are open for registration.
class UIContestListView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    ContestManager& contests = ContestManager::Instance();
    Request(contests.OnGetRegisteringContests, contests.GetRegisteringContests(ContestType::Challenge),
            [this] { ShowContests(); });
  }

  void ShowContests() {
    // The answer itself is not handed over: the manager's list is read, which the request has
    // updated by then. The empty state is judged after the rebuild, from the new rows.
    m_ItemRoot.Rebuild(ContestManager::Instance().RegisteringContests, &UIContestItem::Refresh);
    m_empty->SetActive(m_ItemRoot.IsEmpty());
  }

  void OnClickHelp() { UIViewManager::ShowView(views::UIContestHelpView); }

  PooledRows<UIContestItem> m_ItemRoot;
  Ref<Node> m_empty;
};

// The kinds of contest to come. Only cups are played for now, and they are reached from the choice of modes.
class UIChooseContestModeView : public UIBaseView {
  void OnClickInTheDeveloping() { HintUtility::ShowHint(Language::InTheDeveloping()); }
  void OnClickHelp() { UIViewManager::ShowView(views::UIContestHelpView); }
};

COMPONENT(UIContestDetailHelpView, m_firstTab, m_labName, m_labOutline, m_labRule, m_AwardItems);
COMPONENT(UIContestItem, m_labName, m_labTotalCount, m_labCountSingle, m_labCondition, m_award, m_labTicketPrice,
          OnClickInfo, OnClickGo);
COMPONENT(UIContestListView, m_ItemRoot, m_empty, OnClickHelp);
COMPONENT(UIChooseContestModeView, OnClickInTheDeveloping, OnClickHelp);

}  // namespace client
