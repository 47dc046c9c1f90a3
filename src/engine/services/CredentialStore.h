#pragma once

#include <string>

#include "common/core/Namespaces.h"

// The profile's secrets: in the desktop's keychain where it has one, else in a file of the data folder that only its
// owner can read. Main thread only.
namespace engine::CredentialStore {

// Begins to read the keychain, which may first ask the user to unlock it. Call it at launch, once the data folder is
// set. Without this call, and in a headless application, the file alone is used.
void Open();
// False while the keychain has not answered; `Get` does not know its secrets until then.
bool IsReady();

// Empty when there is none.
std::string Get(const std::string& key);
// An empty secret removes the key.
void Set(const std::string& key, const std::string& secret);

}  // namespace engine::CredentialStore
