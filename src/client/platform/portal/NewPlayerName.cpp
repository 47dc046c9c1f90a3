/*
 * Picks a new player's name, either at once or after waiting for the game hall's record. A wait
 * ends in one of three ways: the record arrives, the time runs out, or the connection drops. The
 * first two create the player through the same handler, and the last only clears up.
 */
#include "client/platform/portal/NewPlayerName.h"

#include "appcore/account/AuthController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/portal/ITavixGameHallPlatform.h"
#include "common/timers/Timer.h"
#include "models/account/NameLibrary.h"
#include "network/service/NetClientServiceManager.h"

namespace client::NewPlayerName {
namespace {

std::string Of(ITavixGameHallPlatform* hall, int32_t userId) {
  // A valid record with an empty nickname also falls through to a random name.
  if (hall)
    if (const auto info = hall->GetTavixUserInfo(userId); info->IsValid && !info->NickName.empty())
      return info->NickName;
  return NameLibrary::Instance().RandName();
}

// A choice that waits for the hall. Its handlers hold it, and it ends them when it is done, so that it lasts exactly
// as long as the wait.
struct Waiting {
  Subscriptions Hooks;
  Timer Timeout;
  std::function<void(const std::string&)> Create;
};

}  // namespace

void Choose(std::function<void(const std::string&)> create) {
  auto* hall = PlatformManager::CurrentAs<ITavixGameHallPlatform>();
  const int32_t userId = AuthController::Instance().UserId;
  if (!hall || hall->GetTavixUserInfo(userId)->IsValid) return create(Of(hall, userId));
  IPlatform& owner = PlatformManager::CurrentPlatform();
  const auto waiting = New<Waiting>();
  waiting->Create = std::move(create);
  const auto end = [waiting] {
    waiting->Timeout.Stop();
    waiting->Hooks.Clear();
  };
  const auto done = [waiting, end, hall, userId] {
    // Copied out first, so that the function can still be called after `end` has taken the wait
    // apart.
    const auto create = waiting->Create;
    end();
    create(Of(hall, userId));
  };
  // The event may concern another user, and only this player's record ends the wait.
  waiting->Hooks.Add(hall->OnGetTavixUserInfo, &owner, [userId, done](const TavixUserInfo& info) {
    if (info.UserId == userId) done();
  });
  waiting->Hooks.Add(NetClientServiceManager::Instance().OnDisconnected, &owner, end);
  // `done` reads the record once more, so if it is still not valid after the wait, the name comes
  // from the library.
  waiting->Timeout.After(HallAnswerWait, &owner, done);
}

}  // namespace client::NewPlayerName
