#pragma once

#include "client/screens/card/CardRows.h"
#include "client/ui/binding/PooledRows.h"

namespace client {

// The suits of cards: a toggle for each, and the slots of the current one. Its owner calls `Init` as it opens, then a
// refresh, and `Clear` as it closes.
class UICardCarryBag : public Component {
 public:
  void Init();
  void Clear();
  // With the card that a tap on a slot wears, or null.
  void Refresh(const Shared<PropsCard>& target);
  void RefreshCarryItem(int32_t suitIndex, const Shared<PropsCard>& target);

 private:
  void OnToggleChange1(bool on) { ChooseSuit(0, on); }
  void OnToggleChange2(bool on) { ChooseSuit(1, on); }
  void OnToggleChange3(bool on) { ChooseSuit(2, on); }
  void ChooseSuit(int32_t index, bool on);
  // Puts the toggles where the player's current suit is, without telling anyone.
  void ShowCurrentSuit();

  std::vector<Ref<Toggle>> m_togSuits;
  PooledRows<UICardCarryItem> m_ItemRoot;
  Ref<Node> m_BubbleTarget;
  int32_t m_CardCarryModel = UICardCarryItem::ccmCard;
  bool m_bInit = false;
  Shared<PropsCard> m_target;
  Subscriptions m_following;
};

// Every card of the player, in the order of the collection, over the carry bag of the current suit.
class UICardPanel : public Component {
 public:
  void Init();
  void Clear();
  void RefreshView();

  // Owned cards first; of the others, those that can be composed now; then the rarer, then the higher. Cards whose
  // define is missing are left out.
  static std::vector<Shared<PropsCard>> GetCardList();
  // Whether `left` goes before `right` among cards of the same standing.
  static bool SortCard(const PropsCard& left, const PropsCard& right);
  // Whether some card can be composed or upgraded now.
  static bool Hint();

 private:
  Ref<UICardCarryBag> m_CarryBag;
  PooledRows<UICardItem> m_HaveItemRoot;
  Subscriptions m_following;
};

}  // namespace client
