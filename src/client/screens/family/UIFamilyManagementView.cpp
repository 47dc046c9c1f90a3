#include "appcore/managers/social/FamilyManager.h"
#include "client/screens/family/FamilyRows.h"
#include "client/screens/family/FamilyTexts.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

// Where the head of a family runs it: its members and their titles, who asks to join, and what has happened. The
// server decides who may do what.
class UIFamilyManagementView : public UIBaseView {
 public:
  static constexpr const char* Member = "Member";

  // Shows the tab of that name.
  void CustomAction(const std::string& name) override {
    for (const auto& tab : _btns) tab->SetIsOnWithoutNotify(false);
    for (const auto& tab : _btns) {
      if (tab->GetNode().Name() == name) return tab->SetIsOn(true);
    }
  }

 private:
  // Each opening starts on the members, whichever tab the last one was left on, unless its opener names another.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    for (const auto& tab : _btns) tab->SetIsOnWithoutNotify(tab->GetNode().Name() == Member);
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    WhileOpen(FamilyManager::Instance().OnNotifyKickedoutFamily, this, [this] { Close(); });
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    // Opened from a family line of the chat after the family has gone.
    if (!FamilyManager::MyFamily()) return Close();
    for (const auto& tab : _btns) {
      if (tab->IsOn()) tab->OnValueChanged(true);
    }
  }

  void DoCloseStart() override {
    m_requests.Clear();
    ClearRows();
    UIBaseView::DoCloseStart();
  }

  void OnClickMembers(bool on) {
    const auto& family = FamilyManager::MyFamily();
    if (!on || !family) return;
    ClearRows();
    std::vector<Shared<FamilyMember>> members = family->FamilyMembers.Values();
    std::ranges::stable_partition(members, [&](const auto& member) { return member->UserId() == family->OwnerId(); });
    for (const auto& member : members) AddRow(_memberRows).RefreshData(member);
    ShowEmpty("FamilyNoMembers");
  }

  void OnClickRequests(bool on) {
    m_requests.Clear();
    const auto& family = FamilyManager::MyFamily();
    if (!on || !family) return;
    ClearRows();
    for (const auto& request : family->FamilyJoinRequests.Values()) AddJoinReqRow(request);
    ShowEmpty("FamilyNoRequests");
    m_requests.Add(family->FamilyJoinRequests.OnAdd, this,
                   [this](auto&, int32_t, const Shared<FamilyJoinRequest>& request) { AddJoinReqRow(request); });
  }

  void OnClickLogs(bool on) {
    const auto& family = FamilyManager::MyFamily();
    if (!on || !family) return;
    ClearRows();
    std::vector<Shared<FamilyLog>> logs = family->FamilyLogs.Values();
    std::ranges::stable_sort(logs, std::greater{}, [](const auto& log) { return log->Timestamp(); });
    for (const auto& log : logs) AddRow(_logRows).RefreshData(log);
    ShowEmpty("FamilyNoLog");
  }

  void OnClickDissolveFamily() {
    ConfirmDialogView::Ask(Language::OwnerLeaveFamilyHint(), this, [this] {
      FamilyManager& families = FamilyManager::Instance();
      Request(families.OnLeaveFamily, families.LeaveFamily(), [this] { Close(); });
    });
  }

  void AddJoinReqRow(const Shared<FamilyJoinRequest>& request) {
    AddRow(_requestRows).RefreshData(request);
    _empty->SetActive(false);
  }

  // Only one list has rows at a time: the tab's.
  void ShowEmpty(const char* textKey) {
    const bool empty = _memberRows.IsEmpty() && _requestRows.IsEmpty() && _logRows.IsEmpty();
    _empty->Set("textKey", textKey);
    _empty->SetActive(empty);
  }

  template <class Row>
  Row& AddRow(PooledRows<Row>& rows) {
    Row& row = rows.GetPoolObj();
    row.GiveBack = [this, &rows](IPooledRowItem& done) {
      rows.ReturnPoolObj(static_cast<Row&>(done));
      _empty->SetActive(_memberRows.IsEmpty() && _requestRows.IsEmpty() && _logRows.IsEmpty());
    };
    return row;
  }

  void ClearRows() {
    _memberRows.CleanPool();
    _requestRows.CleanPool();
    _logRows.CleanPool();
  }

  PooledRows<FamilyMemberRow> _memberRows;
  PooledRows<FamilyJoinRequestRow> _requestRows;
  PooledRows<FamilyLogRow> _logRows;
  std::vector<Ref<Toggle>> _btns;
  Ref<Node> _empty;
  Subscriptions m_requests;  // while the requests tab shows
};

COMPONENT(UIFamilyManagementView, _memberRows, _requestRows, _logRows, _btns, _empty, OnClickMembers, OnClickRequests,
          OnClickLogs, OnClickDissolveFamily);

}  // namespace client
