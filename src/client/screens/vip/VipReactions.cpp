// What a membership bought comes to, whichever screen is open; and the lobby's ways into the VIP screens.

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "client/screens/vip/VipViews.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/widgets/currency/ShopRules.h"
#include "common/timers/Timer.h"
#include "models/account/PlayerStanding.h"
#include "models/player/Hint.h"
#include "views/VIP.h"

namespace client {

// The server marks every membership bought with a new hint, once its growth and end have arrived: it is greeted then.
class VipReactions : public Reactions<VipReactions> {
 public:
  void Start() {
    Follow(PlayerManager::Instance().OnMyPlayerChanged, &VipReactions::FollowHints);
    FollowHints();
  }

 private:
  void FollowHints() {
    m_hints.Clear();
    if (const auto& me = PlayerManager::MyStanding()) m_hints.Add(me->Hints.OnAdd, this, &VipReactions::OnAddHint);
  }

  void OnAddHint(const int32_t& type, const Shared<Hint>&) {
    if (type != static_cast<int32_t>(HintType::PlayerVipRenew)) return;
    if (const auto view = UIViewManager::ShowView(views::UIVIPBuySuccessView)) view->CustomAction("BuySucess");
  }

  Subscriptions m_hints;
};

REACTIONS(VipReactions);

// The lobby's VIP button, while the service is on.
class VipEntrance : public Component {
  void OnEnabled() override { GetNode().SetActive(SwitchHelper::SwitchIsOn(SwitchNames::VIPService)); }
  void OnClick() { ShopRules::ShowPage(views::UIVIPView, UIVIPView::PAGE_MY_SERVICE); }
};

// The lobby's buttons of the two offers, shown while the offer is open. It hides itself, so it keeps a timer.
class VipOfferEntrance : public Component {
  void OnStarted() override {
    m_Timer.NowAndEvery(m_TimerInterval, this, [this] { GetNode().SetActive(IsOpen()); });
  }

  bool IsOpen() const {
    if (views::UIVIPFirstPayView == m_offer) return UIFirstPayView::InVIPFirstPayDay();
    return UIVIPRenewView::InVIPRenewDay(UIVIPRenewView::VIPRenewType::vrtBoth);
  }

  void OnClick() {
    if (views::UIVIPFirstPayView == m_offer)
      UIFirstPayView::ShowVIPFirstPay(false);
    else
      UIVIPRenewView::ShowVIPRenew(false);
  }

  std::string m_offer;
  int m_TimerInterval = 2000;
  Timer m_Timer;
};

COMPONENT(VipEntrance, OnClick);
COMPONENT(VipOfferEntrance, m_offer, m_TimerInterval, OnClick);

}  // namespace client
