/*
 * Keeps the mail templates by name for the whole process; Start must run before the lookups, which
 * find nothing until then.
 */
#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

struct MailTemplate {
  std::string Title;
  std::string Content;
  List<std::string> Awards;
  int32_t ValidityDays{};
};

class MailTemplateManager : public Singleton<MailTemplateManager> {
 public:
  using Table = OrderedMap<std::string, Shared<MailTemplate>>;

  void Start();
  void Stop() {}

  // Empty for an unknown name.
  Shared<MailTemplate> GetMailTemplate(const std::string& name) const { return m_templates.GetOrDefault(name); }
  // Refers to the manager's own table, which another Start overwrites.
  const Table& Templates() const { return m_templates; }

 private:
  Table m_templates;
};

}  // namespace models
