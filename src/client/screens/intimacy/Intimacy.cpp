/*
 * Shows how close a friend is, first as an icon on a row and then as a view with a bar marked by
 * levels. The button keeps the friend of its last Refresh and hands them to the view on a tap. The
 * view looks up the level for that friend's intimacy, then lays out one mark for each row of the
 * level table. Marks and table rows are matched by index alone, so both must keep the same order.
 */
#include "client/screens/intimacy/Intimacy.h"

#include "client/ui/Views.h"
#include "client/widgets/Gauges.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/PlayerBadges.h"
#include "models/social/friends/IntimacyLevelManager.h"
#include "views/Intimacy.h"

namespace client {

namespace {

const auto& Levels() { return IntimacyLevelManager::Instance().Table; }

}  // namespace

void UIIntimacyButton::Refresh(const Shared<Friend>& entry) {
  m_Friend = entry;
  if (const auto level = IntimacyLevelManager::Instance().GetItem(entry->Intimacy()))
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(m_SA, level->Icon));
}

void UIIntimacyButton::OnClick() {
  // A tap before the first Refresh has no friend to show and does nothing.
  if (!m_Friend) return;
  if (const auto view = UIViewManager::ShowView<UIIntimacyView>(views::UIIntimacyView)) view->Refresh(m_Friend);
}

// Blanks the labels and drops the marks of the last friend, since Refresh returns early when no
// level is found and would leave them standing.
void UIIntimacyView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_Friend = nullptr;
  m_levels.CleanPool();
  for (const auto& label : {m_labTitle, m_labDescript, m_labCount, m_labNickName, m_labUserId}) label->SetText("");
}

// The bar runs up to the last threshold; an intimacy beyond it fills the bar.
void UIIntimacyView::Refresh(const Shared<Friend>& entry) {
  m_Friend = entry;
  const auto& levels = Levels();
  const auto level = IntimacyLevelManager::Instance().GetItem(entry->Intimacy());
  if (!level || levels.empty()) return;
  RefreshLevel(*level);

  const PlayerInfo& info = *entry->Info();
  m_labCount->SetNumber(entry->Intimacy());
  m_labNickName->SetText(info.NickName);
  m_togSex->SetSex(info.Sex);
  m_labUserId->SetNumber(info.UserId);
  m_HeadIcon->Refresh(info.UserId, info.HeadIcon, info.HeadFrame);

  // The last row has to hold the highest threshold, as it sets the bar's full length. The floor of
  // 1 keeps the division below from dividing by zero.
  const auto most = static_cast<float>(std::max(levels.back()->ThresholdIntimacy, 1));
  m_Slider->SetProgress(entry->Intimacy(), most);
  m_levels.CleanPool();
  for (const auto& row : levels) {
    Node& mark = m_levels.GetPoolObj();
    Toggle& toggle = *mark.GetComponent<Toggle>();
    toggle.SetGroup(m_levelGroup);
    toggle.OnValueChanged.Add(this, &UIIntimacyView::OnClickLevelChange);
    // Set silently, because RefreshLevel has already written this level's texts above; a
    // notification would run OnClickLevelChange while the marks are still being built.
    toggle.SetIsOnWithoutNotify(row->Level == level->Level);
    mark.Find("m_labLevelCount")->GetComponent<Label>()->SetNumber(row->ThresholdIntimacy);
    // The mark's place is a fraction of the bar: with a last threshold of 500, a level at 100 sits
    // at 0.2 and the last one at 1.
    mark.GetComponent<UISilderHandle>()->SetValue(static_cast<float>(row->ThresholdIntimacy) / most);
  }
}

void UIIntimacyView::RefreshLevel(const IntimacyLevelItem& level) {
  m_labTitle->SetText(level.Title);
  m_labDescript->SetText(level.Help);
}

// Any number of levels, each with its mark; the bar stays as it is.
void UIIntimacyView::OnClickLevelChange(bool on) {
  // A mark that goes off reports here too; only the one that goes on changes the texts.
  if (!on) return;
  const auto marks = m_levels.DisplayItems();
  const auto& levels = Levels();
  for (size_t i = 0; i < marks.size() && i < levels.size(); ++i) {
    if (marks[i]->GetComponent<Toggle>()->IsOn()) RefreshLevel(*levels[i]);
  }
}

void UIIntimacyView::DoCloseStart() {
  m_levelGroup->SetAllOff(false);
  UIBaseView::DoCloseStart();
}

COMPONENT(UIIntimacyButton, m_SA, m_imgIcon, OnClick);
COMPONENT(UIIntimacyView, m_labTitle, m_labDescript, m_labCount, m_labNickName, m_togSex, m_HeadIcon, m_labUserId,
          m_Slider, m_levels, m_levelGroup);

}  // namespace client
