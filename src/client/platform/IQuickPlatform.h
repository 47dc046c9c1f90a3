#pragma once

namespace client {

// A platform whose channel wants to hear of the player's role: when the server has created it, and on every entry
// into the lobby.
class IQuickPlatform {
 public:
  virtual void ReportCreateRole() = 0;
  virtual void ReportEnterGame() = 0;

 protected:
  ~IQuickPlatform() = default;
};

}  // namespace client
