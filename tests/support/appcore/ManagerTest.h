#pragma once

#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "support/common/LogCapture.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/ScriptedGateway.h"

namespace models {
class Player;
class PlayerStanding;
}  // namespace models

namespace support {

// Managers on the shipped tables, with a signed-in player and a scripted server.
class ManagerTest : public testing::Test, public common::Object {
 protected:
  static constexpr int32_t Me = 10001;

  explicit ManagerTest(std::map<std::string, std::string> tables = {}) : tables(std::move(tables)) { SignIn(); }
  ~ManagerTest() override {
    for (; !stops.empty(); stops.pop_back()) stops.back()();
    appcore::PlayerManager::Instance().SetMyPlayer(nullptr);
  }

  // Starts a manager for the length of the test.
  template <class Manager>
  Manager& Start() {
    Manager::Instance().Start();
    stops.push_back([] { Manager::Instance().Stop(); });
    return Manager::Instance();
  }

  // As after every connection, the player is a new record.
  void SignIn(common::Shared<models::Player> record);
  void SignIn();  // a new record

  // Notes each raising of the event: its name, then those of its arguments that are numbers, flags or texts.
  template <class... Args>
  void Watch(common::Event<Args...>& event, std::string name) {
    event.Add(this, [this, name](Args... args) { raised.push_back((name + ... + Word(args))); });
  }
  // What was noted since the last call.
  std::vector<std::string> Raised() { return std::exchange(raised, {}); }

  LogCapture log;
  SteppedTime time;
  ShippedTables tables;
  ScriptedGateway server;
  common::Shared<models::Player> player;
  // The same record as its standing, for a test that reads no more of it and includes only that part's header.
  common::Shared<models::PlayerStanding> standing;

 private:
  template <class T>
  static std::string Word([[maybe_unused]] const T& argument) {
    if constexpr (std::is_scalar_v<T> || std::derived_from<T, std::string>) return " " + common::ToText(argument);
    return "";
  }

  std::vector<void (*)()> stops;
  std::vector<std::string> raised;
};

}  // namespace support
