#include "client/screens/guide/GuideSpeech.h"

#include "client/widgets/SpriteAtlasHelper.h"
#include "engine/Ui.h"

namespace client {

void GuideSpeech::Show(const GuideStep& step) const {
  BigImage->SetActive(!step.BgpName.empty());
  if (!step.BgpName.empty()) BigImage->SetSprite(SpriteAtlasHelper::GetSprite(step.BgpAtlas, step.BgpName));
  const bool speaks = !step.SpeakerAtlas.empty() && !step.Speaker.empty();
  Speaker->SetActive(speaks);
  if (speaks) Speaker->SetSprite(SpriteAtlasHelper::GetSprite(step.SpeakerAtlas, step.Speaker));
  Bubble->SetActive(!step.Text.empty());
  Text->SetText(step.Text);
}

void GuideSpeech::Place(const GuideStep& step, const Rect& screen, const Ref<Node>& anchor, float offset) const {
  const bool speaks = !step.Text.empty();
  if (Block->ActiveSelf() != speaks) Block->SetActive(speaks);
  if (!speaks) return;

  const Vec2 centre = screen.Center();
  const Vec2 a = anchor && anchor->ActiveInHierarchy() ? anchor->WorldRect().Center() : centre;
  const Vec2 towards = centre - a;
  const float length = std::hypot(towards.x, towards.y);
  const Vec2 direction = length > 0 ? towards / length : Vec2{};
  const Vec2 half = Block->Size() / 2;
  constexpr float Margin = 24;
  Vec2 place = a + direction * offset;
  place.x = std::clamp(place.x, screen.Min.x + half.x + Margin,
                       std::max(screen.Min.x + half.x + Margin, screen.Max.x - half.x - Margin));
  place.y = std::clamp(place.y, screen.Min.y + half.y + Margin,
                       std::max(screen.Min.y + half.y + Margin, screen.Max.y - half.y - Margin));
  // The portrait stands on the side away from the middle.
  const bool flipped = direction.x < 0;
  if (Block->Get("flipped").AsBool() != flipped) Block->Set("flipped", flipped);
  if (Block->Position() != place) Block->SetPosition(place);
}

}  // namespace client
