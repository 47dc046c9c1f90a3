#pragma once

#include "client/ui/Views.h"
#include "common/timers/Timer.h"
#include "models/economy/props/PropsCard.h"

namespace client {

// The define of the card, or null, with a warning, for a card that this version has no define of (a record that the
// server keeps from another version). Whatever shows a card asks this first.
Shared<PropsCardDefine> KnownDefineOf(const PropsCard& card);

// Writes a card's name.
class UICardName : public Component {
 public:
  void Refresh(const PropsCardDefine& define) { m_labName->SetText(define.DisplayName); }

 private:
  Ref<Label> m_labName;
};

// A card of the collection: its level, or what unlocks it, and how far its fragments go towards the next level.
class UICardItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Card/PFBCardItem";

  // Whether the card can be composed, or taken a level up, now: it is unlocked, below its top level, and the player
  // has the fragments and the price of its level.
  static bool CanUp(const PropsCard& card);

  void Refresh(const Shared<PropsCard>& card);
  const Shared<PropsCard>& Card() const { return m_Card; }

 private:
  void OnClick();

  Ref<UICardName> m_labName;
  Ref<Image> m_imgIcon;
  Ref<Label> m_labLevel;
  Ref<Label> m_labCount;
  Ref<Slider> m_sldCount;
  Ref<Node> m_imagLock;
  Ref<Node> m_imgWear;
  Ref<Node> m_imgMask;
  Ref<Node> m_imgArrowUp;
  Ref<Node> m_imgFillBar;  // the bar, whose colour tells whether the card can go up
  Color m_colCanUp;
  Color m_colShort;
  Shared<PropsCard> m_Card;
};

// One slot of the current suit. What a tap does depends on the bag that holds it: shows its card, wears the chosen card
// into it, or opens the bag.
class UICardCarryItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Card/PFBCardCarryItem";

  enum Mode : int32_t { ccmCard, ccmWear, ccmRoom };

  void Refresh(const Shared<PropsCardDefine>& card, int32_t index, int32_t mode, const Shared<PropsCard>& target,
               Ref<Node> bubbleTarget);

 private:
  void OnClick();

  Ref<UICardName> m_labCardName;
  Ref<Image> m_imgIcon;
  Ref<Node> m_Ani;
  Ref<Node> m_Effect;
  Ref<Node> m_BubbleTarget;
  Shared<PropsCardDefine> m_CardDefine;
  int32_t m_Index = 0;
  int32_t m_CardCarryModel = ccmCard;
  Shared<PropsCard> m_TargetCard;
};

// The fragments of one card that a draw gave, popping in as they are counted.
class UIFragmentAwardItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Card/PFBFragmentAwardItem";

  int32_t Count = 0;

  void Refresh(const std::string& cardName);
  const std::string& CardName() const { return m_cardName; }

 private:
  Ref<UICardItem> m_CardItem;
  Ref<Label> m_labCount;
  Ref<Node> m_imgLock;
  float _animaDuration = 0.25f;
  std::string m_cardName;
};

// Opens the fragments that a draw or a box gave, a tile for each card.
void ShowFragmentAward(const List<Shared<PropsCardFragmentDefine>>& fragments);

}  // namespace client
