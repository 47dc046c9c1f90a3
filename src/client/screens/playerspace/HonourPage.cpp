/*
 * Lists the medals of one player and opens a view with the details of a clicked one. Query
 * remembers the player, empties the page and asks AchievementManager for the records; once they
 * arrive, Refresh filters, counts and sorts them and fills the pooled rows. The two toggles run
 * Refresh again on the records already held, without a new request. The manager holds the records
 * of one player at a time, so the page checks whose they are before it shows them.
 */
#include "client/screens/playerspace/HonourPage.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/AchievementManager.h"
#include "client/ui/Views.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"
#include "models/progression/Achievement.h"
#include "views/PlayerSpace.h"

namespace client {

namespace {

constexpr const char* MedalAtlas = SpriteAtlasHelper::CommonUI;

}  // namespace

// The view of one medal: what it is, and how it is earned.
class UIHonourItemInfoView : public UIBaseView {
 public:
  using UIBaseView::Refresh;
  void Refresh(const AchievementRecord& record) {
    const auto define = record.Define();
    if (!define) return;
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(MedalAtlas, define->MedalIcon));
    m_labName->SetText(define->DisplayName);
    m_labDesc->SetText(define->ObtainingDescription);
    m_obtained->SetActive(record.IsObtained());
  }

 private:
  Ref<Image> m_imgIcon;
  Ref<Label> m_labName;
  Ref<Label> m_labDesc;
  Ref<Node> m_obtained;
};

// One medal of the page.
class UIHonourItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/PlayerSpace/PFBHonourItem";

  // The define is used unchecked, because UIHonourPage::Refresh passes on only records that have
  // one.
  void Refresh(const Shared<AchievementRecord>& record) {
    m_AR = record;
    const auto define = record->Define();
    m_labName->SetText(define->DisplayName);
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(MedalAtlas, define->MedalIcon));
    m_imgIcon->SetGrey(!record->IsObtained());
  }

 private:
  void OnClick() {
    if (!m_AR) return;
    if (const auto view = UIViewManager::ShowView<UIHonourItemInfoView>()) view->Refresh(*m_AR);
  }

  Ref<Label> m_labName;
  Ref<Image> m_imgIcon;
  Shared<AchievementRecord> m_AR;
};

void UIHonourPage::Query(int32_t userId) {
  m_UserId = userId;
  m_togRoot->SetActive(IsOwn());
  // Set silently, since a notification would run Refresh before this player's records have
  // arrived.
  if (IsOwn()) {
    m_togDone->SetIsOnWithoutNotify(true);
    m_togNotDone->SetIsOnWithoutNotify(false);
  }
  // Nothing of the last player shown stays while this one's medals are on their way.
  m_ItemRoot.CleanPool();
  m_labCount->SetText("");
  m_empty->SetActive(false);
  AchievementManager& achievements = AchievementManager::Instance();
  Request(EnabledScope(), achievements.OnGetAchievementRecords, achievements.GetAchievementRecords(userId),
          [this, userId] {
            // A reply for a player no longer shown is dropped. The toggle is read when the reply
            // arrives, so a switch made while waiting counts; another player's page always asks
            // for the earned medals.
            if (userId == m_UserId) Refresh(!IsOwn() || m_togDone->IsOn());
          });
}

bool UIHonourPage::IsOwn() const { return m_UserId == PlayerManager::MyUserId(); }

void UIHonourPage::Refresh(bool obtained) {
  const AchievementManager& achievements = AchievementManager::Instance();
  // The records may be missing or belong to a player queried elsewhere, in which case the page
  // stays as it is.
  if (!achievements.AchievementRecords || achievements.UserId != m_UserId) return;
  std::vector<Shared<AchievementRecord>> kept;
  int32_t total = 0, earned = 0;
  for (const auto& record : achievements.AchievementRecords->Values()) {
    const auto define = record ? record->Define() : nullptr;
    // An achievement without a medal icon is not a medal here, so it is neither listed nor
    // counted.
    if (!define || define->MedalIcon.empty()) continue;
    // Both counts are taken before the filter, so with 5 of 12 medals earned the label reads
    // "5/12" under either toggle.
    ++total;
    if (record->IsObtained()) ++earned;
    if (record->IsObtained() == obtained) kept.push_back(record);
  }
  std::ranges::stable_sort(kept, {}, [](const auto& record) { return record->Define()->Order; });
  m_labCount->SetText(Format("{0}/{1}", earned, total));
  m_ItemRoot.Rebuild(kept, &UIHonourItem::Refresh);
  m_empty->SetActive(kept.empty());
}

void UIHonourPage::OnDoneChange(bool on) {
  // Only the toggle that goes on acts, so a switch between the two rebuilds the list once.
  if (on) Refresh(true);
}

void UIHonourPage::OnNotDoneChange(bool on) {
  if (on) Refresh(false);
}

COMPONENT(UIHonourItemInfoView, m_imgIcon, m_labName, m_labDesc, m_obtained);
COMPONENT(UIHonourItem, m_labName, m_imgIcon, OnClick);
COMPONENT(UIHonourPage, m_ItemRoot, m_togRoot, m_togDone, m_togNotDone, m_labCount, m_empty, OnDoneChange,
          OnNotDoneChange);

}  // namespace client
