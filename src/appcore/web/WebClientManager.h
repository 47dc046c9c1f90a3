#pragma once

#include "network/web/IWebClient.h"

// The game's HTTP client; main thread only. Every outcome comes later, a status of 400 or more and a cancellation are
// failures, and a failure is logged without the secrets that its address may hold.
namespace appcore::WebClientManager {

IWebClient& Instance();
// Puts another client in its place, which the caller keeps alive; null takes it out again.
void Install(IWebClient* client);
// Whether no request is under way.
bool IsIdle();

// The address with the values of its query and the installation id blanked out.
std::string MaskSecrets(const std::string& url);

}  // namespace appcore::WebClientManager
