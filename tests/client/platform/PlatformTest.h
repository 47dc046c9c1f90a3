/*
 * Lets a platform test play both neighbours of the client: the server, and the Android layer. The
 * constructor clears the client config and starts the account, player and platform singletons;
 * after RunOnAndroid the fixture itself is the Android layer, so calls to it land in a list and
 * their answers come from a map. Tell drives the other way and feeds AndroidNative a message as if
 * Android had sent it.
 */
#pragma once

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/android/AndroidNative.h"
#include "client/ui/Views.h"
#include "support/client/ViewTest.h"
#include "support/network/ScriptedGateway.h"

namespace client {

// The views on the default platform, with a scripted server and, on request, an Android layer that notes its calls.
class PlatformTest : public support::ViewTest, private IAndroidLayer {
 protected:
  PlatformTest() {
    config = {};
    auth.Start();
    PlayerController::Instance().Start();
    PlatformManager::Instance().Start();
  }

  // The layer goes first because it points at this object, which is about to die. The singletons
  // outlive the test, so they are stopped and the config is cleared again.
  ~PlatformTest() override {
    AndroidNative::Install(nullptr);
    PlayerManager::Instance().Stop();
    PlatformManager::Instance().Stop();
    PlayerController::Instance().Stop();
    auth.Stop();
    config = {};
  }

  void RunOnAndroid() { AndroidNative::Install(this); }
  // The param is pasted in as raw JSON, so pass an object or null, not a bare word.
  static void Tell(std::string_view id, std::string_view param) {
    AndroidNative::HandleMessage(Format(R"({{"Id": "{0}", "Param": {1}}})", id, param));
  }

  support::ScriptedGateway server;
  AuthController& auth = AuthController::Instance();
  ClientConfig& config = LiveController::Instance().ClientConfig;
  std::vector<std::string> androidCalls;
  std::map<std::string, Result> androidAnswers;  // by method; none answers nothing

 private:
  // Notes the method and its arguments, each after a space, as in "login 6". Arguments that
  // contain spaces are not quoted, so the borders between them cannot be seen in the list.
  Result Call(const std::string& method, const std::vector<Argument>& arguments) override {
    std::string& call = androidCalls.emplace_back(method);
    for (const Argument& argument : arguments)
      std::visit([&](const auto& value) { call += ' ' + ToText(value); }, argument);
    const auto answer = androidAnswers.find(method);
    return answer == androidAnswers.end() ? Result() : answer->second;
  }
};

}  // namespace client
