#pragma once

#include <cstdint>

namespace server {

class Session;

// The age that the real name of the session's account gives, as its sign-in tells the client; 0 without a real name.
int32_t AccountAge(const Session& session);

}  // namespace server
