/*
 * Draws one award box from the player's standing and sends stars flying to it when a season
 * mission is claimed. Refresh stores the award and the index, and the click and the mission event
 * later work from those two fields. Whether a box is taken or next is asked of the standing on
 * each call and not kept here, but the widgets change only when Refresh runs again.
 */
#include "client/screens/season/UISeasonPointItem.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/season/SeasonEffects.h"
#include "client/screens/season/SeasonRules.h"
#include "client/ui/Views.h"
#include "client/ui/views/UIFlyAwardManager.h"
#include "models/account/PlayerStanding.h"

namespace client {

COMPONENT(UISeasonPointItem, m_Img, m_Btn, m_pnlPower, m_labPower, OnClickAward);

namespace {

bool Taken(int32_t index) {
  const auto me = PlayerManager::MyStanding();
  return me && index >= 0 && me->GetDivisionSeasonPointAwardState(index);
}

// With no season a box counts as the last. Of 5 awards index 4 does, since 4 + 1 >= 5.
bool IsLast(int32_t index) {
  const auto season = ShownSeason();
  return !season || index + 1 >= season->PointAwards.Count();
}

}  // namespace

void UISeasonPointItem::Refresh(const Shared<DivisionSeasonPointAward>& node, int32_t index) {
  m_Award = node;
  m_Index = index;
  // Reads m_Index, so the fields above must be set first.
  const bool target = IsCurrentTargetBox();
  m_pnlPower->SetActive(target);
  m_Btn->SetInteractable(target);
  const auto me = PlayerManager::MyStanding();
  if (node) m_labPower->SetText(Format("{0}/{1}", me ? me->DivisionSeasonPoint() : 0, node->Point));
  if (index < 0) {
    m_Img->SetActive(!Taken(0));
    m_Btn->SetActive(false);
  } else if (!Taken(index)) {
    m_Img->SetActive(false);
    m_Btn->SetActive(true);
  } else {
    // With boxes 0 to 2 of 5 taken, box 2 shows its image because 3 is untaken, while 0 and 1 show
    // neither image nor button.
    m_Img->SetActive(IsLast(index) || !Taken(index + 1));  // the latest box opened shows as open
    m_Btn->SetActive(false);
  }
}

bool UISeasonPointItem::IsCurrentTargetBox() const {
  if (m_Index < 0) return false;
  // The first box has none before it to wait for.
  if (m_Index == 0) return !Taken(0);
  return Taken(m_Index - 1) && !Taken(m_Index);
}

void UISeasonPointItem::OnEnabled() {
  WhileEnabled(MissionManager::Instance().OnTakeMissionAward, this, &UISeasonPointItem::OnTakeMissionAward);
}

void UISeasonPointItem::OnClickAward() {
  if (m_Award)
    UIAwardView::ShowAwardView(std::vector<std::string>(m_Award->Awards.begin(), m_Award->Awards.end()),
                               Language::AwardPreview());
}

void UISeasonPointItem::OnTakeMissionAward(MissionManager&, int32_t code, const Shared<MissionDefine>& mission,
                                           int32_t) {
  if (!mission || mission->Type != MissionType::DivisionSeason) return;
  if (code == EC::Success && m_Award && IsCurrentTargetBox()) {
    UIFlyAwardManager::Instance().Foreach(EFlyAwardType::fatDivisionMission, [this](const UIFlyAwardItem& item) {
      SeasonEffects::Fly(FLY_EFFECT, &GetNode(), item.m_SrcPos, GetNode().Position(), FlySeconds);
    });
  }
  UIFlyAwardManager::Instance().Remove(EFlyAwardType::fatDivisionMission);
}

}  // namespace client
