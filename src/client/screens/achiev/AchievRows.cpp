/*
 * Draws the rows of the achievement screens and takes their awards. A parent row shows its own
 * progress and scans the player's records for children whose award waits; a click opens the view
 * of those children. A child row fills itself from its definition and the player's record, then
 * hands that record to its award slots. A slot follows the award answers from Init until Clean, so
 * the owner of the rows has to call Clean before it lets them go. Both the look of a slot and the
 * effect of its click come from the record's state.
 */
#include "client/screens/achiev/AchievRows.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/AchievementManager.h"
#include "client/screens/achiev/AchievTexts.h"
#include "client/screens/achiev/UIAchivChildView.h"
#include "client/screens/award/UIAwardView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/dialogs/UITextDialogView.h"
#include "common/config/DefineManager.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/AwardDefine.h"
#include "views/Achiev.h"

namespace client {

namespace {

// Null when the player has no record of that name; the rows then show no progress and no finishing
// day.
Shared<AchievementRecord> OwnRecord(const std::string& name) {
  return PlayerManager::MyStanding()->AchievementRecords.Find(name);
}

// Takes seconds since the Unix epoch and gives the day on the player's own clock. For example,
// 72000 is 20:00 UTC on the epoch's first day, so a player eight hours ahead sees the second day.
std::string DayOf(int64_t timestamp) {
  const DateTime day = (DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(timestamp))).ToLocalTime();
  return day.ToString("yyyy-MM-dd");  // as the message board writes its days
}

SpriteRef IconOf(const AchievementDefine& define) {
  return SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::CommonUI, define.Icon);
}

}  // namespace

COMPONENT(UIAchivItem, m_imgIcon, m_labName, m_labDesc, m_labDoneTime, m_pnlDoneTime, m_Slider, m_labProgress,
          m_imgHint, OnClick);
COMPONENT(UIAchivAward, m_imgIcon, m_labCount, m_Effect, m_Check, OnClick);
COMPONENT(UIAchivChildItem, m_imgIcon, m_labName, m_labDesc, m_labWay, m_labDoneTime, m_pnlDoneTime, m_labCount,
          m_Awards, OnClick);

void UIAchivItem::Refresh(const Shared<AchievementDefine>& define) {
  m_AD = define;
  m_imgIcon->SetSprite(IconOf(*define));
  m_labName->SetText(define->DisplayName);
  m_labDesc->SetText(define->Description);
  Redraw();
}

// The dot follows the records, which change as awards are taken.
void UIAchivItem::OnEnabled() {
  // Redraw looks the record up again at each change, so a record that is added while the row shows
  // is picked up too.
  auto& records = PlayerManager::MyStanding()->AchievementRecords;
  WhileEnabled(records.OnItemChanged, this, &UIAchivItem::Redraw);
  WhileEnabled(records.OnAdd, this, &UIAchivItem::Redraw);
}

void UIAchivItem::Redraw() {
  // The row can be enabled, and so hear the records, before Refresh has given it a definition.
  if (!m_AD) return;
  const auto record = OwnRecord(m_AD->Name);
  const int32_t progress = record ? record->Progress() : 0;
  m_pnlDoneTime->SetActive(record && record->IsObtained());
  if (record && record->IsObtained()) m_labDoneTime->SetText(DayOf(record->FinishedTimestamp()));
  // The cast keeps the fraction: 3 of 4 gives 0.75, where whole numbers would give 0. A maximum of
  // 0 gives an empty bar instead of a division by zero.
  m_Slider->SetValueWithoutNotify(m_AD->MaxProgress > 0 ? static_cast<float>(progress) / m_AD->MaxProgress : 0);
  m_labProgress->SetText(Language::MissionProcess(progress, m_AD->MaxProgress));
  bool waiting = false;
  // A child counts while it is Finished; once its award is taken its state is Taken, and the dot
  // goes out unless another child waits.
  for (const auto& child : PlayerManager::MyStanding()->AchievementRecords.Values()) {
    const auto define = child->Define();
    waiting |= define && define->ParentAchievement == m_AD->Name && child->State() == AchievementState::Finished;
  }
  m_imgHint->SetActive(waiting);
}

void UIAchivItem::OnClick() {
  if (!m_AD) return;
  if (const auto view = UIViewManager::ShowView<UIAchivChildView>()) view->Refresh(m_AD);
}

void UIAchivChildItem::Refresh(const Shared<AchievementDefine>& define) {
  m_AD = define;
  m_Record = OwnRecord(define->Name);
  m_labWay->SetText(define->ObtainingDescription);
  m_labDesc->SetText(define->Description);
  m_labName->SetText(define->DisplayName);
  m_imgIcon->SetSprite(IconOf(*define));
  const bool obtained = m_Record && m_Record->IsObtained();
  m_pnlDoneTime->SetActive(obtained);
  if (obtained) m_labDoneTime->SetText(DayOf(m_Record->FinishedTimestamp()));
  m_labCount->SetText(Format("{0}/{1}", m_Record ? m_Record->Progress() : 0, define->MaxProgress));
  // The row has a fixed set of slots: with three slots and two awards, slots 0 and 1 show and slot
  // 2 hides. The slot is switched on before Init, because Init may hide it again when its award
  // has no definition.
  for (size_t index = 0; index < m_Awards.size(); ++index) {
    const bool shown = static_cast<int32_t>(index) < define->Awards.Count();
    m_Awards[index]->GetNode().SetActive(shown);
    if (shown) m_Awards[index]->Init(m_Record, static_cast<int>(index));
  }
}

void UIAchivChildItem::Clean() {
  for (const auto& award : m_Awards) award->Clean();
}

void UIAchivChildItem::OnClick() {
  if (m_AD) UITextDialogView::ShowTextDialog(Language::GetAchievWay(), m_AD->ObtainingDescription);
}

void UIAchivAward::Init(const Shared<AchievementRecord>& record, int index) {
  // Rows are reused, so the old subscription goes first; otherwise a second Init would make the
  // slot redraw twice for one answer.
  m_following.Clear();
  m_following.Add(AchievementManager::Instance().OnTakeAward, this,
                  [this](int32_t, const Shared<AchievementDefine>& define) {
                    // Reads the members at the time of the answer, not the arguments of Init. The
                    // code is ignored, since the redraw goes by the record's state.
                    if (m_Record && define && define->Name == m_Record->DefineName()) Refresh(m_Record, m_Index);
                  });
  Refresh(record, index);
}

void UIAchivAward::Refresh(const Shared<AchievementRecord>& record, int index) {
  if (!record || !record->Define()) return;
  m_Record = record;
  m_Index = index;
  const auto& awards = record->Define()->Awards;
  if (!awards.HasIndex(index)) return;
  const auto award = DefineManager::Instance().GetDefine<AwardDefine>(awards[index]);
  // An award that the tables do not hold has nothing to show: its slot hides, as the share row's does.
  if (!award) Logger::LogError("{0} Not Found AwardDefine", awards[index]);
  GetNode().SetActive(static_cast<bool>(award));
  if (!award) return;
  m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(award->SpriteAtlas, award->Icon));
  m_labCount->SetNumber(award->Amount);
  // Finished lights the effect, Taken shows the check, and in any other state both are off.
  m_Effect->SetActive(record->State() == AchievementState::Finished);
  m_Check->SetActive(record->State() == AchievementState::Taken);
}

void UIAchivAward::OnClick() {
  if (!m_Record || !m_Record->Define()) return;
  const auto& names = m_Record->Define()->Awards;
  // A copy, because the callback below may run when this slot already shows another record.
  std::vector<std::string> awards(names.begin(), names.end());
  switch (m_Record->State()) {
    case AchievementState::Taken:
      return;
    case AchievementState::Finished: {
      // The detail view redraws its rows with the answer, which ends this slot's enabling before the request would
      // hear it; so the request outlives the slot, to tell a refusal and to show what was taken.
      AchievementManager& achievements = AchievementManager::Instance();
      Request(WhicheverScreen(), achievements.OnTakeAward, achievements.TakeAward(m_Record->DefineName()),
              [awards] { UIAwardView::ShowAwardView(awards, Language::GetAward()); });
      return;
    }
    default:
      // An achievement that is not finished yet shows what it will give and sends no request.
      UIAwardView::ShowAwardView(awards, Language::AwardPreview());
  }
}

}  // namespace client
