// The signed-in player's user id, which others type to find him.

#include "client/ui/Views.h"
#include "client/widgets/player/PlayerWidget.h"
#include "models/player/Player.h"

namespace client {

// Shows the id as a plain number, and follows whoever signs in while it shows.
class MyUserId : public PlayerWidget {
 public:
  MyUserId() : PlayerWidget({}, true) {}

 private:
  void ShowMine(Player& me) override { m_label->SetNumber(me.UserId()); }

  Ref<Label> m_label;
};

COMPONENT(MyUserId, m_label);

}  // namespace client
