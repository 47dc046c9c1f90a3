#include "client/ui/Views.h"
#include "client/widgets/player/PlayerWidget.h"
#include "models/player/Player.h"
#include "models/social/mail/Mail.h"

namespace client {

// The dot on the mail button, lit while any mail is unread, expired ones too. It follows the box instead of polling it.
class UINewMailHint : public PlayerWidget {
 public:
  UINewMailHint() : PlayerWidget({}, true) {}

 private:
  void Follow(Player& me, Subscriptions& following) override {
    following.Add(me.Mails.OnAdd, this, &UINewMailHint::Redraw);
    following.Add(me.Mails.OnRemove, this, &UINewMailHint::Redraw);
    following.Add(me.Mails.OnItemChanged, this, &UINewMailHint::Redraw);
  }

  void ShowMine(Player& me) override { mailBtnHint->SetActive(me.GetMailCountByState(MailState::Unread) > 0); }

  Ref<Node> mailBtnHint;
};

COMPONENT(UINewMailHint, mailBtnHint);

}  // namespace client
