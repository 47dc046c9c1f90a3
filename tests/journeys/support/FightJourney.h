#pragma once

#include "appcore/fight/modes/PVEFightController.h"
#include "client/fight/fight/props/BasePropsOperationPnl.h"
#include "client/fight/fight/views/BaseLineFightView.h"
#include "journeys/support/Journey.h"
#include "support/network/FightFollower.h"
#include "views/Fight.h"

namespace support {

// A journey that plays boards by clicking their cells. By default, fights have no waits and robots never move.
class FightJourney : public Journey {
 protected:
  explicit FightJourney(const std::map<std::string, std::string>& overrides = BriskFights(), bool guided = false)
      : Journey(overrides, guided) {}

  static appcore::IFightController& Fight();
  // The fight, when it is a level.
  static appcore::PVEFightController& Level();
  // Once the player's part is over, or there is no fight.
  static bool IsBattleOver();
  // The main board of the fight view that is open.
  client::CellCheckerboard& Board() const;

  // Asks for a quick match, and goes on as `AwaitBattle` does.
  void StartMatch(const std::string& mapName, const std::string& viewName = views::UILinePVPFightView);
  // Until the fight's view is open and its board takes taps.
  void AwaitBattle(const std::string& viewName = views::UILinePVPFightView);
  void AwaitState(int32_t stateId);
  // Among the cells that are shown.
  std::optional<models::LineCellPair> FindMove() const;
  void Tap(const models::LineCell& cell);
  // A flag of the cell's look on the main board, such as "selected" or "filled".
  bool Looks(const models::LineCell& cell, const char* property) const;
  // Waits for a move, taps it, and waits for the server's answer. Does nothing once the battle is over.
  void LinkPair();
  void ClearBoard();
  // Leaves the fight by its quit button and the question, and waits until it is over.
  void Escape(const std::string& view = views::UILinePVPFightView);

  // The skills' buttons below the board, and the one of a skill by its define's name.
  std::vector<common::Ref<client::BasePropsItem>> SkillButtons() const;
  client::BasePropsItem& ButtonOf(const std::string& skillName) const;
};

}  // namespace support
