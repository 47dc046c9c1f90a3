#pragma once

#include "client/ui/Views.h"
#include "common/timers/Timer.h"
#include "models/economy/drops/Box.h"
#include "models/economy/props/PropsCard.h"

namespace client {

class BoxCountDown;
class CurrencyIcon;

// Shows what an opened box held: its award, or the view of the card fragments that it gave. The requests that open a
// box show it with their answer.
void ShowOpenedBox(int64_t boxId, const Shared<BoxAwardDefine>& award,
                   const List<Shared<PropsCardFragmentDefine>>& fragments);

// One box up close, with every way to open it that its state allows, and the way to throw it away.
class UIOpenBoxView : public UIBaseView {
 public:
  static void ShowOpenBoxView(const Shared<Box>& box);

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoCloseStart() override;

  void RefreshBox(const Shared<Box>& box);
  void CheckHalfOrAll();
  // At each whole second of the server's clock while a box unlocks: its time, its price and the state of the others.
  void OnTick();

  void OnClickUnlock();
  void OnClickDestroyBox();
  void OnClickOpenBoxByAd();
  void OnClickWatchAdHalf();
  void OnClickOpenNow();
  void OnClickOpenVipView();
  void Open();

  std::string m_SA;  // the atlas of the boxes' pictures
  Ref<Image> m_imgBox;
  Ref<Label> m_BoxDisplayName, m_BoxDescription, m_RemainingUnlockTime, m_RemoveBoxCost;
  Ref<BoxCountDown> m_BoxCountDown;
  Ref<Label> m_labCost;
  Ref<CurrencyIcon> m_ciDestroy, m_ciOpenNow, m_ciOpenNowVIP;
  Ref<Node> m_pnlHalf, m_pnlAll, m_pnlUnlock, m_pnlOpenNow, m_pnlDestroy, m_pnlAd;
  Ref<Label> m_ConfrimText, m_labVIPDiscount, m_labVIPPrice;
  Ref<Node> m_pnlOpenNowVip;

  Shared<Box> m_Box;
  std::string m_price;  // what the open-now question quotes
  Timer m_nextSecond;
};

}  // namespace client
