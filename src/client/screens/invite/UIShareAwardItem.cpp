/*
 * Fills one row with a mission's title and the awards of its mail template, and keeps the template
 * so that a click can list the awards in full. The row has a fixed set of slots, while the
 * template may name more or fewer awards.
 */
#include "client/screens/invite/UIShareAwardItem.h"

#include "client/screens/award/UIAwardItem.h"
#include "client/screens/award/UIAwardView.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "models/economy/AwardDefine.h"

namespace client {

COMPONENT(UIShareAwardItem, m_AwardItems, m_labTitle, OnClickAward);

void UIShareAwardItem::Refresh(const Shared<MissionDefine>& mission, const Shared<MailTemplate>& mailTemplate) {
  m_MD = mission;
  m_MT = mailTemplate;
  m_labTitle->SetText(mission->DisplayName);
  for (size_t index = 0; index < m_AwardItems.size(); ++index) {
    UIAwardItem& slot = *m_AwardItems[index];
    // With four slots and two awards, slots 2 and 3 hide. Awards beyond the last slot appear only
    // in the list that OnClickAward opens.
    if (index >= mailTemplate->Awards.size()) {
      slot.SetActive(false);
      continue;
    }
    const std::string& name = mailTemplate->Awards[index];
    const auto award = DefineManager::Instance().GetDefine<AwardDefine>(name);
    if (!award) Logger::LogError("{0} Not Found AwardDefine", name);
    slot.SetActive(static_cast<bool>(award));
    if (award) slot.Refresh(*award, false);
  }
}

void UIShareAwardItem::OnClickAward() {
  // Nothing to list until Refresh has given the row its template.
  if (!m_MT) return;
  UIAwardView::ShowAwardView(std::vector<std::string>(m_MT->Awards.begin(), m_MT->Awards.end()),
                             Language::AwardPreview());
}

}  // namespace client
