#pragma once

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/live/LiveController.h"
#include "client/startup/PlayerSettings.h"
#include "models/player/Player.h"
#include "support/client/ViewTest.h"

namespace support {

// The adventure's views, for a signed-in player who has come as far as that level, with fights followed as the game
// follows them.
class AdventureViewTest : public ViewTest {
 protected:
  explicit AdventureViewTest(const std::string& lastLevelName, std::map<std::string, std::string> replacements = {})
      : ViewTest(std::move(replacements)) {
    me->UserId.Set(10001);
    me->LastPVELevelName.Set(lastLevelName);
    appcore::PlayerManager::Instance().SetMyPlayer(me);
    client::PlayerSettings::Init();
    appcore::FightManager::Instance().Start();
  }
  ~AdventureViewTest() override {
    client::PlayerSettings::UnInit();
    appcore::FightManager::Instance().Stop();
    appcore::PlayerManager::Instance().SetMyPlayer(nullptr);
    appcore::LiveController::Instance().ClientConfig = {};
  }

  common::Shared<models::Player> me = common::New<models::Player>();
};

}  // namespace support
