#pragma once

#include <cstdint>
#include <string>

namespace server {

class Session;

// The age that the real name of the session's account gives, as its sign-in tells the client; 0 without a real name.
int32_t AccountAge(const Session& session);

// Whether the session speaks for the account: it has signed in to it, or last tried to from a device that has signed
// in to it before.
bool OwnsAccount(const Session& session, const std::string& account);

}  // namespace server
