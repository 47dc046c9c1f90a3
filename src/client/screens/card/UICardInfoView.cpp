/*
 * Shows one card in full and lets the player browse, wear, take off, compose or upgrade it.
 * `Refresh` is the centre: buttons, answers and synchronised changes lead back to it, and it
 * derives the whole view from the card's record. The view keeps its own sorted list of cards for
 * browsing, taken at opening and again when a card changes. The wear view and the collection view
 * at the end are thin shells that drive a carry bag or a card panel through `Init` and `Clear` as
 * they open and close.
 */
#include "client/screens/card/UICardInfoView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/PropsCardManager.h"
#include "client/screens/card/CardPanel.h"
#include "client/screens/card/CardTexts.h"
#include "client/screens/guide/GuideSteps.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/ScoreManager.h"
#include "views/Card.h"

namespace client {

void UICardInfoView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  // With no card the handlers and buttons do nothing until the opener calls `Refresh` with one.
  m_Card = nullptr;
  m_List.clear();
  m_ClickCount = 1;  // so that the first tap on the preview shows the top level
  // Closing stops the timer that would have put the effects out, so they are hidden here for the
  // next opening.
  _frontEffect->SetActive(false);
  _backEffect->SetActive(false);
  m_effectEnd.Stop();
}

void UICardInfoView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  PropsCardManager& cards = PropsCardManager::Instance();
  // The answer carries no card, so the one on show is drawn again; the test for null covers an
  // answer that arrives before the opener has passed a card.
  WhileOpen(cards.OnWear, this, [this](int32_t errorCode) {
    if (errorCode == EC::Success && m_Card) Refresh(m_Card);
  });
  WhileOpen(cards.OnUnwear, this, [this] {
    if (m_Card) Refresh(m_Card);
  });
  if (const auto me = PlayerManager::MyPlayer()) {
    WhileOpen(me->PropsCards.OnItemChanged, this, [this] {
      if (!m_Card) return;
      // The list is sorted anew before the redraw, because a new level or a composed card moves
      // the card's place and `Browse` steps from that place.
      m_List = UICardPanel::GetCardList();
      Refresh(m_Card);
    });
    WhileOpen(me->PropsCardSuits.OnItemChanged, this, [this] {
      if (m_Card) Refresh(m_Card);
    });
  }
  m_List = UICardPanel::GetCardList();
  ReportGuideSteps(GetNode());
}

void UICardInfoView::DoCloseStart() {
  m_List.clear();
  m_effectEnd.Stop();
  UIBaseView::DoCloseStart();
}

void UICardInfoView::OnChangedToTop() { ReportGuideSteps(GetNode()); }

// Compares names instead of pointers, so a card is found even if the list holds another object for
// it. Gives -1 when the card is absent.
int32_t UICardInfoView::GetIndexInList(const PropsCard& card) const {
  for (size_t index = 0; index < m_List.size(); ++index)
    if (m_List[index]->DefineName() == card.DefineName()) return static_cast<int32_t>(index);
  return -1;
}

void UICardInfoView::Refresh(const Shared<PropsCard>& card) {
  const auto me = PlayerManager::MyPlayer();
  const auto define = card ? KnownDefineOf(*card) : nullptr;
  // Leaves early before `m_Card` is set, so a card without a define leaves the previous one on
  // show and in use by the buttons.
  if (!me || !define) return;
  m_Card = card;
  // Remembered so that the use button acts on the same suit that its text was worked out for.
  m_SuitIndex = me->CurrentPropsCardSuitIndex();
  m_labName->Refresh(*define);
  m_imgIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::PropsCard, define->Icon));
  m_imgPropPreview->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::PropsCard, define->PreviewImage));
  m_labDesc->SetText(define->Description);
  const int32_t maxLevel = define->MaxLevel();
  m_labLevel->SetText(Format("{0}/{1}", GetLevel(), maxLevel));

  const bool unlocked = me->IsUnlockedPropsCard(card->DefineName());
  const bool up = UICardItem::CanUp(*card);
  m_imgUp->SetActive(up);
  m_imgFillBar->Set("color", up ? m_colCanUp : m_colShort);
  m_labLock->SetActive(!unlocked);
  if (!unlocked) {
    // The same choice as on the collection's tile: a score below 1 means that the division unlocks
    // the card.
    m_labLock->SetText(define->UnlockedScore < 1
                           ? Language::DivUnlock(DivisionManager::Instance().GetItem(define->UnlockedDivisionExp)->Name)
                           : Language::ScoreUnlock(ScoreManager::Instance().GetItem(define->UnlockedScore)->Name));
  }

  const auto cost = card->LevelItem();
  const int32_t needed = cost ? cost->UpFragmentCount : 0;
  const bool belowTop = GetLevel() < maxLevel;
  // The button goes by unlock and level alone. It stays visible with too few fragments, since the
  // tap then leads to the packs.
  m_btnUp->SetActive(unlocked && belowTop);
  // Three texts share this button. With 10 fragments needed, 4 give `Get`; 12 give `Upgrade` for
  // an owned card, and for one not yet owned the branch below replaces that with `Compose`.
  m_labUp->SetText(card->FragmentCount() < needed ? Language::Get() : Language::Upgrade());
  if (card->IsOwned()) {
    m_btnUse->SetActive(true);
    const bool worn = me->IsWearedPropsCard(card->DefineName(), m_SuitIndex);
    m_labUse->SetText(worn ? Language::TakeOff() : Language::Use());
    m_btnUse->Set("color", worn ? m_colTakeOff : m_colUse);
  } else {
    // A card that is not owned can't be worn, so the button goes.
    m_btnUse->SetActive(false);
    if (card->FragmentCount() >= needed) m_labUp->SetText(Language::Compose());
  }
  m_labCount->SetText(Format("{0}/{1}", card->FragmentCount(), needed));
  // At the top level nothing more is needed, and the bar is full.
  m_sldCount->SetProgress(needed > 0 ? card->FragmentCount() : 1, needed > 0 ? needed : 1);
  m_labUpMoneyCount->SetNumber(cost ? cost->UpPrice : 0);
  // Without a level row the icon keeps its last currency, which does not show at the top level
  // because the icon is hidden there.
  if (cost) m_imgUpMoneyIcon->SetType(cost->UpCurrencyType);
  m_imgUpMoneyIcon->SetActive(belowTop);
  // The parent is hidden so that whatever frames the price disappears together with the number.
  m_labUpMoneyCount->GetNode().Parent()->SetActive(belowTop);

  if (const auto skill = card->SkillDefine())
    SetSkillData(*skill, m_colNormal);
  else
    Logger::LogWarning("SkillDefine is null:{0}", define->DisplayName);
}

// Used for the card's own level in the normal colour and for the top level in the preview colour,
// so the colour tells which one is on show. A line without text hides its parent, and its caption
// with it if the parent holds one.
void UICardInfoView::SetSkillData(const PropsSkillDefine& skill, Color color) {
  const std::pair<const Ref<Label>*, const std::string*> lines[] = {
      {&m_labCD, &skill.CDTimeDescription},
      {&m_labUseTimes, &skill.MaxFireCountDescription},
      {&m_labEffectTime, &skill.DurationDescription},
      {&m_pairCount, &skill.CellPairCountDescription},
  };
  for (const auto& [label, text] : lines) {
    (*label)->SetText(*text);
    (*label)->SetColor(color);
    (*label)->GetNode().Parent()->SetActive(!text->empty());
  }
}

void UICardInfoView::Browse(int step) {
  if (m_List.empty() || !m_Card) return;
  // Wraps at both ends: with 5 cards, a step of 1 from index 4 gives 5 and lands on 0, and a step
  // of -1 from 0 gives -1 and lands on 4. A card missing from the list counts as -1, so forward
  // leads to the first and back to the last.
  int32_t index = GetIndexInList(*m_Card) + step;
  if (index < 0) index = static_cast<int32_t>(m_List.size()) - 1;
  if (index >= static_cast<int32_t>(m_List.size())) index = 0;
  Refresh(m_List[index]);
}

void UICardInfoView::OnClickUse() {
  if (!m_Card) return;
  const auto me = PlayerManager::MyPlayer();
  // A worn card is taken off at once; one not worn needs a slot first, which the wear view asks
  // for.
  if (me && me->IsWearedPropsCard(m_Card->DefineName(), m_SuitIndex)) {
    PropsCardManager& cards = PropsCardManager::Instance();
    // Nothing to do on success here, as the `OnUnwear` handler set at opening redraws the view.
    Request(cards.OnUnwear, cards.Unwear(m_Card->DefineName(), m_SuitIndex), [] {});
    return;
  }
  if (const auto wear = UIViewManager::ShowView(views::UICardWearView)) {
    // The bag gets its target after the view is shown; the slots pass this card on when tapped.
    if (const auto bag = wear->GetComponentInChildren<UICardCarryBag>()) bag->Refresh(m_Card);
  }
}

void UICardInfoView::OnClickUp() {
  if (!m_Card) return;
  const auto cost = m_Card->LevelItem();
  // Too few fragments lead to the packs instead of a request that can't succeed.
  if (cost && m_Card->FragmentCount() < cost->UpFragmentCount) {
    UIViewManager::ShowView(views::UISlotCardView);
    return;
  }
  // The price is the server's to check.
  PropsCardManager& cards = PropsCardManager::Instance();
  Request(cards.OnUpLevel, cards.UpLevel(m_Card->DefineName()), [this] { OnUpLevel(); });
}

void UICardInfoView::OnClickAdd() { UIViewManager::ShowView(views::UISlotCardView); }

void UICardInfoView::OnClickPreview() {
  if (!m_Card) return;
  // Odd counts show the top level and even ones return to the card's own: from 1, the first tap
  // previews and the second, at 2, refreshes.
  const int32_t taps = m_ClickCount++;
  if (taps % 2 == 0) return Refresh(m_Card);
  const auto define = m_Card->Define();
  // Only the skill lines change for the preview; level, price and buttons go on describing the
  // card as it is.
  if (const auto top = define ? define->GetPropsSkillDefineByLevel(define->MaxLevel()) : nullptr)
    SetSkillData(*top, m_colPreview);
  else if (define)
    Logger::LogWarning("SkillDefine is null:{0}", define->DisplayName);
}

void UICardInfoView::OnUpLevel() {
  if (!m_Card) return;
  // The record already holds the new level here, so level 1 means that the card was just composed.
  // The upgrade effect is kept for higher levels.
  if (m_Card->Level() == 1) {
    HintUtility::ShowHint(Format("{0}: {1}", Language::Get(), Language::Success()));
  } else {
    HintUtility::ShowHint(Format("{0}: {1}", Language::Upgrade(), Language::Success()));
    PlayUpgradeEffect();
  }
  UISound::PlayOneShot("Art/Sound/Coin");
  Refresh(m_Card);
}

void UICardInfoView::PlayUpgradeEffect() {
  _frontEffect->SetActive(true);
  _backEffect->SetActive(true);
  // The timer counts in milliseconds, so 1.5 seconds becomes 1500; the product is cut to a whole
  // number after the multiplication, which keeps the fraction of a second.
  m_effectEnd.After(static_cast<int64_t>(m_effectSeconds * 1000), this, [this] {
    _frontEffect->SetActive(false);
    _backEffect->SetActive(false);
  });
}

// Where a card goes: a tap on a slot of the current suit wears the card into it.
class UICardWearView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    // Sets up the handlers without drawing; the slots appear with the `Refresh` that `OnClickUse`
    // sends along with the card.
    m_CarryBag->Init();
  }
  void DoCloseStart() override {
    // Releases the target card and the handlers before the base class goes on closing.
    m_CarryBag->Clear();
    UIBaseView::DoCloseStart();
  }

  Ref<UICardCarryBag> m_CarryBag;
};

// The collection, and the carry bag of the current suit.
class UICardView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    m_CardPanel->Init();
  }
  // Draws the tiles here instead of at opening, so a repeated display shows the player's current
  // cards.
  void Display() override {
    UIBaseView::Display();
    m_CardPanel->RefreshView();
  }
  void DoCloseStart() override {
    m_CardPanel->Clear();
    UIBaseView::DoCloseStart();
  }
  void OnClickPacks() { UIViewManager::ShowView(views::UISlotCardView); }

  Ref<UICardPanel> m_CardPanel;
};

COMPONENT(UICardInfoView, m_labName, m_imgIcon, m_imgPropPreview, m_labDesc, m_labLevel, m_labCount, m_sldCount,
          m_imgFillBar, m_imgUp, m_labLock, m_btnUp, m_labUp, m_imgUpMoneyIcon, m_labUpMoneyCount, m_btnUse, m_labUse,
          m_labCD, m_labUseTimes, m_labEffectTime, m_pairCount, _frontEffect, _backEffect, m_colNormal, m_colPreview,
          m_colCanUp, m_colShort, m_colTakeOff, m_colUse, m_effectSeconds, OnClickLeft, OnClickRight, OnClickUse,
          OnClickUp, OnClickAdd, OnClickPreview);
COMPONENT(UICardWearView, m_CarryBag);
COMPONENT(UICardView, m_CardPanel, OnClickPacks);

}  // namespace client
