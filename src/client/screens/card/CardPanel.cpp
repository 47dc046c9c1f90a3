/*
 * Shows the player's card collection and the slots of the current suit, and redraws both when the
 * server answers or the player's records change. Handlers are gathered in `m_following` between
 * `Init` and `Clear`, and a redraw starts again from the player's data instead of patching tiles.
 * The panel rebuilds its sorted tiles and then refreshes the bag without a target. The bag hands
 * its target card down to the slots, where a tap in wear mode uses it. A tap on a suit toggle goes
 * out as a request, and the slots follow once the change succeeds.
 */
#include "client/screens/card/CardPanel.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/PropsCardManager.h"
#include "client/ui/dialogs/Requests.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/player/Player.h"

namespace client {

void UICardCarryBag::Init() {
  PropsCardManager& cards = PropsCardManager::Instance();
  // The slots are redrawn for the new suit with the target kept, so a card waiting to be worn can
  // still go into the suit just chosen.
  m_following.Add(cards.OnSetCurrentSuitIndex, this, [this](int32_t errorCode) {
    if (errorCode == EC::Success) RefreshCarryItem(PlayerManager::MyPlayer()->CurrentPropsCardSuitIndex(), m_target);
  });
  // A completed wear uses up the target: with null, a further tap on a slot in wear mode returns
  // at once.
  m_following.Add(cards.OnWear, this, [this](int32_t errorCode) {
    if (errorCode == EC::Success) Refresh(nullptr);
  });
  m_following.Add(cards.OnUnwear, this, [this](int32_t errorCode) {
    if (errorCode == EC::Success) Refresh(nullptr);
  });
  if (const auto me = PlayerManager::MyPlayer()) {
    m_following.Add(me->PropsCards.OnItemChanged, this, [this] { Refresh(nullptr); });
    // A suit's slots change by synchronisation too, as when a wear is answered.
    m_following.Add(me->PropsCardSuits.OnItemChanged, this, [this] { Refresh(m_target); });
  }
}

// Counterpart of `Init`: after it no event redraws the bag, the slots are back in the pool and the
// target card is released.
void UICardCarryBag::Clear() {
  m_following.Clear();
  m_ItemRoot.CleanPool();
  m_target = nullptr;
}

void UICardCarryBag::Refresh(const Shared<PropsCard>& target) {
  const auto me = PlayerManager::MyPlayer();
  if (!me) return;
  // The target is kept because later redraws, after a suit change or a synchronised slot, have to
  // pass it to the new slot items.
  m_target = target;
  ShowCurrentSuit();
  RefreshCarryItem(me->CurrentPropsCardSuitIndex(), target);
}

void UICardCarryBag::ShowCurrentSuit() {
  const int32_t current = PlayerManager::MyPlayer()->CurrentPropsCardSuitIndex();
  // While this flag is set `ChooseSuit` returns at once, so moving the toggles from code can't
  // send a request.
  m_bInit = true;
  for (size_t index = 0; index < m_togSuits.size(); ++index)
    m_togSuits[index]->SetIsOnWithoutNotify(static_cast<int32_t>(index) == current);
  m_bInit = false;
}

// Empties the slots before looking for the suit, so a missing player or suit leaves an empty bag
// instead of the previous suit's cards.
void UICardCarryBag::RefreshCarryItem(int32_t suitIndex, const Shared<PropsCard>& target) {
  m_ItemRoot.CleanPool();
  const auto me = PlayerManager::MyPlayer();
  const auto suit = me ? me->PropsCardSuits.Find(suitIndex) : nullptr;
  if (!suit) return;
  suit->ForeachSlots([&](const std::string& name, int32_t index) {
    // The define stays null both for an empty slot and for a card name without a define; the
    // latter is logged and then drawn like an empty slot.
    Shared<PropsCardDefine> define;
    if (!name.empty()) {
      define = DefineManager::Instance().IsDefine(name) ? DefineManager::Instance().GetDefine<PropsCardDefine>(name)
                                                        : nullptr;
      if (!define) Logger::LogWarning("A suit holds the card {0}, which has no define", name);
    }
    UICardCarryItem& item = m_ItemRoot.GetPoolObj();
    item.GetNode().SetName(Format("slot{0}", index));
    item.GetNode().SetScale(1);
    item.Refresh(define, index, m_CardCarryModel, target, m_BubbleTarget);
    return true;
  });
}

void UICardCarryBag::ChooseSuit(int32_t index, bool on) {
  // A toggle going off carries no choice; the one going on names the suit.
  if (m_bInit || !on) return;
  PropsCardManager& cards = PropsCardManager::Instance();
  // A refused change puts the toggles back on the suit whose slots are shown, so that a card is never worn into a suit
  // that the player does not see.
  if (!Request(
          EnabledScope(), cards.OnSetCurrentSuitIndex, cards.SetCurrentSuitIndex(index), [] {},
          [this](int32_t) { ShowCurrentSuit(); }))
    ShowCurrentSuit();
}

void UICardPanel::Init() {
  PropsCardManager& cards = PropsCardManager::Instance();
  // These three redraw on any answer, refused or not, while a change of suit redraws on success
  // alone.
  m_following.Add(cards.OnUpLevel, this, [this] { RefreshView(); });
  m_following.Add(cards.OnWear, this, [this] { RefreshView(); });
  m_following.Add(cards.OnUnwear, this, [this] { RefreshView(); });
  m_following.Add(cards.OnSetCurrentSuitIndex, this, [this](int32_t errorCode) {
    if (errorCode == EC::Success) RefreshView();
  });
  if (const auto me = PlayerManager::MyPlayer())
    m_following.Add(me->PropsCards.OnItemChanged, this, [this] { RefreshView(); });
  m_CarryBag->Init();
}

void UICardPanel::Clear() {
  m_following.Clear();
  m_HaveItemRoot.CleanPool();
  m_CarryBag->Clear();
}

void UICardPanel::RefreshView() {
  m_HaveItemRoot.Rebuild(GetCardList(), [](UICardItem& item, const Shared<PropsCard>& card) {
    item.GetNode().SetName(card->DefineName());  // a tile is known by its card
    item.GetNode().SetScale(1);
    item.Refresh(card);
  });
  // The bag comes along because a wear or a level changes both halves; null means the panel never
  // offers a card to wear.
  m_CarryBag->Refresh(nullptr);
}

// Both cards need a define, which `GetCardList` ensures by filtering first. The larger `Type`
// value wins whatever the levels: type 3 at level 1 goes before type 2 at level 9. Equal type and
// level give false both ways, as a sort requires.
bool UICardPanel::SortCard(const PropsCard& left, const PropsCard& right) {
  const auto leftType = left.Define()->Type, rightType = right.Define()->Type;
  if (leftType != rightType) return leftType > rightType;
  return left.Level() > right.Level();
}

std::vector<Shared<PropsCard>> UICardPanel::GetCardList() {
  std::vector<Shared<PropsCard>> cards;
  const auto me = PlayerManager::MyPlayer();
  if (!me) return cards;
  for (const auto& card : me->PropsCards.Values())
    if (KnownDefineOf(*card)) cards.push_back(card);
  // The sort is stable, so cards that tie keep the order of the player's collection and tiles
  // don't swap places between redraws.
  std::ranges::stable_sort(cards, [](const Shared<PropsCard>& left, const Shared<PropsCard>& right) {
    if (left->IsOwned() != right->IsOwned()) return left->IsOwned();
    // Readiness counts among cards not owned; an owned card that can go up gets no preference over
    // other owned ones.
    if (!left->IsOwned()) {
      const bool leftUp = UICardItem::CanUp(*left), rightUp = UICardItem::CanUp(*right);
      if (leftUp != rightUp) return leftUp;
    }
    return SortCard(*left, *right);
  });
  return cards;
}

bool UICardPanel::Hint() {
  const auto me = PlayerManager::MyPlayer();
  if (!me) return false;
  return std::ranges::any_of(me->PropsCards.Values(), [](const auto& card) { return UICardItem::CanUp(*card); });
}

// Drives a carry bag that no view of this folder owns, as the room's: it shows the current suit while it is shown.
class UICardCarryBagOnScreen : public Component {
  // Puts the bag through the same order that a view would: handlers first, then the first drawing.
  // Disabling the node undoes both.
  void OnEnabled() override {
    if (const auto bag = GetComponent<UICardCarryBag>()) {
      bag->Init();
      bag->Refresh(nullptr);
    }
  }
  void OnDisabled() override {
    if (const auto bag = GetComponent<UICardCarryBag>()) bag->Clear();
  }
};

COMPONENT(UICardCarryBagOnScreen);
COMPONENT(UICardCarryBag, m_togSuits, m_ItemRoot, m_BubbleTarget, m_CardCarryModel, OnToggleChange1, OnToggleChange2,
          OnToggleChange3);
COMPONENT(UICardPanel, m_CarryBag, m_HaveItemRoot);

}  // namespace client
