/*
 * Makes a record the signed-in player: both of the fixture's pointers share it, and its id is set
 * before the manager receives it.
 */
#include "support/appcore/ManagerTest.h"

#include "models/player/Player.h"

namespace support {

void ManagerTest::SignIn() { SignIn(common::New<models::Player>()); }

void ManagerTest::SignIn(common::Shared<models::Player> record) {
  player = std::move(record);
  standing = player;
  player->UserId.Set(Me);
  appcore::PlayerManager::Instance().SetMyPlayer(player);
}

}  // namespace support
