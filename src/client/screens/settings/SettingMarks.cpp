#include "appcore/account/AuthController.h"
#include "appcore/live/PackageId.h"
#include "appcore/live/ShortVersion.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/settings/SettingsTexts.h"
#include "client/ui/binding/Poll.h"
#include "engine/Ui.h"

namespace client {

// Lights a mark on the way to the settings while the account is a guest's.
class UISettingHint : public Component {
  void OnEnabled() override {
    PollWhileActive(m_TimerInterval, this, [this] { m_imgHint->SetActive(AuthController::Instance().IsGuest); });
  }

  Ref<Node> m_imgHint;
  int m_TimerInterval = 1000;
};

// Writes the package and its version into the label that it is on.
class VersionInfo : public Component {
  // Posted, because in the first scene the platform is made after the label.
  void OnCreated() override { MessageLooper::Instance().Post(this, &VersionInfo::Show); }

  void Show() {
    const IPlatform& platform = PlatformManager::CurrentPlatform();
    GetComponent<Label>()->SetText(
        Language::VersionLabel(ApplicationVersion(), PackageId::Make(platform.Id(), platform.ChannelId())));
  }
};

COMPONENT(UISettingHint, m_imgHint, m_TimerInterval);
COMPONENT(VersionInfo);

}  // namespace client
