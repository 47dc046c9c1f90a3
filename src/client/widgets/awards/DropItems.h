#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "models/economy/drops/DropManager.h"

namespace client {

// The base of every row that shows a drop.
class BaseDropItem : public Component {
 public:
  struct DropIconParam {
    DropType Type{};
    std::string ItemName;
  };

  void SetIcon(const DropIconParam& drop);

 protected:
  Ref<Image> _icon;
};

// What a level may drop, and how likely that is.
class UIDropItem : public BaseDropItem {
 public:
  void Refresh(const DropScheme& scheme);

 private:
  Ref<Label> _dropProbability;
  Ref<Label> _dropCount;
};

// A number that counts up, with a sound.
class UIDropCoinText : public Component {
 public:
  void Play(int32_t begin, int32_t end, float seconds);
  // Jumps to the end.
  void Stop();

 private:
  Ref<Label> m_labText;
  int32_t m_EndValue = 0;
  Tween m_count;
};

}  // namespace client
