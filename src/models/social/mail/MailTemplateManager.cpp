/*
 * Start fills the table that every lookup reads; before it runs, each template name is unknown.
 */
#include "models/social/mail/MailTemplateManager.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(MailTemplate, Title, Content, Awards, ValidityDays);

void MailTemplateManager::Start() { m_templates = *ConfigManager::Instance().Get<Table>("MailTemplates.json"); }

}  // namespace models
