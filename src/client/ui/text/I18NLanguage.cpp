/*
 * Looks up numbered texts in a table loaded by Init, where the current language is an index into
 * each entry's list. Init must run before labels start.
 */
#include "client/ui/text/I18NLanguage.h"

#include "appcore/live/LiveController.h"
#include "common/config/ConfigManager.h"
#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "engine/Ui.h"

namespace client {

struct I18NLanguageOption {
  std::string AssetPath;
  std::vector<std::string> Languages;
};

JSON_RECORD(I18NLanguageOption, AssetPath, Languages);

namespace {

using OptionTable = OrderedMap<int64_t, I18NLanguageOption>;

Shared<OptionTable> options;
int32_t currentLanguage = 0;

}  // namespace

void I18NLanguage::Init() {
  // May stay null without a table; each lookup then takes the fallback path.
  options = ConfigManager::Instance().TryGet<OptionTable>(FileName);
  currentLanguage = LiveController::Instance().Config.LanguageId;
}

std::string I18NLanguage::GetTextByKey(int64_t key) {
  const I18NLanguageOption* text = options ? options->Find(key) : nullptr;
  // An entry with two languages has no text for index 2, so key 17 would be logged and shown as
  // "17".
  if (text && currentLanguage >= 0 && currentLanguage < std::ssize(text->Languages))
    return text->Languages[currentLanguage];
  Logger::LogError("{0} Missing Language!", key);
  return std::to_string(key);
}

class I18NLabel : public Component {
  // Needs a label on this node or below it.
  void OnStarted() override { GetComponentInChildren<Label>(true)->SetText(I18NLanguage::GetTextByKey(_key)); }

  int64_t _key = 0;
};

COMPONENT(I18NLabel, _key);

}  // namespace client
