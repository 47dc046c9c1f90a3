#include "client/screens/guide/GuideSpeech.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <tuple>
#include "client/ui/effects/SpriteAtlasHelper.h"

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

void GuideSpeech::Place(const GuideStep& step, const Rect& screen, const Ref<Node>& anchor, float offset,
                        const Ref<Node>& control) const {
  const bool speaks = !step.Text.empty();
  if (Block->ActiveSelf() != speaks) Block->SetActive(speaks);
  if (!speaks) return;

  const Vec2 centre = screen.Center();
  const Vec2 a = anchor && anchor->ActiveInHierarchy() ? anchor->WorldRect().Center() : centre;
  // What the step speaks of: its control, or else the anchor.
  const Ref<Node>& spoken = control ? control : anchor;
  const bool pointed = spoken && spoken->ActiveInHierarchy();
  const Rect target = pointed ? spoken->WorldRect() : Rect{a, a};
  const Vec2 towards = centre - a;
  const float length = std::hypot(towards.x, towards.y);
  const Vec2 direction = length > 0 ? towards / length : Vec2{};
  const Vec2 half = Block->Size() / 2;
  constexpr float Margin = 24;
  const auto onScreen = [&](Vec2 place) {
    place.x = std::clamp(place.x, screen.Min.x + half.x + Margin,
                         std::max(screen.Min.x + half.x + Margin, screen.Max.x - half.x - Margin));
    place.y = std::clamp(place.y, screen.Min.y + half.y + Margin,
                         std::max(screen.Min.y + half.y + Margin, screen.Max.y - half.y - Margin));
    return place;
  };
  const auto covers = [&](Vec2 place) { return pointed && Rect{place - half, place + half}.Overlaps(target); };
  // Far enough along the way to the middle to clear what it speaks of, and where the screen's edge pushes it back onto
  // that, beside it, first on the side towards the middle.
  const Vec2 clear = target.Size() / 2 + half + Vec2{Margin, Margin};
  float along = offset;
  if (pointed && spoken == anchor && direction != Vec2{}) {
    const float byX = direction.x != 0 ? clear.x / std::abs(direction.x) : INFINITY;
    const float byY = direction.y != 0 ? clear.y / std::abs(direction.y) : INFINITY;
    along = std::max(offset, std::min(byX, byY));
  }
  // Nor would the speech point across a control beside the one it speaks of, as the Play card's across the Adventure
  // card next to it.
  const auto crosses = [&](Vec2 place) {
    if (!pointed || !spoken->Parent()) return false;
    const Vec2 to = target.Center();
    return std::ranges::any_of(spoken->Parent()->Children(), [&](const Ref<Node>& other) {
      return other != spoken && other->ActiveInHierarchy() && Crosses(other->WorldRect(), place, to);
    });
  };
  Vec2 place = onScreen(a + direction * along);
  if (covers(place) || crosses(place)) {
    const float sideX = direction.x < 0 ? -1.f : 1.f, sideY = direction.y < 0 ? -1.f : 1.f;
    const Vec2 t = target.Center();
    const std::array besides{Vec2{t.x, t.y + sideY * clear.y}, Vec2{t.x + sideX * clear.x, t.y},
                             Vec2{t.x, t.y - sideY * clear.y}, Vec2{t.x - sideX * clear.x, t.y}};
    const auto fits = [&](bool crossing) {
      for (const Vec2 beside : besides) {
        if (covers(onScreen(beside)) || (!crossing && crosses(onScreen(beside)))) continue;
        place = onScreen(beside);
        return true;
      }
      return false;
    };
    if (!fits(false) && covers(place)) fits(true);
  }
  // The portrait stands on the side away from the middle.
  const bool flipped = direction.x < 0;
  if (Block->Get("flipped").AsBool() != flipped) Block->Set("flipped", flipped);
  if (Block->Position() != place) Block->SetPosition(place);
  // A step of clicks has the finger for that.
  const bool tells = step.Type == GuideStepItemType::HintText && control && control->ActiveInHierarchy();
  PointAt(tells ? control : Ref<Node>());
}

// Whether the segment from `from` to `to` passes through the rectangle.
bool GuideSpeech::Crosses(const Rect& rect, Vec2 from, Vec2 to) {
  float enter = 0, leave = 1;
  const Vec2 delta = to - from;
  for (const auto& [start, step, low, high] :
       {std::tuple{from.x, delta.x, rect.Min.x, rect.Max.x}, std::tuple{from.y, delta.y, rect.Min.y, rect.Max.y}}) {
    if (step == 0) {
      if (start < low || start > high) return false;
      continue;
    }
    const float first = (low - start) / step, second = (high - start) / step;
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  return enter <= leave;
}

// The speech's tail stands on the bubble's edge where the line from its middle to the control's leaves it, and turns
// towards the control. Each property is set only when it changes, as this runs at every frame.
void GuideSpeech::PointAt(const Ref<Node>& control) const {
  const auto show = [this](bool pointing) {
    if (Block->Get("pointing").AsBool() != pointing) Block->Set("pointing", pointing);
  };
  const auto set = [this](const char* property, double value) {
    if (Block->Get(property).AsNumber() != value) Block->Set(property, value);
  };
  show(static_cast<bool>(control));
  if (!control) return;
  const Rect bubble = Bubble->WorldRect(), block = Block->WorldRect();
  const Vec2 from = bubble.Center(), towards = control->WorldRect().Center() - from;
  if (towards == Vec2{}) return show(false);
  const Vec2 half = bubble.Size() / 2;
  const float reach = std::min(towards.x != 0 ? half.x / std::abs(towards.x) : INFINITY,
                               towards.y != 0 ? half.y / std::abs(towards.y) : INFINITY);
  const Vec2 edge = from + towards * reach, scale = Block->WorldScale();
  // In the layout's units, from the block's top left, where y grows downwards and angles turn clockwise.
  set("pointerX", static_cast<double>((edge.x - block.Min.x) / scale.x));
  set("pointerY", static_cast<double>((block.Max.y - edge.y) / scale.y));
  set("pointerAngle",
      std::atan2(static_cast<double>(-towards.y), static_cast<double>(towards.x)) * 180 / std::numbers::pi);
}

}  // namespace client
