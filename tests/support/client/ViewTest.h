#pragma once

#include <functional>

#include "client/ui/views/UIViewManager.h"
#include "support/engine/SceneTest.h"
#include "support/models/ShippedTables.h"

namespace models {
class Player;
class PlayerStanding;
}  // namespace models

namespace support {

// The view framework on the real layouts, texts and tables, with no server, and no player until one signs in.
class ViewTest : public SceneTest {
 protected:
  // `replacements` stand in for shipped tables, by file name.
  explicit ViewTest(std::map<std::string, std::string> replacements = {});
  ~ViewTest() override;

  static constexpr int32_t Me = 10001;

  // Signs the record in as the player, with the id `Me`, until the test ends or another signs in.
  void SignIn(common::Shared<models::Player> record);
  void SignIn();  // a new record

  // Shows the view, and lets its opening complete.
  template <class View = client::UIBaseView>
  View& Open(const std::string& name) {
    return Settled(*client::UIViewManager::ShowView<View>(client::ViewName::Find(name).value()));
  }
  // The view named after the class.
  template <class View>
  View& Open() {
    return Settled(*client::UIViewManager::ShowView<View>());
  }
  // Lets the tweens of opening and closing views end.
  void Settle() { driver.Advance(0.6); }
  template <class View>
  View& Settled(View& view) {
    Settle();
    return view;
  }
  // Writes the gallery's picture of what is on the screen, in front of the game's backdrop.
  void Photograph(std::string_view name);

  // What a view shows, a line for each active node below it: its name, and its text, sprite, check, field, value or
  // whether it can be pressed.
  static std::vector<std::string> Look(const client::UIBaseView& view);

  // How a view is opened on one of two sets of data: `before` runs ahead of the showing (to sign a player in, say), and
  // `after` hands the shown view what its opener would.
  struct Filling {
    std::function<void(int set)> before = [](int) {};
    std::function<void(client::UIBaseView& view, int set)> after = [](client::UIBaseView&, int) {};
    bool meddles = true;  // whether the first set's opening types into every field and flips every switch
    // What the shown view would send, for a view that holds what its opener handed where nothing shows it.
    std::function<std::string(client::UIBaseView& view)> sends;
  };
  // Opens the view on the second set, closes it, opens it on the first (and meddles, as a player would), closes it, and
  // opens it on the second again: the same pooled view must then look, and send, as it did the first time, and log no
  // error. Returns whether the two sets looked different, which shows that the filling reached the view.
  bool ExpectOpensClean(const std::string& name, const Filling& filling);

  ShippedTables tables;
  std::vector<std::string> toasts;
  common::Shared<models::Player> player;  // who signed in last
  // The same record as its standing, for a test that reads no more of it and includes only that part's header.
  common::Shared<models::PlayerStanding> standing;
};

}  // namespace support
