// Drawing card packs, and the fragments that a draw gives.

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/PropsCardManager.h"
#include "client/screens/card/CardRows.h"
#include "client/screens/card/CardTexts.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "client/widgets/currency/Balances.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "models/economy/props/Props.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"
#include "views/Card.h"

namespace client {

// The price of one pack.
class UISlotCost : public Component {
 public:
  // The icon and the number come from the same pack, so a price is not shown beside another pack's
  // currency.
  void Refresh(const PropsPackageDrawing& pack) {
    m_CT->SetType(pack.CurrencyType);
    m_labCount->SetNumber(pack.Price);
  }

 private:
  Ref<CurrencyIcon> m_CT;
  Ref<Label> m_labCount;
};

// The fragments of one draw, a tile for each card in the order that the cards first came; a box that holds fragments
// shows them here too (`ShowFragmentAward`).
class UIFragmentAwardView : public UIBaseView {
 public:
  // Tallies the fragments by the card they compose. The old tiles go first, so that counts start
  // afresh: fragments for cards A, B, A give A a count of 2 and then B a count of 1. Null
  // fragments are skipped, and so is one whose card has no define, after a warning.
  void SetData(const List<Shared<PropsCardFragmentDefine>>& fragments) {
    m_ItemRoot.CleanPool();
    for (const auto& fragment : fragments) {
      if (!fragment) continue;
      if (!DefineManager::Instance().IsDefine(fragment->ComposedCard)) {
        Logger::LogWarning("The fragment {0} composes {1}, which has no define", fragment->Name,
                           fragment->ComposedCard);
        continue;
      }
      UIFragmentAwardItem* item = GetResultItem(fragment->ComposedCard);
      if (!item) {
        // A tile from the pool may still carry the count of an earlier award, so it starts from
        // zero here and the line below the branch counts this fragment.
        item = &m_ItemRoot.GetPoolObj();
        item->Count = 0;
      }
      ++item->Count;
      item->Refresh(fragment->ComposedCard);
    }
  }

  // Searches the tiles now on display. Null means that the card has no tile yet, and `SetData`
  // then takes one from the pool.
  UIFragmentAwardItem* GetResultItem(const std::string& cardName) const {
    for (const auto& item : m_ItemRoot.DisplayItems())
      if (item->CardName() == cardName) return item.Get();
    return nullptr;
  }

 private:
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_ItemRoot.CleanPool();
  }

  PooledRows<UIFragmentAwardItem> m_ItemRoot;
};

// The three packs: each is drawn for free, with a ticket of its kind, or for its price, which is asked first.
class UISlotCardView : public UIBaseView {
  // Puts the resting look back. Closing stops the timer whose callback would have hidden the
  // effect and brought the button back, so a show cut short is undone here at the next opening.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_drawing = false;
    m_effectEnd.Stop();
    for (const auto& effect : m_Effects) effect->SetActive(false);
    for (const auto& button : m_slotBtnCards) button->SetActive(true);
    for (const auto& idle : m_CardEffects) idle->SetActive(true);
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // The count-down moves by the second; the rest follows the player.
    PollWhileOpen(500, this, &UISlotCardView::RefreshView);
  }

  // A show cut short by closing sends nothing.
  void DoCloseStart() override {
    m_effectEnd.Stop();
    m_drawing = false;
    UIBaseView::DoCloseStart();
  }

  // Besides showing prices and tickets, this decides how a tap is handled: `Draw` reads whether a
  // cost node is active to tell a paid draw from a free one.
  void RefreshView() {
    const auto me = PlayerManager::MyPlayer();
    if (!me) return;
    for (const auto& [type, pack] : PropsCardManager::Instance().Drawings) {
      // Pack types count from 1, so type 1 uses index 0. A type of 0 would wrap to a huge index,
      // which the bounds check below turns away.
      const auto j = static_cast<size_t>(type) - 1;
      if (pack && j < m_Costs.size()) m_Costs[j]->Refresh(*pack);
    }
    // The three lists are walked together, so the shortest one sets the end.
    for (size_t j = 0; j < m_PropCounts.size() && j < m_Costs.size() && j < m_imgSmallIcons.size(); ++j) {
      const int32_t count = m_PropCounts[j]->GetCount();
      Node& cost = m_Costs[j]->GetNode();
      Node& icon = *m_imgSmallIcons[j];
      // While the first pack has free draws left, the cool-down rules. With no cool-down the free
      // labels show and both ticket and price hide; during it, the count-down shows with the
      // ticket icon if one is held, or else with the price.
      if (j == 0 && me->ChaseFreeDrawTimes() != 0) {
        const bool cd = me->InChaseFreeDrawCd();
        m_labFreeCount->SetNumber(me->ChaseFreeDrawTimes());
        m_labFreeCountDown->SetActive(cd);
        m_labFreeOpen->SetActive(!cd);
        icon.SetActive(count >= 1 && cd);
        cost.SetActive(count == 0 && cd);
        m_labFreeCount->SetActive(!cd);
        if (cd) {
          m_labFreeCountDown->SetText(TimeSpanExtensions::ToStringWithUnit(
              TimeSpan::FromSeconds(static_cast<double>(me->ChaseFreeDrawCdRemainingTime())), true));
        }
        continue;
      }
      // The free draws are used up: their labels hide, and the first pack then follows the same
      // ticket-or-price rule as the others.
      if (j == 0) {
        m_labFreeCount->SetActive(false);
        m_labFreeCountDown->SetActive(false);
        m_labFreeOpen->SetActive(false);
      }
      icon.SetActive(count > 0);
      cost.SetActive(count == 0);
    }
  }

  void OnClickZhuDian() { Draw(PropsPackageType::Chase); }
  void OnClickLingTong() { Draw(PropsPackageType::Smart); }
  void OnClickXingChi() { Draw(PropsPackageType::Speed); }

  // A free draw or a ticket goes at once, and the server checks it; a price is asked first, and checked here too.
  void Draw(PropsPackageType type) {
    const auto pack = PropsCardManager::Instance().Drawings.GetOrDefault(type);
    const auto j = static_cast<size_t>(type) - 1;
    // The `m_drawing` test keeps a second draw from starting while a show is running.
    if (!pack || j >= m_Costs.size() || m_drawing) return;
    // A hidden price means that a free draw or a ticket is at hand, as `RefreshView` last found
    // it.
    if (!m_Costs[j]->ActiveSelf()) return ShowEffect(type);
    ConfirmDialogView::Confirm(Language::SlotCostHint(pack->Price, CurrencyIcon::GetText(pack->CurrencyType)),
                               Bind(this, [this, type](bool confirmed) {
                                 if (!confirmed) return;
                                 // Checked after the player has answered, because the balance may
                                 // have changed while the question was open.
                                 const int32_t check = PropsCardManager::Instance().DrawCheck(type);
                                 if (check != EC::Success) return HintUtility::ShowHintAtErrorCode(check);
                                 ShowEffect(type);
                               }));
  }

  // Runs the show first and sends the draw only when the timer fires. The index is checked against
  // all three lists, as the callback uses it on each of them again.
  void ShowEffect(PropsPackageType type) {
    const auto j = static_cast<size_t>(type) - 1;
    if (j >= m_Effects.size() || j >= m_slotBtnCards.size() || j >= m_CardEffects.size()) return;
    m_drawing = true;
    m_Effects[j]->SetActive(true);
    m_CardEffects[j]->SetActive(false);
    m_slotBtnCards[j]->SetActive(false);
    UISound::PlayOneShot("Art/Sound/Shuffle");
    // The duration is in seconds and the timer takes milliseconds: 0.8 becomes 800.
    m_effectEnd.After(static_cast<int64_t>(m_effectDuration * 1000), this, [this, type, j] {
      m_drawing = false;
      PropsCardManager& cards = PropsCardManager::Instance();
      Request(cards.OnDraw, cards.Draw(type), [](const List<Shared<PropsCardFragmentDefine>>& fragments) {
        UISound::PlayOneShot("Art/Sound/Award");
        ShowFragmentAward(fragments);
      });
      m_Effects[j]->SetActive(false);
      m_CardEffects[j]->SetActive(true);
      m_slotBtnCards[j]->SetActive(true);
    });
  }

  void OnClickHelp(const std::string& value) {
    // Text that is no number reads as 0, which the range check refuses. Packs count from 1, so "2"
    // points the bubble at the button with index 1.
    const int package = std::atoi(value.c_str());
    const auto pack = PropsCardManager::Instance().Drawings.GetOrDefault(static_cast<PropsPackageType>(package));
    if (!pack || package < 1 || static_cast<size_t>(package) > m_slotBtnCards.size()) return;
    UIBubbleHintView::ShowBubbleHint(m_slotBtnCards[package - 1], pack->Help);
  }

  std::vector<Ref<UISlotCost>> m_Costs;  // by pack, from the first
  std::vector<Ref<PropCountLabel>> m_PropCounts;
  std::vector<Ref<Node>> m_imgSmallIcons;  // what shows while tickets are held
  // The three free labels belong to the first pack alone.
  Ref<Node> m_labFreeOpen;
  Ref<Label> m_labFreeCount;
  Ref<Label> m_labFreeCountDown;
  float m_effectDuration = 0.8f;
  // This list and the two after it share one index, the pack's type less one.
  std::vector<Ref<Node>> m_slotBtnCards;
  std::vector<Ref<Node>> m_Effects;
  std::vector<Ref<Node>> m_CardEffects;
  // True from the start of a show until its timer fires, or until the view closes or is reset.
  bool m_drawing = false;
  Timer m_effectEnd;
};

// How many packs can be drawn without paying: the tickets held, and a free draw when one is ready.
class UISlotFreeHint : public Component {
  void OnStarted() override { m_Timer.NowAndEvery(m_TimerInterval, this, &UISlotFreeHint::OnTick); }

  void OnTick() {
    const auto me = PlayerManager::MyPlayer();
    if (!me) return;
    const bool freeReady = !me->InChaseFreeDrawCd() && me->ChaseFreeDrawTimes() > 0;
    // For example, 2 tickets of the first kind, none of the second, 3 of the third and a ready
    // free draw make 6. However many free draws are left, they add 1 at most.
    const int32_t total = PacksOf(*me, STRPackageProp1) + PacksOf(*me, STRPackageProp2) + (freeReady ? 1 : 0) +
                          PacksOf(*me, STRPackageProp3);
    m_Image->SetActive(total > 0);
    m_Label->Set("text", total > 0 ? std::to_string(total) : std::string());
  }

  // A prop that the player has no record of counts as zero.
  static int32_t PacksOf(const Player& me, const std::string& props) {
    const auto record = me.GetPropsRecord(props);
    return record ? record->Count() : 0;
  }

  int m_TimerInterval = 2000;
  Ref<Node> m_Image;
  Ref<Node> m_Label;  // a red dot's count
  std::string STRPackageProp1;
  std::string STRPackageProp2;
  std::string STRPackageProp3;
  Timer m_Timer;
};

COMPONENT(UISlotCost, m_CT, m_labCount);
void ShowFragmentAward(const List<Shared<PropsCardFragmentDefine>>& fragments) {
  UIViewManager::ShowFilled<UIFragmentAwardView>(fragments);
}

COMPONENT(UIFragmentAwardView, m_ItemRoot);
COMPONENT(UISlotCardView, m_Costs, m_PropCounts, m_imgSmallIcons, m_labFreeOpen, m_labFreeCount, m_labFreeCountDown,
          m_effectDuration, m_slotBtnCards, m_Effects, m_CardEffects, OnClickZhuDian, OnClickLingTong, OnClickXingChi,
          OnClickHelp);
COMPONENT(UISlotFreeHint, m_TimerInterval, m_Image, m_Label, STRPackageProp1, STRPackageProp2, STRPackageProp3);

}  // namespace client
