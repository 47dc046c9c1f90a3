/*
 * Hides the button or points to its mission's award whenever it is enabled, and on a click opens
 * the crop view with the text and mission set for it.
 */
#include "client/screens/share/UIShareButton.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "client/screens/share/UICropScreenView.h"
#include "client/ui/Views.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "common/core/Enum.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"

namespace client {

ENUM_NAMES(UIShareButton::ShareContent, ShareContent, ShareDivisionContent, ShareWinContent, ShareLoseContent,
           ShareRankWinContent, ShareLowRankContent);

void UIShareButton::OnEnabled() {
  if (!SwitchHelper::SwitchIsOn(SwitchNames::ShareBtn)) return GetNode().SetActive(false);
  // The name is also a component field, so it can arrive empty in spite of its default.
  if (m_MissionName.empty()) m_MissionName = DEFAULT_MISSION;
  const auto& me = PlayerManager::MyStanding();
  // A missing player, record or define ends in a null define, which just leaves the bubble out.
  const auto mission = me ? me->MissionRecords.Find(m_MissionName) : nullptr;
  const auto define = mission ? mission->Define() : nullptr;
  if (define && mission->State() == MissionState::Unlocked && !define->Awards.empty())
    UIBubbleHintView::ShowBubbleAward(GetNode(), define->Awards[0]);
}

void UIShareButton::Share(const std::string& text) { UICropScreenView::ShowCropScreenView(text, m_MissionName); }

// ShareWinContent, for example, looks up the text with the key "ShareWinContent", so renaming a
// value changes its text.
void UIShareButton::OnClickShare() { Share(Language::GetText(EnumName(m_Content))); }

COMPONENT(UIShareButton, m_Content, m_MissionName, OnClickShare);

}  // namespace client
