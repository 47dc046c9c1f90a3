#pragma once

#include <functional>
#include <string>

namespace client {

// The name of a new player. On the game hall it is the hall's name for them: the hall is asked as the sign-in
// succeeds and answers within about a second, so the choice waits for that answer, a few seconds at most, and ends
// with the connection. Without it, or on another platform, the name is drawn from the name library.
namespace NewPlayerName {

constexpr int64_t HallAnswerWait = 3000;

// Calls `create` with the name, at once or once the hall has answered; not at all when the connection ends first.
void Choose(std::function<void(const std::string&)> create);

}  // namespace NewPlayerName
}  // namespace client
