#include "appcore/live/LiveController.h"
#include "client/platform/pay/PayTexts.h"
#include "client/ui/Views.h"
#include "engine/services/Desktop.h"

namespace client {

// Invites the player to the game's player group on the Tavix messenger, whose number the configuration gives.
class UIJoinTavixGroupButton : public Component {
  static const ClientConfig& Config() { return LiveController::Instance().ClientConfig; }

  void OnEnabled() override { m_labText->SetText(Language::JoinTavixGroupHint(Config().TavixGroup)); }

  void OnClickTavix() { Desktop::OpenUrl(Config().JoinTavixGroupUrl); }

  Ref<Label> m_labText;
};

COMPONENT(UIJoinTavixGroupButton, m_labText, OnClickTavix);

}  // namespace client
