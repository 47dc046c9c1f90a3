/*
 * Stores the player's consent through `PrivacyHelper` and opens the two documents at the addresses
 * in the live configuration.
 */
#include "client/platform/login/PrivacyBoard.h"

#include "appcore/live/LiveController.h"
#include "client/platform/login/PrivacyHelper.h"
#include "engine/Ui.h"
#include "engine/app/Application.h"
#include "engine/services/Desktop.h"

namespace client {

COMPONENT(PrivacyBoard, _button, OnAgree, OnClickAgree, OnToggleAgree, OnClickQuit, OnClickPrivacy, OnClickService);

void PrivacyBoard::OnEnabled() {
  // Set without notifying, so that showing the stored answer does not run the toggle's handler.
  if (_button) _button->SetIsOnWithoutNotify(PrivacyHelper::AgreePrivacy());
}

void PrivacyBoard::OnClickAgree() {
  // Stored before `OnAgree` is raised, so a listener that calls `PrivacyCheck` already finds the
  // consent.
  PrivacyHelper::SetAgreePrivacy(true);
  Hide();
  OnAgree();
}

void PrivacyBoard::OnToggleAgree(bool agreed) { PrivacyHelper::SetAgreePrivacy(agreed); }

void PrivacyBoard::OnClickQuit() { Application::Quit(); }

void PrivacyBoard::OnClickPrivacy() { Desktop::OpenUrl(LiveController::Instance().ClientConfig.PrivacyPoliciesUrl); }

void PrivacyBoard::OnClickService() { Desktop::OpenUrl(LiveController::Instance().ClientConfig.ServicePactUrl); }

}  // namespace client
