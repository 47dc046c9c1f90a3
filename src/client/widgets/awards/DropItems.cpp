/*
 * Draws drops as an icon with odds and a count, and plays a coin number that climbs. A row's
 * Refresh turns a drop scheme into texts and passes type and item name to the base's SetIcon,
 * which finds the sprite through the config tables. The coin text keeps its end value and its
 * tween, so that Stop can finish a count early.
 */
#include "client/widgets/awards/DropItems.h"

#include "appcore/account/PlayerManager.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "engine/tween/NodeTweens.h"
#include "models/data/pve/ChapterElement.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsCard.h"
#include "models/player/Player.h"

namespace client {

namespace {

// Coin and diamond ignore the item name; the other cases use it as the key of a define. A type
// without a case gives nothing, and SetIcon then leaves the sprite as it was.
std::optional<SpriteRef> SpriteOf(const BaseDropItem::DropIconParam& drop) {
  using namespace SpriteAtlasHelper;
  const auto& defines = DefineManager::Instance();
  switch (drop.Type) {
    case DropType::Coin:
      return GetSprite(CommonUI, "Point");
    case DropType::Diamond:
      return GetSprite(CommonUI, "Diamond");
    case DropType::Props: {
      const auto props = defines.GetDefine<PropsDefine>(drop.ItemName);
      return GetSprite(props->SmallIconAtlas, props->SmallIcon);
    }
    case DropType::PropsCard:
      return GetSprite(SpriteAtlasHelper::PropsCard, defines.GetDefine<PropsCardDefine>(drop.ItemName)->Icon);
    case DropType::PropsCardFragment:
      return GetSprite(Props, defines.GetDefine<PropsCardFragmentDefine>(drop.ItemName)->Icon);
    case DropType::ChapterElement:
      return GetSprite(Props, defines.GetDefine<ChapterElementDefine>(drop.ItemName)->Image);
    default:
      return std::nullopt;
  }
}

}  // namespace

COMPONENT(BaseDropItem, _icon);
COMPONENT(UIDropItem, _dropProbability, _dropCount);
COMPONENT(UIDropCoinText, m_labText);

void BaseDropItem::SetIcon(const DropIconParam& drop) {
  if (const auto sprite = SpriteOf(drop)) _icon->SetSprite(*sprite);
}

void UIDropItem::Refresh(const DropScheme& scheme) {
  const std::string item = scheme.Values.empty() ? "" : scheme.Values[0];
  // A probability of 99 still gets the ordinary wording; 100 reads as certain.
  _dropProbability->SetText(scheme.Probability > 99 ? Language::MustDropAward() : Language::Probability());
  SetIcon({scheme.Type, item});
  _dropCount->SetActive(scheme.LimitAmount >= 1);
  if (scheme.LimitAmount < 1) return;
  // Owning the chapter element counts as one, whatever the limit: with a limit of 1 the text is
  // "0/1" or "1/1".
  const int collected = PlayerManager::MyPlayer()->ChapterElements.ContainsKey(item) ? 1 : 0;
  _dropCount->SetText(Format("{0}/{1}", collected, scheme.LimitAmount));
}

void UIDropCoinText::Play(int32_t begin, int32_t end, float seconds) {
  // A count still running would go on writing to the same label.
  m_count.Kill();
  m_EndValue = end;
  m_labText->SetNumber(begin);
  m_count = Tweens::CountUp(m_labText, begin, end, seconds);
  UISound::PlayOneShot("Art/Sound/Coin");
}

// Before the first Play the end value is 0, so this writes 0.
void UIDropCoinText::Stop() {
  m_count.Kill();
  m_labText->SetNumber(m_EndValue);
}

}  // namespace client
