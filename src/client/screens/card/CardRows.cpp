/*
 * Draws the tiles that stand for cards: one in the collection, one in a suit's slot and one among
 * awarded fragments, along with the red dot for cards that can go up. `KnownDefineOf` and `CanUp`
 * carry the shared rules, so a tile, the dot and the card's view agree on what is shown and what
 * can rise. A `Refresh` stores what a later tap needs, and the tap then opens a view, shows a hint
 * or sends a wear request. Tiles don't listen for changes themselves; their owner refreshes them.
 */
#include "client/screens/card/CardRows.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/PropsCardManager.h"
#include "client/screens/card/CardPanel.h"
#include "client/screens/card/CardTexts.h"
#include "client/screens/card/UICardInfoView.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "common/config/DefineManager.h"
#include "engine/tween/NodeTweens.h"
#include "models/account/PlayerCurrencyHelper.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/ScoreManager.h"
#include "views/Bag.h"
#include "views/Card.h"

namespace client {

namespace {

// The name of the tier that unlocks a card: its score's, or, without one, its division's.
std::string UnlockTierName(const PropsCardDefine& define) {
  // A score below 1 means that no score unlocks the card, and the division's experience names the
  // tier instead.
  if (define.UnlockedScore >= 1) return ScoreManager::Instance().GetItem(define.UnlockedScore)->Name;
  return DivisionManager::Instance().GetItem(define.UnlockedDivisionExp)->Name;
}

}  // namespace

Shared<PropsCardDefine> KnownDefineOf(const PropsCard& card) {
  const DefineManager& defines = DefineManager::Instance();
  // The name is checked before the define is fetched, so an unknown card ends in a warning and
  // null.
  if (defines.IsDefine(card.DefineName())) return defines.GetDefine<PropsCardDefine>(card.DefineName());
  Logger::LogWarning("The card {0} has no define", card.DefineName());
  return nullptr;
}

bool UICardItem::CanUp(const PropsCard& card) {
  const auto me = PlayerManager::MyPlayer();
  // Checks the define without `KnownDefineOf`, which would log a warning; `UICardHint` asks about
  // the player's cards again and again, and an unknown one would fill the log.
  const auto define = DefineManager::Instance().IsDefine(card.DefineName()) ? card.Define() : nullptr;
  if (!me || !define) return false;
  const auto cost = card.LevelItem();
  // Without a level row there is no price or fragment count to meet, so the card can't go up.
  if (!cost) return false;
  // All four conditions must hold. With 8 fragments needed, an unlocked card at level 2 of 5
  // holding 10 passes if the price is covered; at level 5 it fails however many it holds.
  return PlayerCurrencyHelper::CheckCurrencyEnough(*me, cost->UpCurrencyType, cost->UpPrice) == EC::Success &&
         me->IsUnlockedPropsCard(card.DefineName()) && card.Level() < define->MaxLevel() &&
         card.FragmentCount() >= cost->UpFragmentCount;
}

void UICardItem::Refresh(const Shared<PropsCard>& card) {
  // Stored before the define is checked, so a tile may hold a card that it could not draw;
  // `OnClick` checks the define again for that reason.
  m_Card = card;
  const auto me = PlayerManager::MyPlayer();
  const auto define = card ? KnownDefineOf(*card) : nullptr;
  if (!me || !define) return;
  m_labName->Refresh(*define);
  m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::PropsCard, define->Icon));
  m_imgWear->SetActive(me->IsWearedPropsCard(card->DefineName(), me->CurrentPropsCardSuitIndex()));
  const auto cost = card->LevelItem();
  // Zero stands for a missing level row and keeps the divisor below out of the bar: 7 of 10
  // fragments gives progress 7 over 10, while a need of 0 gives 1 over 1.
  const int32_t needed = cost ? cost->UpFragmentCount : 0;
  m_labCount->SetText(Format("{0}/{1}", card->FragmentCount(), needed));
  // At the top level nothing more is needed, and the bar is full.
  m_sldCount->SetProgress(needed > 0 ? card->FragmentCount() : 1, needed > 0 ? needed : 1);
  m_imgMask->SetActive(!card->IsOwned());
  const bool unlocked = me->IsUnlockedPropsCard(card->DefineName());
  // Below level 1 the card is not yet composed. The level's place then tells either that it is in
  // the collection or which tier unlocks it, and the bar is hidden while it is locked.
  if (card->Level() < 1) {
    m_labLevel->SetText(unlocked ? Language::InCollection() : UnlockTierName(*define));
    m_sldCount->SetActive(unlocked);
    m_imagLock->SetActive(!unlocked);
  } else {
    m_labLevel->SetText(Language::CardLevel(card->Level()));
    m_imagLock->SetActive(false);
    m_sldCount->SetActive(true);
  }
  const bool up = CanUp(*card);
  m_imgArrowUp->SetActive(up);
  m_imgFillBar->Set("color", up ? m_colCanUp : m_colShort);
}

void UICardItem::OnClick() {
  if (!m_Card || !KnownDefineOf(*m_Card)) return;
  if (const auto view = UIViewManager::ShowView<UICardInfoView>()) view->Refresh(m_Card);
}

void UICardCarryItem::Refresh(const Shared<PropsCardDefine>& card, int32_t index, int32_t mode,
                              const Shared<PropsCard>& target, Ref<Node> bubbleTarget) {
  m_CardDefine = card;
  m_Index = index;
  m_CardCarryModel = mode;
  m_TargetCard = target;
  m_BubbleTarget = std::move(bubbleTarget);
  const auto me = PlayerManager::MyPlayer();
  // Without a player the slot counts as locked.
  const bool unlocked = me && me->IsUnlockedPropsCardSlot(index);
  // The effect marks a slot that is open and empty; a filled or locked slot goes without it.
  m_Effect->SetActive(!card && unlocked);
  m_labCardName->SetActive(static_cast<bool>(card));
  if (card) {
    m_labCardName->Refresh(*card);
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::PropsCard, card->Icon));
  } else {
    // An empty slot still gets a picture, one for open and one for locked, which replaces the card
    // left from the item's earlier use in the pool.
    m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::PropsCard, unlocked ? "Add" : "Lock"));
  }
  // In wear mode the animation runs on filled slots too, as long as they are unlocked.
  m_Ani->SetActive(unlocked && mode == ccmWear);
}

void UICardCarryItem::OnClick() {
  const auto me = PlayerManager::MyPlayer();
  if (!me) return;
  switch (m_CardCarryModel) {
    case ccmCard: {
      if (m_CardDefine) {
        // The slot knows the define alone, so the player's own record, with its level and
        // fragments, is looked up by name for the view.
        const auto card = me->PropsCards.Find(m_CardDefine->Name);
        if (!card) return;
        if (const auto view = UIViewManager::ShowView<UICardInfoView>()) view->Refresh(card);
      } else if (me->IsUnlockedPropsCardSlot(m_Index)) {
        // The bubble points at the bag's target node, or at the slot itself when the bag gave
        // none.
        UIBubbleHintView::ShowBubbleHint(m_BubbleTarget ? NodeRef(m_BubbleTarget) : NodeRef(GetNode()),
                                         Language::EmptyCarryCardHint());
      } else if (m_Index >= 0 && m_Index < PropsCardSlotUnlockCondition::Table().Count()) {
        const auto& row = PropsCardSlotUnlockCondition::Table()[m_Index];
        // The hint joins the score, the division and the VIP level that the row names; a negative
        // VIP level leaves the last part empty.
        HintUtility::ShowHint(
            Language::UnlockCarryCardHint(ScoreManager::Instance().GetItem(row.Score)->Name,
                                          DivisionManager::Instance().GetItem(row.DivisionExp)->Name,
                                          row.VipLevel >= 0 ? Language::VipLevelHint(row.VipLevel) : std::string()));
      }
      return;
    }
    case ccmWear: {
      if (!m_TargetCard) return;
      PropsCardManager& cards = PropsCardManager::Instance();
      // Either way the choice of a slot is over; what the wear brings is shown by the bags and the card's view, which
      // follow its answer.
      const auto chosen = [] { UIViewManager::HidView(views::UICardWearView); };
      Request(WhicheverScreen(), cards.OnWear,
              cards.Wear(m_TargetCard->DefineName(), me->CurrentPropsCardSuitIndex(), m_Index), chosen,
              [chosen](int32_t) { chosen(); });
      return;
    }
    case ccmRoom:
      UIViewManager::ShowView(views::UIBagView);
      return;
    default:
      return;
  }
}

// Set `Count` before calling this, since the label is written here and a later change to the count
// would not show.
void UIFragmentAwardItem::Refresh(const std::string& cardName) {
  m_cardName = cardName;
  const auto me = PlayerManager::MyPlayer();
  Shared<PropsCard> card = me ? me->PropsCards.Find(cardName) : nullptr;
  if (!card) {  // a card that the player has no record of yet shows as one not owned
    card = New<PropsCard>();
    card->DefineName.Set(cardName);
  }
  m_CardItem->Refresh(card);
  m_labCount->SetText(Format("x{0}", Count));
  m_imgLock->SetActive(false);
  // Starts from nothing each time so that a reused tile pops in again, reaching full size after
  // `_animaDuration`.
  GetNode().SetScale(0);
  Tweens::Scale(GetNode(), 1, _animaDuration);
}

// A red dot that lights while some card can be composed or upgraded.
class UICardHint : public Component {
  // Polls instead of listening, because readiness depends on currency and unlocks as well as on
  // the cards. The dot is a separate node, `m_Image`, so hiding it leaves this component running.
  void OnStarted() override { m_Timer.NowAndEvery(m_TimerInterval, this, &UICardHint::OnTick); }

  void OnTick() {
    const auto me = PlayerManager::MyPlayer();
    // Without a player the dot keeps its last state until a later tick.
    if (!me) return;
    bool lit = false;
    for (const auto& card : me->PropsCards.Values()) {
      if (UICardItem::CanUp(*card) && me->IsUnlockedPropsCard(card->DefineName())) {
        lit = true;
        break;
      }
    }
    m_Image->SetActive(lit);
  }

  Ref<Node> m_Image;
  int m_TimerInterval = 2000;
  Timer m_Timer;
};

COMPONENT(UICardName, m_labName);
COMPONENT(UICardItem, m_labName, m_imgIcon, m_labLevel, m_labCount, m_sldCount, m_imagLock, m_imgWear, m_imgMask,
          m_imgArrowUp, m_imgFillBar, m_colCanUp, m_colShort, OnClick);
COMPONENT(UICardCarryItem, m_labCardName, m_imgIcon, m_Ani, m_Effect, OnClick);
COMPONENT(UIFragmentAwardItem, m_CardItem, m_labCount, m_imgLock, _animaDuration);
COMPONENT(UICardHint, m_Image, m_TimerInterval);

}  // namespace client
