#pragma once

#include "support/client/ViewTest.h"
#include "support/network/ScriptedGateway.h"
#include "views/Contest.h"

namespace support {

// A screen on the real layouts, texts and tables, for a signed-in player, against a scripted server. Every manager
// runs, as in the game. Time passes only as the test steps it, so a test takes tens of milliseconds.
//
//   Open(views::UIContestListView);
//   Deliver(GetRegisteringContestsRspMsg{0, {contest}});
//   Open("UIContestListView/go", views::UIContestRegistView);
//   Click("UIContestRegistView/m_labBtn");
//   Answer();
//   EXPECT_EQ(server.LastSent<RegisterContestReqMsg>().DefineName, "Contest_Clover");
class ScreenTest : public ViewTest {
 protected:
  // The player is the record, with the id `Me`. `replacements` stand in for shipped tables, by file name.
  explicit ScreenTest(common::Shared<models::Player> record, std::map<std::string, std::string> replacements = {});
  ScreenTest();  // a new record
  ~ScreenTest() override;

  // Shows the view as code would, and lets its opening complete.
  using ViewTest::Open;
  // Clicks the button, and expects it to open the view.
  void Open(std::string_view button, const std::string& view);
  // Clicks the view's close button, and expects it to close.
  void Shut(const std::string& view);
  // Clicks, and lets what that opened or closed settle.
  void Click(std::string_view path);
  void Type(std::string_view field, std::string_view text);
  // Clicks a button of the confirmation dialog, "m_confirm" or "m_cancel", and expects the dialog to close.
  void Answer(const std::string& button = "m_confirm");

  // Has the server send the message, an answer or a notice, and lets the screen draw it.
  template <class T>
  void Deliver(const T& message) {
    server.Deliver(message);
    driver.Step();
  }
  // Steps frames for that much time.
  void Pass(int64_t milliseconds);

  // Whether a node at that path is active.
  bool Showing(std::string_view path) const;
  bool Shows(std::string_view text, std::string_view path = {}) const { return driver.Shows(text, path); }
  // The names of what a player reads or presses in the view, its title and close button too, that the rectangle covers:
  // only what shows, of a label only its words, and of a list only the part in view.
  std::vector<std::string> CoveredIn(std::string_view view, const engine::Rect& over) const;
  // Whether the waiting indicator covers the screen, and is not on its way out.
  static bool IsWaiting();

  ScriptedGateway server;  // what the client sent since the player signed in
};

}  // namespace support
