#pragma once

#include "client/ui/views/UIBaseView.h"
#include "engine/assets/Sprites.h"

namespace client {

// A card that slides in at the top of the screen, and takes no input.
class UIDrawerHintView : public UIBaseView {
 public:
  // It stays until `HideHint`, unless `durationMs` is positive.
  static void ShowHint(const std::string& title, const std::string& text, const SpriteRef& picture = {},
                       int durationMs = 0);
  static void HideHint();

 private:
  Ref<Label> _title;
  Ref<Label> _hint;
  Ref<Image> _image;
};

}  // namespace client
