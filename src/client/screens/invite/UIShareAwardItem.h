#pragma once

#include "engine/scene/Component.h"
#include "models/progression/Mission.h"
#include "models/social/mail/MailTemplateManager.h"

namespace client {

class UIAwardItem;

// A row of the invitations' missions: the mission's title and what its mail pays, which a click shows in full.
class UIShareAwardItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Invite/PFBShareAward";

  // Slots beyond the template's awards hide, and so does that of an award that no define has: a reused row would
  // otherwise go on showing the award that the slot held before.
  void Refresh(const Shared<MissionDefine>& mission, const Shared<MailTemplate>& mailTemplate);

 private:
  void OnClickAward();

  std::vector<Ref<UIAwardItem>> m_AwardItems;
  Ref<Label> m_labTitle;
  Shared<MailTemplate> m_MT;
  Shared<MissionDefine> m_MD;
};

}  // namespace client
