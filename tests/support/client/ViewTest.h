#pragma once

#include "client/ui/views/UIViewManager.h"
#include "models/player/Player.h"
#include "support/engine/SceneTest.h"
#include "support/models/ShippedTables.h"

namespace support {

// The view framework on the real layouts, texts and tables, with no server, and no player until one signs in.
class ViewTest : public SceneTest {
 protected:
  // `replacements` stand in for shipped tables, by file name.
  explicit ViewTest(std::map<std::string, std::string> replacements = {});
  ~ViewTest() override;

  static constexpr int32_t Me = 10001;

  // Signs the record in as the player, with the id `Me`, until the test ends or another signs in.
  void SignIn(common::Shared<models::Player> record = common::New<models::Player>());

  // Shows the view, and lets its opening complete.
  template <class View = client::UIBaseView>
  View& Open(const std::string& name) {
    return Settled(*client::UIViewManager::ShowView<View>(client::ViewName(name)));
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

  ShippedTables tables;
  std::vector<std::string> toasts;
  common::Shared<models::Player> player;  // who signed in last
};

}  // namespace support
