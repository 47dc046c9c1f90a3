#pragma once

#include "appcore/fight/FightManager.h"
#include "appcore/live/LiveController.h"
#include "client/startup/PlayerSettings.h"
#include "support/client/ViewTest.h"

namespace support {

// The adventure's views, for a signed-in player who has come as far as that level, with fights followed as the game
// follows them.
class AdventureViewTest : public ViewTest {
 protected:
  explicit AdventureViewTest(const std::string& lastLevelName, std::map<std::string, std::string> replacements = {})
      : ViewTest(std::move(replacements)) {
    const auto record = common::New<models::Player>();
    record->LastPVELevelName.Set(lastLevelName);
    SignIn(record);
    client::PlayerSettings::Init();
    appcore::FightManager::Instance().Start();
  }
  ~AdventureViewTest() override {
    client::PlayerSettings::UnInit();
    appcore::FightManager::Instance().Stop();
    appcore::LiveController::Instance().ClientConfig = {};
  }
};

}  // namespace support
