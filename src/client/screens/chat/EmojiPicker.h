#pragma once

#include "client/ui/binding/PooledRows.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Component.h"
#include "models/social/Chat.h"

namespace client {

// An emoji's frames, in order; a frame that its atlas lacks is logged and left out.
std::vector<SpriteRef> FramesOf(const models::Emoji& emoji);

// One cell of the emoji picker.
class EmojiItem : public Component {
 public:
  static constexpr const char* RES_PATH = "Views/Chat/EmojiIcon";

  Event<EmojiItem&> OnClickEvent;
  int Index = -1;
  std::string EmojiName;

  void SetSprite(int index, const std::string& name, const SpriteRef& picture);

 private:
  void OnClick() { OnClickEvent(*this); }

  Ref<Image> image;
};

// The emoji picker: one cell per row of the table, in its order.
class EmojiPopupFrame : public Component {
 public:
  Event<EmojiItem&> OnClickEvent;

  void SetItems();
  void Clear();

 private:
  void OnClickCell(EmojiItem& cell) { OnClickEvent(cell); }

  PooledRows<EmojiItem> _cells;
};

}  // namespace client
