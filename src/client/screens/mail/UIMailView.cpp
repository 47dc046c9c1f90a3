/*
 * Lists the player's unexpired mails and shows the selected one in a detail panel. RefreshMail is
 * the one place that builds the list: it clears everything, creates a row per mail and selects the
 * first, and the selection travels through the row's OnChecked event to OnCheckMail and on to the
 * panel. Marks made on the rows collect in _toDeleteList, which also decides whether the batch
 * delete button can be pressed.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/MailManager.h"
#include "client/screens/mail/MailRows.h"
#include "client/screens/mail/MailTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/timers/ServerTimestamp.h"
#include "models/player/Player.h"

namespace client {

// The player's mails, newest first, with the chosen one read beside the list. The list is rebuilt from the record at
// every change of the box, and marks for the batch delete go with it.
class UIMailView : public UIBaseView {
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    ClearMail();
    m_DetailPanel->Clear();
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    auto& mails = PlayerManager::MyPlayer()->Mails;
    WhileOpen(mails.OnAdd, this, &UIMailView::RefreshMail);
    WhileOpen(mails.OnRemove, this, &UIMailView::RefreshMail);
    // Needed besides the subscriptions, which report later changes and not the mails already in
    // the box.
    RefreshMail();
  }

  void DoCloseComplete() override {
    ClearMail();
    m_DetailPanel->Clear();
    UIBaseView::DoCloseComplete();
  }

  // Rows are cleaned before the pool takes them back, while DisplayItems() still lists them; Clean
  // ends their subscriptions and lets go of their mails.
  void ClearMail() {
    for (const auto& row : _mailTitleList.DisplayItems()) row->Clean();
    _mailTitleList.CleanPool();
    _toDeleteList.clear();
    m_btnDelete->SetInteractable(false);
  }

  void RefreshMail() {
    ClearMail();
    const int64_t now = ServerTimestamp::Instance().Now();
    std::vector<Shared<Mail>> shown;
    for (const auto& [id, mail] : PlayerManager::MyPlayer()->Mails) {
      // A mail that expires exactly now is already left out.
      if (mail->ExpiredTimestamp() > now) shown.push_back(mail);
    }
    // Newest first: receive times 10, 30, 20 become 30, 20, 10. Mails with equal times keep their
    // order in the box.
    std::ranges::stable_sort(shown, std::greater(), [](const auto& mail) { return mail->ReceiveTimestamp(); });
    for (const auto& mail : shown) CreateMailTitleItem(mail);

    m_empty->SetActive(shown.empty());
    // The panel is activated before the first row is selected, because the selection runs SetMail,
    // which ties its read request to the panel's EnabledScope().
    m_DetailPanel->SetActive(!shown.empty());
    if (!shown.empty()) _mailTitleList[0].Selection().SetIsOn(true);  // which shows it, once
  }

  void CreateMailTitleItem(const Shared<Mail>& mail) {
    UIMailTitleItem& row = _mailTitleList.GetPoolObj();
    row.OnClickDeleteMailEvent.Add(this, &UIMailView::OnClickToDeleteMail);
    row.OnChecked.Add(this, &UIMailView::OnCheckMail);
    row.Selection().SetGroup(m_selection);
    // The row starts off, so that SetIsOn(true) in RefreshMail is a real change for the first row.
    row.Selection().SetIsOnWithoutNotify(false);
    row.SetData(mail, std::ranges::find(_toDeleteList, mail->MailId()) != _toDeleteList.end());
  }

  void OnCheckMail(UIMailTitleItem& row) { m_DetailPanel->SetMail(row.GetMail()); }

  void OnClickToDeleteMail(bool toDelete, int32_t mailId) {
    // Erasing first keeps each id in the list at most once, even if the same mark is reported
    // twice.
    std::erase(_toDeleteList, mailId);
    if (toDelete) _toDeleteList.push_back(mailId);
    m_btnDelete->SetInteractable(!_toDeleteList.empty());
  }

  // The marks are taken when the button is pressed: a mail that arrives before the player confirms clears them.
  void OnClickDelete() {
    if (_toDeleteList.empty()) return;
    ConfirmDialogView::Confirm(Language::DeleteMailConfirm(), [this, ids = _toDeleteList](bool confirmed) {
      MailManager& mails = MailManager::Instance();
      if (confirmed) Request(mails.OnBatchDeleteMails, mails.BatchDeleteMails(ids), [this] { RefreshMail(); });
    });
  }

  PooledRows<UIMailTitleItem> _mailTitleList;
  Ref<ToggleGroup> m_selection;
  Ref<Button> m_btnDelete;
  Ref<Node> m_empty;
  Ref<UIMailDetailPanel> m_DetailPanel;
  std::vector<int32_t> _toDeleteList;
};

COMPONENT(UIMailView, _mailTitleList, m_selection, m_btnDelete, m_empty, m_DetailPanel, OnClickDelete);

}  // namespace client
